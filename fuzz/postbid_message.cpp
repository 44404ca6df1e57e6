/*
 * Requests an interstitial and a rewarded show, then hands the input to the provider as a bridge
 * message. The runtime, scene, ad manager and provider are built on the first input and reused, so
 * whatever state they keep carries over to later inputs. No try block surrounds the calls, so an
 * escaping exception leaves the target itself.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/App/Runtime.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/Google/GoogleAdProvider.h"
#include "packages/ads/Providers/Google/PostBidBridgeStandIn.h"

// Any text as a message of the post-bid bridge: ProcessCallback logs and drops what it cannot
// use; no exception leaves it, whatever shows are pending.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-postbid-message-" + std::to_string(::getpid()));
    static Engine::Runtime runtime(Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()});
    // The scene is created by the runtime, so the runtime has to be built first; statics are also
    // destroyed in reverse order, which ends the scene before it.
    static Engine::Scene scene = runtime.Scenes().CreateScene("Fuzz");
    static SolVendar::Ads::AdManager manager{SolVendar::Ads::AdManagerServices{}};
    static auto provider = [] {
        auto created = std::make_shared<SolVendar::Ads::GoogleAdProvider>(std::make_shared<SolVendar::Ads::PostBidBridgeStandIn>());
        created->Init(manager).Forget();
        return created;
    }();

    // Both requests come before the message, so that it arrives after a show of each kind was
    // asked for.
    provider->ShowInterstitial("unit", [] {});
    provider->ShowRewardedVideo("unit", [](bool) {});
    provider->ProcessCallback(std::string(Fuzz::Text(data, size)));
    return 0;
}
