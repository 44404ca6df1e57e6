#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/App/Runtime.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

// Any text as the value of "ad_remote_config": the manager's configuration reads without
// throwing, writes back stably, and every placement it names (and the special ones) is checked,
// the cross-promotion override asked for the first interstitials of a run and counted, the
// retry back-off computed: none of it throws or loops.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-ad-remote-config-" + std::to_string(::getpid()));
    static Engine::Runtime runtime(Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()});

    const std::string_view text = Fuzz::Text(data, size);
    SolVendar::RemoteConfig::RemoteConfig remote;
    try {
        remote.SetLocalOverrides("{\"ad_remote_config\": " + std::string(text) + "\n}");
    } catch (const Engine::Error&) {
        return 0; // not JSON: the overrides' own error
    }
    SolVendar::Ads::AdManagerServices services;
    services.remoteConfig = [&remote] { return &remote; };
    SolVendar::Ads::AdManager manager(services);
    SolVendar::Ads::AdsConfigManager& rules = manager.ConfigManager();
    Fuzz::CheckRewrite(manager.Config());

    std::vector<std::string> placements{"debug_always_show", "", "level_completion"};
    if (manager.Config().Placements)
        for (const auto& [id, placement] : *manager.Config().Placements) placements.push_back(id);
    for (int round = 0; round < 2; ++round) {
        for (const std::string& id : placements) {
            (void)rules.CheckIfInterstitialAvailableForPlacement(id, std::nullopt);
            (void)rules.CheckIfInterstitialAvailableForPlacement(id, SolVendar::Ads::AdInfo{"unit", "net", "c", 0.0015});
            rules.RewardedVideoShown(id);
        }
    }
    for (int shown = 0; shown < 4; ++shown) {
        manager.InterstitialShowSuccessCount = shown;
        if (const auto unit = rules.InterstitialAdUnitOverride()) rules.InterstitialShown(*unit);
    }
    for (int retry = 0; retry < 4; ++retry) (void)rules.GetRetryRequestTimeout(retry);
    return 0;
}
