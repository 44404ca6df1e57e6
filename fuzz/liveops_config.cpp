#include <string>

#include "engine/Storage/MemorySettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "packages/liveops/Config/LiveOpsConfig.h"

// The live-operations configuration resource: text that is no JSON object is a FormatError,
// anything else reads (wrong members logged); every environment then answers an address, none,
// or InvalidOperationError for settings it lacks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace SolVendar::LiveOpsSdk;
    const std::string_view text = Fuzz::Text(data, size);
    LiveOpsConfig config;
    try {
        config = LiveOpsConfig::FromText(text);
    } catch (const Engine::FormatError&) {
        return 0;
    } catch (const std::exception& error) {
        Fuzz::Fail("reading threw something other than FormatError", error.what());
    }
    Engine::MemorySettingsStore settings;
    for (int env = -1; env <= 3; ++env) {
        settings.SetInt(LiveOpsConfig::LiveOpsEnvironmentPrefsKey, env);
        try {
            (void)config.LiveOpsUrl(settings);
            (void)config.UrlForEnvironment(static_cast<LiveOpsEnvironment>(env));
        } catch (const Engine::InvalidOperationError&) {
        } catch (const std::exception& error) {
            Fuzz::Fail("an address look-up threw something other than InvalidOperationError", error.what());
        }
    }
    return 0;
}
