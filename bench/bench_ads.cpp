// Ad stack costs. Targets (Release): one placement check of the example placement (four
// restrictions, "Ad_Check" to an analytics facade that sends nowhere) below 100 us; one
// LogEvent of a unit's request event below 20 us. Over an initialised manager with ten units
// of each kind (the test provider): a ShowInterstitial the placement rules refuse below 200 us,
// one shown (and closed, and its slot asked again) below 500 us, and HasCachedRewardedVideo
// (offer buttons read it every frame) below 1 us.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"
#include "packages/platform/Lifecycle/SDKStats.h"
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
    // The process id in the name keeps two benchmark processes running at once out of each other's
    // folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench-ads-" + std::to_string(::getpid()));
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()}};
    SolVendar::RemoteConfig::RemoteConfig remote;
    SolVendar::Analytics::Analytics analytics;
    // Declared last because the services given to the manager reach remote and analytics: both
    // exist before it is made and outlive it.
    std::unique_ptr<SolVendar::Ads::AdManager> ads;

    AdsBench() {
        // The placements are in place before the manager is built, so it cannot start from an
        // empty configuration.
        remote.SetLocalOverrides(ExamplePlacement);
        SolVendar::Ads::AdManagerServices services;
        // These callbacks hold this, so the struct must stay where it was built. The unique_ptr
        // member and the declared destructor leave it neither copyable nor movable.
        services.remoteConfig = [this] { return &remote; };
        services.analytics = [this]() -> SolVendar::Analytics::Analytics& { return analytics; };
        services.lifetimeSessionLength = [](bool) { return 600.0f; };
        ads = std::make_unique<SolVendar::Ads::AdManager>(services);
    }
    ~AdsBench() {
        // The manager goes first, while the objects its callbacks return are still alive. The
        // error_code form of remove_all reports a failed deletion without throwing out of the
        // destructor.
        ads.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

void BM_CheckExamplePlacement(benchmark::State& state) {
    AdsBench bench;
    const SolVendar::Ads::AdInfo loaded{"unit", "network", "creative", 0.002};
    // The manager is used without Init here, since the rules are asked directly and no ad is
    // requested. DoNotOptimize keeps the compiler from dropping a call whose result is unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.ads->ConfigManager().CheckIfInterstitialAvailableForPlacement("level_completion", loaded));
}
BENCHMARK(BM_CheckExamplePlacement);

void BM_LogEvent(benchmark::State& state) {
    AdsBench bench;
    for (auto _ : state) {
        // The payload is built inside the timed loop, so its eight entries are part of the
        // measured cost.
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

// Ten units of each kind; a placement without restrictions.
std::string TenUnits() {
    // The entries are made one by one and joined with commas, which leaves no trailing comma to
    // break the JSON. In the format strings "{{" stands for a literal brace, so i = 3 gives
    // {"android_adunit_id": "i3"}.
    std::vector<std::string> interstitials, rewarded;
    for (int i = 0; i < 10; ++i) {
        interstitials.push_back(fmt::format(R"({{"android_adunit_id": "i{}"}})", i));
        rewarded.push_back(fmt::format(R"({{"android_adunit_id": "r{}"}})", i));
    }
    return fmt::format(R"({{"ads_mediation": "dummy", "ad_remote_config": {{"placements": {{"level_completion": {{"interstitial_probability": 1}}}},
        "max_interstitials": [{}], "max_rewarded_videos": [{}]}}}})",
                       fmt::join(interstitials, ", "), fmt::join(rewarded, ", "));
}

// The manager initialised over the test provider in virtual time (a later start: no wait for
// the remote configuration).
struct InitialisedAds {
    // The order of the members is the order of the setup. The fake clock and the dispatcher are
    // installed before the runtime, the scene and the lifecycle component are made, and they are
    // removed after those are gone.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench-ads-init-" + std::to_string(::getpid()));
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 3, 5, 22, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan());
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Scene scene = runtime.Scenes().CreateScene("SDK");
    SolVendar::AppLifecycleHelper& lifecycle = Engine::GameObject::Create("SVDSDK").AddComponent<SolVendar::AppLifecycleHelper>();
    SolVendar::SDKStats stats{*settings, "1.0.0"};
    SolVendar::RemoteConfig::RemoteConfig remote;
    SolVendar::Analytics::Analytics analytics;
    // Last for the same reason as in AdsBench: its callbacks return the members above.
    std::unique_ptr<SolVendar::Ads::AdManager> ads;

    InitialisedAds() {
        // The second Init is what makes this a later start; with a single one it would count as
        // the first, and the manager could wait for the remote configuration.
        stats.Init();
        stats.Init();
        remote.SetLocalOverrides(TenUnits());
        SolVendar::Ads::AdManagerServices services;
        services.remoteConfig = [this] { return &remote; };
        services.stats = [this] { return &stats; };
        services.analytics = [this]() -> SolVendar::Analytics::Analytics& { return analytics; };
        services.lifetimeSessionLength = [](bool) { return 600.0f; };
        services.lifecycle = [this]() -> SolVendar::IAppLifecycleHelper* { return &lifecycle; };
        ads = std::make_unique<SolVendar::Ads::AdManager>(services);
        ads->Init();
        // Lets the work begun by Init finish in virtual time: 100 ms in steps of 10 ms, with no
        // real waiting.
        driver.StepFor(std::chrono::milliseconds(100), std::chrono::milliseconds(10));
        // Fills half of the ten interstitial units with rising values: i0 gets 0.001 and i4 gets
        // 0.005, while i5 to i9 are not loaded here.
        for (int i = 0; i < 5; ++i)
            Dummy().DebugLoadInterstitial(fmt::format("i{}", i), SolVendar::Ads::AdInfo{"", "dummy", "c", 0.001 * (i + 1)});
        // Only the last rewarded unit: the readiness poll reads all ten.
        Dummy().DebugLoadRewardedVideo("r9", SolVendar::Ads::AdInfo{"", "dummy", "c", 0.001});
    }
    ~InitialisedAds() {
        ads.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    // The cast is unchecked. It holds because TenUnits names "dummy" as the mediation, and a
    // different name there would make it undefined behaviour. The constructor calls this only
    // after Init.
    SolVendar::Ads::DummyAdProvider& Dummy() { return static_cast<SolVendar::Ads::DummyAdProvider&>(*ads->MediationProvider()); }
};

void BM_ShowInterstitialRefused(benchmark::State& state) {
    InitialisedAds bench;
    // TenUnits lists a single placement, "level_completion", so this name is refused by the rules
    // although loaded interstitials are waiting.
    for (auto _ : state) benchmark::DoNotOptimize(bench.ads->ShowInterstitial("not_listed"));
}
BENCHMARK(BM_ShowInterstitialRefused);

void BM_ShowInterstitialShown(benchmark::State& state) {
    InitialisedAds bench;
    int next = 0;
    for (auto _ : state) {
        // Showing an ad uses it up, so one unit is loaded again before each show. The load is kept
        // out of the measured time.
        state.PauseTiming();
        // Walks through the units in turn: i0 to i9, then i0 again on the eleventh pass.
        const std::string id = fmt::format("i{}", next++ % 10);
        bench.Dummy().DebugLoadInterstitial(id, SolVendar::Ads::AdInfo{id, "dummy", "c", 0.002});
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench.ads->ShowInterstitial("level_completion"));
    }
}
BENCHMARK(BM_ShowInterstitialShown);

void BM_HasCachedRewardedVideo(benchmark::State& state) {
    InitialisedAds bench;
    // Nothing in the loop shows or loads an ad, so the answer rests on the same cached unit at
    // each pass.
    for (auto _ : state) benchmark::DoNotOptimize(bench.ads->HasCachedRewardedVideo());
}
BENCHMARK(BM_HasCachedRewardedVideo);

} // namespace

// Stands outside the unnamed namespace because it defines main. The BENCHMARK lines above have
// registered their functions during static initialisation, before main runs.
BENCHMARK_MAIN();
