// Ad stack costs. Targets (Release): one placement check of the example placement (four
// restrictions, "Ad_Check" to an analytics facade that sends nowhere) below 100 us; one
// LogEvent of a unit's request event below 20 us.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/App/Runtime.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace {

constexpr const char* ExamplePlacement = R"({"ad_remote_config": {"placements": {"level_completion": {
    "interstitial_probability": 1, "interstitial_back_to_back_frequency": -1,
    "interstitial": {"newcomers_restrictions": {"first_session_only": false, "block_first_impressions": 2, "block_first_seconds": 120},
                     "ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "or", "rules": [
                         {"type": "time_based", "min_time_between_interstitials": 60, "min_time_placements": ["any_int"]}]}]},
                     "impression_restrictions": {"min_cpm_value": 1.5}}}}}})";

// A runtime over a temporary folder, the example configuration and an analytics facade that
// was never started (events go nowhere).
struct AdsBench {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench-ads-" + std::to_string(::getpid()));
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()}};
    SolVendar::RemoteConfig::RemoteConfig remote;
    SolVendar::Analytics::Analytics analytics;
    std::unique_ptr<SolVendar::Ads::AdManager> ads;

    AdsBench() {
        remote.SetLocalOverrides(ExamplePlacement);
        SolVendar::Ads::AdManagerServices services;
        services.remoteConfig = [this] { return &remote; };
        services.analytics = [this]() -> SolVendar::Analytics::Analytics& { return analytics; };
        services.lifetimeSessionLength = [](bool) { return 600.0f; };
        ads = std::make_unique<SolVendar::Ads::AdManager>(services);
    }
    ~AdsBench() {
        ads.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

void BM_CheckExamplePlacement(benchmark::State& state) {
    AdsBench bench;
    const SolVendar::Ads::AdInfo loaded{"unit", "network", "creative", 0.002};
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.ads->ConfigManager().CheckIfInterstitialAvailableForPlacement("level_completion", loaded));
}
BENCHMARK(BM_CheckExamplePlacement);

void BM_LogEvent(benchmark::State& state) {
    AdsBench bench;
    for (auto _ : state) {
        bench.ads->LogEvent("Ad_Request_Interstitial", SolVendar::Analytics::MakePayload({{"count", 3},
                                                                                          {"adunit", "unit"},
                                                                                          {"adunit_tag", "default"},
                                                                                          {"funnel_id", 17},
                                                                                          {"request_slot_id", "slot"},
                                                                                          {"retry_count", 0},
                                                                                          {"cpm_floor", 0.5f},
                                                                                          {"mediation", "max"}}));
    }
}
BENCHMARK(BM_LogEvent);

} // namespace

BENCHMARK_MAIN();
