// Analytics costs. Targets: one LogEvent through the facade into the own tracker (record,
// JSON, file append and header write, counter write; no fsync) at most 100 us; BuildRequest of
// 50 records at most 100 us; loading a 10,000-record queue file, checks included, at most
// 150 ms; one LogEvent through the facade with all three trackers and both processors at most
// 120 us; one SendAdRevenue with the service stand-ins and the SQLite settings store at most
// 500 us; the game's sender with a 10-key payload and two attribution names into recording
// sinks at most 10 us; one goal-progress recompute at most 1 us.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "engine/App/Runtime.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/Queue/BinaryQueue.h"
#include "packages/platform/Analytics/Queue/Stat.h"
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"
#include "packages/platform/AppsFlyer/AppsFlyerAnalyticsTracker.h"
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/Firebase/FirebaseAnalyticsTracker.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace {

using namespace SolVendar::Analytics;

// A temporary folder removed with everything in it.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-analytics-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

AnalyticsServices Services(Engine::ISettingsStore& settings, const std::filesystem::path& folder) {
    AnalyticsServices services;
    services.settings = &settings;
    services.persistentDataPath = folder;
    services.memoryInfo = [] { return AnalyticsServices::Memory{4096, 1024, false}; };
    return services;
}

Stat Record(int id) {
    Stat stat;
    stat.Id = id;
    stat.Name = "Level_Step";
    stat.GameType = "journey";
    stat.ScreenName = "Game_Screen";
    stat.ArgumentType = "level";
    stat.ArgumentValue = std::to_string(id % 500);
    stat.Payload = Engine::Json{{"moves", id % 40}, {"score", 12345}, {"booster", "hammer"}, {"won", true}};
    stat.CreatedAt = "2026-12-27T10:00:00.0000000Z";
    stat.AppVersion = "1.4.2";
    stat.SessionNumber = 12;
    return stat;
}

void BM_LogEventIntoOwnTracker(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    SolVendar::Logger::Reset();
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    Analytics analytics;
    analytics.Services = Services(*settings, folder.path);
    analytics.SetTrackers({std::make_shared<SolVendarAnalyticsTracker>(analytics.Services)});
    analytics.Init();
    analytics.LogEvent("Warm_Up"); // the send loop is scheduled once, before the timing
    int level = 0;
    for (auto _ : state) {
        analytics.LogEvent("Level_Step", "level", std::to_string(++level % 500), "journey", "Game_Screen",
                           MakePayload({{"moves", level % 40}, {"score", 12345}, {"booster", "hammer"}, {"won", true}}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEventIntoOwnTracker)->Unit(benchmark::kMicrosecond);

void BM_BuildRequestOf50(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    SolVendarAnalyticsTracker tracker(Services(*settings, folder.path));
    std::vector<Stat> batch;
    for (int i = 1; i <= 50; ++i) {
        batch.push_back(Record(i));
        (void)batch.back().Json(); // built once per record, as the tracker does
    }
    for (auto _ : state) benchmark::DoNotOptimize(tracker.BuildRequest(batch).size());
}
BENCHMARK(BM_BuildRequestOf50)->Unit(benchmark::kMicrosecond);

void BM_LoadQueueOf10000(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    const std::filesystem::path file = folder.path / SolVendarAnalyticsTracker::BinaryQueueFileName;
    {
        BinaryQueue queue(true, file);
        queue.Initialize();
        for (int i = 1; i <= 10000; ++i) queue.Add(Stat::Serialize(Record(i)));
    }
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    for (auto _ : state) {
        SolVendarAnalyticsTracker tracker(Services(*settings, folder.path));
        tracker.Init(); // header and length checks, every record read and checked to be a JSON object
        if (tracker.Events().size() != 10001) state.SkipWithError("the queue did not load");
    }
}
BENCHMARK(BM_LoadQueueOf10000)->Unit(benchmark::kMillisecond);


// The attribution manager over `settings` with its own stand-in; its analytics facade is `analytics`.
struct Attribution {
    Engine::ScopedResourceCatalogue resources{{{"AppsFlyerConfig", R"({"devKey": "bench-key"})"}}};
    SolVendar::RemoteConfig::RemoteConfig remoteConfig;
    std::unique_ptr<SolVendar::GameServer::GameServer> gameServer;
    std::unique_ptr<SolVendar::SDKStats> stats;
    std::unique_ptr<SolVendar::AppsFlyerManager> manager;

    Attribution(Engine::ISettingsStore& settings, Analytics& analytics) {
        gameServer = std::make_unique<SolVendar::GameServer::GameServer>(settings);
        stats = std::make_unique<SolVendar::SDKStats>(settings, "1.0.0");
        stats->Init();
        SolVendar::AppsFlyerServices services;
        services.settings = &settings;
        services.remoteConfig = [this]() -> SolVendar::RemoteConfig::RemoteConfig& { return remoteConfig; };
        services.gameServer = [this]() -> SolVendar::GameServer::GameServer& { return *gameServer; };
        services.stats = [this]() -> SolVendar::SDKStats& { return *stats; };
        services.analytics = [&analytics]() -> Analytics& { return analytics; };
        manager = std::make_unique<SolVendar::AppsFlyerManager>(std::move(services));
    }
};

void BM_LogEventThroughAllTrackers(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    SolVendar::Logger::Reset();
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    Analytics analytics;
    Attribution attribution(*settings, analytics);
    attribution.remoteConfig.SetLocalOverrides(R"({"appsflyer_event_allowlist": ["level_step"]})");
    analytics.Services = Services(*settings, folder.path);
    analytics.Services.outsideTrackers = [&attribution] {
        return Analytics::Trackers{std::make_shared<FirebaseAnalyticsTracker>(),
                                   std::make_shared<AppsFlyerAnalyticsTracker>([&attribution]() -> SolVendar::AppsFlyerManager& {
                                       return *attribution.manager;
                                   })};
    };
    analytics.Init();
    analytics.LogEvent("Warm_Up");
    auto& sent = SolVendar::Firebase::FirebaseStandIn::Shared().events;
    auto& service = dynamic_cast<SolVendar::AppsFlyerStandIn&>(attribution.manager->Sdk());
    int level = 0;
    for (auto _ : state) {
        analytics.LogEvent("Level_Step", "level", std::to_string(++level % 500), "journey", "Game_Screen",
                           MakePayload({{"moves", level % 40}, {"score", 12345}, {"booster", "hammer"}, {"won", true}}));
        if (sent.size() > 1000) {
            sent.clear(); // the stand-ins' records stay small
            service.events.clear();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEventThroughAllTrackers)->Unit(benchmark::kMicrosecond);

void BM_SendAdRevenueIntoSqlite(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    SolVendar::Logger::Reset();
    std::unique_ptr<Engine::SqliteSettingsStore> settings = Engine::SqliteSettingsStore::Open(folder.path / "settings.db");
    Analytics analytics;
    Attribution attribution(*settings, analytics);
    attribution.remoteConfig.SetLocalOverrides(R"({"appsflyer_retention_event_settings": {"TargetReturnTimes": 3, "TargetTimeFrame": 6}})");
    auto& sent = SolVendar::Firebase::FirebaseStandIn::Shared().events;
    auto& service = dynamic_cast<SolVendar::AppsFlyerStandIn&>(attribution.manager->Sdk());
    for (auto _ : state) {
        attribution.manager->SendAdRevenue("mediation", "network", "unit", "interstitial", 0.0123);
        if (service.events.size() > 1000) {
            sent.clear();
            service.events.clear();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendAdRevenueIntoSqlite)->Unit(benchmark::kMicrosecond);

// The sender's whole path (absent values replaced, the platform payload built, two attribution
// copies) into sinks that only count.
void BM_SendGenericEventTenKeysTwoAttributionNames(benchmark::State& state) {
    namespace GA = Client::Runtime::Analytics;
    SolVendar::Logger::Reset();
    std::size_t platformEvents = 0, attributionEvents = 0;
    GA::AnalyticsOutlets outlets;
    outlets.LogEvent = [&](const std::string&, const GA::AnalyticsOutlets::Text&, const GA::AnalyticsOutlets::Text&,
                           const GA::AnalyticsOutlets::Text&, const GA::AnalyticsOutlets::Text&,
                           std::shared_ptr<ObjectPayload> payload) { platformEvents += payload->Size(); };
    outlets.SendAttributionEvent = [&](const std::string&, const std::optional<TextPayload>& values) {
        attributionEvents += values ? values->Size() : 0;
    };
    GA::SendGenericAnalyticsEventCommand sender(outlets);
    for (auto _ : state) {
        GA::AnalyticsEventData data("Game_End", std::vector<std::string>{"Game_End_12", "Journey_Game_End12"});
        data.ArgumentType = "level";
        data.ArgumentValue = "12";
        data.GameType = "Journey";
        data.ScreenName = "Game_Screen";
        data.Payload = GA::MakeAnalyticsPayload({{"level", PayloadValue(12)},
                                                 {"moves", PayloadValue(31)},
                                                 {"won", PayloadValue(true)},
                                                 {"score", PayloadValue(std::int64_t{4200})},
                                                 {"progress", PayloadValue(87.5f)},
                                                 {"balance", PayloadValue(1250)},
                                                 {"itemtype", PayloadValue("Hammer")},
                                                 {"source", std::nullopt},
                                                 {"time", PayloadValue(93.25)},
                                                 {"game_round", PayloadValue("a1b2c3")}});
        sender.Execute(std::move(data));
    }
    benchmark::DoNotOptimize(platformEvents);
    benchmark::DoNotOptimize(attributionEvents);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendGenericEventTenKeysTwoAttributionNames)->Unit(benchmark::kMicrosecond);

// One recompute of a level with four goals (score, eggs, gems, planks).
void BM_LevelProgressRecompute(benchmark::State& state) {
    namespace GA = Client::Runtime::Analytics;
    Client::Runtime::OverrideLevelConfiguration::Values targets;
    targets.TargetScore = 5000;
    targets.TargetEggs = 12;
    targets.TargetGems = 8;
    targets.TargetWoodPlanks = 20;
    auto level = std::make_shared<const Client::Runtime::OverrideLevelConfiguration>(targets);
    GA::LevelAnalyticsCounters counters = GA::LevelAnalyticsCounters::Make(level);
    counters.Score->SetValue(1200);
    counters.Eggs->SetValue(3);
    counters.Moves->SetValue(17);
    GA::LevelProgressAnalyticsInfo progress(level, counters);
    for (auto _ : state) {
        progress.Recompute();
        benchmark::DoNotOptimize(progress.Progress());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelProgressRecompute)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
