// Analytics costs. Targets: one LogEvent through the facade into the own tracker (record,
// JSON, file append and header write, counter write; no fsync) at most 100 us; BuildRequest of
// 50 records at most 100 us; loading a 10,000-record queue file, checks included, at most
// 150 ms; one LogEvent through the facade with all three trackers and both processors at most
// 120 us; one SendAdRevenue with the service stand-ins and the SQLite settings store at most
// 500 us; the game's sender with a 10-key payload and two attribution names into recording
// sinks at most 10 us; one goal-progress recompute at most 1 us; a Game_End of a 61-cell journey
// level with every target set, built and sent to a null sink, at most 50 us.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "bench/support/BoardLevels.h"
#include "engine/App/Runtime.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "game/Sources/Runtime/Activities/GameField/Analytics/SendGameEndAnalyticsEventCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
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

namespace {

using namespace SolVendar::Analytics;

// A temporary folder removed with everything in it.
struct Folder {
    // Stays empty when the folder could not be made; remove_all on an empty path then deletes
    // nothing. The benchmarks declare their Folder first, so it is destroyed last, after the
    // trackers and stores that keep files in it.
    std::filesystem::path path;
    Folder() {
        // mkdtemp writes the chosen name over the six X characters, so it needs this writable
        // string and not a literal. The result is unique to the call, and several benchmarks in
        // one process get separate folders.
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-analytics-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

// The store is kept as a bare pointer, so it must outlive whatever uses the returned services. The
// memory figures are constants, which keeps a system query out of the timings.
AnalyticsServices Services(Engine::ISettingsStore& settings, const std::filesystem::path& folder) {
    AnalyticsServices services;
    services.settings = &settings;
    services.persistentDataPath = folder;
    services.memoryInfo = [] { return AnalyticsServices::Memory{4096, 1024, false}; };
    return services;
}

// Builds a record that depends on id alone, so runs work on the same data. The level and the moves
// wrap round: id 501 gives level "1" and 501 % 40 = 21 moves. The fixed time stamp keeps the
// record's length from changing between runs.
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
    // The services come before the tracker, which is built from them, and Init comes after both.
    analytics.Services = Services(*settings, folder.path);
    // Naming the tracker here leaves Firebase and AppsFlyer out, so the benchmark times the facade
    // and the own tracker's file work.
    analytics.SetTrackers({std::make_shared<SolVendarAnalyticsTracker>(analytics.Services)});
    analytics.Init();
    analytics.LogEvent("Warm_Up"); // the send loop is scheduled once, before the timing
    int level = 0;
    for (auto _ : state) {
        // The argument text and the payload are made inside the loop, as a caller would make them,
        // and count towards the time. The level number wraps at 500, so its text stays at three
        // digits or fewer.
        analytics.LogEvent("Level_Step", "level", std::to_string(++level % 500), "journey", "Game_Screen",
                           MakePayload({{"moves", level % 40}, {"score", 12345}, {"booster", "hammer"}, {"won", true}}));
    }
    // Adds a rate to the report: one event per iteration, shown as items per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEventIntoOwnTracker)->Unit(benchmark::kMicrosecond);

void BM_BuildRequestOf50(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    // The tracker is not initialised, because BuildRequest works on the batch it is handed and no
    // queue has to be loaded.
    SolVendarAnalyticsTracker tracker(Services(*settings, folder.path));
    std::vector<Stat> batch;
    for (int i = 1; i <= 50; ++i) {
        batch.push_back(Record(i));
        (void)batch.back().Json(); // built once per record, as the tracker does
    }
    // Taking the size uses the finished request, so the compiler cannot drop the building of it.
    for (auto _ : state) benchmark::DoNotOptimize(tracker.BuildRequest(batch).size());
}
BENCHMARK(BM_BuildRequestOf50)->Unit(benchmark::kMicrosecond);

void BM_LoadQueueOf10000(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    // The tracker's own constant names the file, so the trackers made below open exactly what is
    // written here.
    const std::filesystem::path file = folder.path / SolVendarAnalyticsTracker::BinaryQueueFileName;
    {
        // The inner block ends the queue's life before a tracker opens the same file; two owners
        // at once could see different contents.
        BinaryQueue queue(true, file);
        queue.Initialize();
        for (int i = 1; i <= 10000; ++i) queue.Add(Stat::Serialize(Record(i)));
    }
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    for (auto _ : state) {
        // A new tracker per iteration makes each pass load from disk. Its construction and
        // destruction are therefore inside the measured time too.
        SolVendarAnalyticsTracker tracker(Services(*settings, folder.path));
        tracker.Init(); // header and length checks, every record read and checked to be a JSON object
        // The expected count is the 10,000 records written plus one more. It must be the same at
        // each pass, so the file may not grow from one tracker to the next. A wrong count marks
        // the benchmark as failed, so that the time of an empty or partial load is not taken for a
        // result.
        if (tracker.Events().size() != 10001) state.SkipWithError("the queue did not load");
    }
}
BENCHMARK(BM_LoadQueueOf10000)->Unit(benchmark::kMillisecond);


// The attribution manager over `settings` with its own stand-in; its analytics facade is `analytics`.
struct Attribution {
    // First among the members, so the configuration can be found when the manager is built and
    // stays until the manager is gone.
    Engine::ScopedResourceCatalogue resources{{{"AppsFlyerConfig", R"({"devKey": "bench-key"})"}}};
    SolVendar::RemoteConfig::RemoteConfig remoteConfig;
    std::unique_ptr<SolVendar::GameServer::GameServer> gameServer;
    std::unique_ptr<SolVendar::SDKStats> stats;
    std::unique_ptr<SolVendar::AppsFlyerManager> manager;

    // Both arguments are kept by address or reference and must outlive this object. The callbacks
    // capture this as well, so it may not be moved.
    Attribution(Engine::ISettingsStore& settings, Analytics& analytics) {
        gameServer = std::make_unique<SolVendar::GameServer::GameServer>(settings);
        stats = std::make_unique<SolVendar::SDKStats>(settings, "1.0.0");
        // The statistics are initialised before the manager that reaches them exists.
        stats->Init();
        SolVendar::AppsFlyerServices services;
        services.settings = &settings;
        // Returns the member at the time of the call, so local overrides set after construction,
        // as both users of this struct do, are still seen.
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
    // Lists the timed event and not "Warm_Up", so the allowlist has a name to match at each pass.
    attribution.remoteConfig.SetLocalOverrides(R"({"appsflyer_event_allowlist": ["level_step"]})");
    // Replaces the whole services object, so it has to come before outsideTrackers is set; the
    // other way round the callback would be lost.
    analytics.Services = Services(*settings, folder.path);
    // Supplies the two outside trackers when the facade asks for them, which together with its own
    // makes three. The AppsFlyer one gets a function and not the manager itself, so the manager is
    // looked up when needed.
    analytics.Services.outsideTrackers = [&attribution] {
        return Analytics::Trackers{std::make_shared<FirebaseAnalyticsTracker>(),
                                   std::make_shared<AppsFlyerAnalyticsTracker>([&attribution]() -> SolVendar::AppsFlyerManager& {
                                       return *attribution.manager;
                                   })};
    };
    // Comes after the services are complete, since the trackers are set up from them.
    analytics.Init();
    // Spends the one-time work of a first event before the timing starts.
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
    // A real database file in the temporary folder, so the settings writes made for a revenue
    // event are paid for here; the memory store of the other benchmarks would hide them.
    std::unique_ptr<Engine::SqliteSettingsStore> settings = Engine::SqliteSettingsStore::Open(folder.path / "settings.db");
    Analytics analytics;
    Attribution attribution(*settings, analytics);
    // Gives the manager retention settings to work with, set before the first revenue event.
    attribution.remoteConfig.SetLocalOverrides(R"({"appsflyer_retention_event_settings": {"TargetReturnTimes": 3, "TargetTimeFrame": 6}})");
    auto& sent = SolVendar::Firebase::FirebaseStandIn::Shared().events;
    auto& service = dynamic_cast<SolVendar::AppsFlyerStandIn&>(attribution.manager->Sdk());
    for (auto _ : state) {
        attribution.manager->SendAdRevenue("mediation", "network", "unit", "interstitial", 0.0123);
        // Here the AppsFlyer list decides when to clear, and the Firebase list is emptied along
        // with it.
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
    // Captured by reference by the two sinks below, so they must live as long as the sender does.
    std::size_t platformEvents = 0, attributionEvents = 0;
    GA::AnalyticsOutlets outlets;
    // The sink adds up payload sizes and stores nothing, so memory does not grow with the
    // iterations and the time stays that of the sender.
    outlets.LogEvent = [&](const std::string&, const GA::AnalyticsOutlets::Text&, const GA::AnalyticsOutlets::Text&,
                           const GA::AnalyticsOutlets::Text&, const GA::AnalyticsOutlets::Text&,
                           std::shared_ptr<ObjectPayload> payload) { platformEvents += payload->Size(); };
    // The values are optional: an event without any adds 0, and a missing set is never
    // dereferenced.
    outlets.SendAttributionEvent = [&](const std::string&, const std::optional<TextPayload>& values) {
        attributionEvents += values ? values->Size() : 0;
    };
    GA::SendGenericAnalyticsEventCommand sender(outlets);
    for (auto _ : state) {
        // Execute takes the event by move, so a new one is made for each pass and its construction
        // is part of the measured cost.
        GA::AnalyticsEventData data("Game_End", std::vector<std::string>{"Game_End_12", "Journey_Game_End12"});
        data.ArgumentType = "level";
        data.ArgumentValue = "12";
        data.GameType = "Journey";
        data.ScreenName = "Game_Screen";
        // Mixes whole numbers, floating-point numbers, a flag and texts so that the different
        // conversions are exercised. The empty "source" takes the path that replaces an absent
        // value.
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
    // Makes the totals count as used, so the work behind them cannot be removed.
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
    // The targets are copied into a const level shared by the counters and the progress, so later
    // changes to targets would have no effect.
    auto level = std::make_shared<const Client::Runtime::OverrideLevelConfiguration>(targets);
    GA::LevelAnalyticsCounters counters = GA::LevelAnalyticsCounters::Make(level);
    // Leaves the goals partly done: 1,200 of 5,000 points and 3 of 12 eggs. The gem and plank
    // counters keep the value they were made with.
    counters.Score->SetValue(1200);
    counters.Eggs->SetValue(3);
    counters.Moves->SetValue(17);
    GA::LevelProgressAnalyticsInfo progress(level, counters);
    for (auto _ : state) {
        // Called directly, without a counter change to set it off, so the loop times the
        // calculation and not a notification.
        progress.Recompute();
        benchmark::DoNotOptimize(progress.Progress());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelProgressRecompute)->Unit(benchmark::kNanosecond);

// Serves one analytics configuration that lists the level for every attribution event.
class ListedLevels final : public Client::Runtime::IConfigurationProvider<Client::Runtime::AnalyticsConfiguration> {
public:
    // Hands out the same shared object at each call, so a lookup costs a reference count. It
    // returns null until value has been set.
    std::shared_ptr<const Client::Runtime::AnalyticsConfiguration> Get() override { return value; }
    std::shared_ptr<const Client::Runtime::AnalyticsConfiguration> value;
};

// Game_End of a journey win on the 61-cell board (pepper bombs on some cells) with all nine
// targets, its usage states, trackers and chapters, attributed under all three names: the
// payload built, the sender's platform and attribution copies made into counting sinks.
void BM_GameEndOf61CellJourneyLevel(benchmark::State& state) {
    namespace GA = Client::Runtime::Analytics;
    using namespace Client::Runtime;
    BenchSupport::BenchRuntime bench;
    SolVendar::Logger::Reset();
    auto base = BenchSupport::Level61(5000);
    nlohmann::ordered_json json;
    // The shared level is not edited; a JSON copy is changed and parsed into a new level at the
    // end. The keys below must therefore be the ones the level's own reader uses.
    to_json(json, *base);
    json["Id"] = "bench_12";
    json["BankId"] = 77;
    json["ContentHash"] = "h12";
    // Sets eight targets to 10; the ninth comes with the level itself.
    for (const char* target : {"TargetWoodPlanks", "TargetCoins", "TargetGems", "TargetHeartGems", "TargetStarGems", "TargetEggs",
                               "TargetEggsBrown", "TargetSleepingTile"})
        json[target] = 10;
    auto& cells = json["Field"]["CellsString"];
    // Appends to the existing text of a cell, so what the cell already holds is kept. Every
    // seventh cell is changed: with 61 of them these are 0, 7, 14 and so on up to 56, nine in all.
    for (std::size_t i = 0; i < cells.size(); i += 7) cells[i] = cells[i].get<std::string>() + ";pb:2";
    auto level = std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
    // The board is wired to the level before its field is filled, because the command used on the
    // next line belongs to the wired board.
    board.Wire(level);
    board.initializeGameField->Execute(board.fieldView, *level);

    std::size_t sent = 0;
    bool pepper = false;
    GA::AnalyticsOutlets outlets;
    outlets.LogEvent = [&](const std::string&, const GA::AnalyticsOutlets::Text&, const GA::AnalyticsOutlets::Text&,
                           const GA::AnalyticsOutlets::Text&, const GA::AnalyticsOutlets::Text&, std::shared_ptr<ObjectPayload> payload) {
        // A missing payload counts as 1, so that a send without values still shows in the total.
        sent += payload ? payload->Size() : 1;
        // Stays true once a payload has carried the key, whatever later payloads contain.
        pepper = pepper || (payload && payload->Contains("pepper_bombs_count"));
    };
    outlets.SendAttributionEvent = [&](const std::string&, const std::optional<TextPayload>& values) { sent += values ? values->Size() : 1; };

    auto profile = std::make_shared<PlayerProfile>("Bench");
    // The position counts from 0: the order built below has eleven entries called "other" at 0 to
    // 10 and this level at 11. The same level is number 12 in the attribution lists, which count
    // from 1, and position 11 falls in the chapter that runs from 10 to 19.
    profile->SetCurrentLevel(11);
    profile->LevelAttemptNumber = 2;
    auto configuration = std::make_shared<AnalyticsConfiguration>();
    // The level is listed for all three attribution events, so a win goes down each of those
    // paths; leaving one out would make the benchmark cheaper than the case it stands for.
    configuration->AppsflyerGameEndEventLevels = {12};
    configuration->AppsflyerJourneyGameEndEventLevels = {12};
    configuration->AppsflyerJourneyLevelWonEventLevels = {12};
    auto listed = std::make_shared<ListedLevels>();
    listed->value = configuration;
    GA::SendGameEndAnalyticsEventCommand::Sources s;
    s.Level.Profile = profile;
    s.Level.Levels = std::make_shared<LevelsConfiguration>();
    s.Level.Levels->Levels.emplace({level});
    s.Level.Order = std::make_shared<LevelsOrderConfiguration>();
    s.Level.Order->Levels.assign(11, {std::string("other"), nullptr});
    s.Level.Order->Levels.push_back({level->Id(), nullptr});
    // The parse result is dereferenced without a test, which relies on this literal being valid. A
    // change to the text that fails to parse would be undefined behaviour here.
    s.Level.Chapters = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(
        R"({"ChapterSetId": 7, "ChaptersOrder": {"3": {"LevelFrom": 0, "LevelTo": 9}, "5": {"LevelFrom": 10, "LevelTo": 19}}})"));
    s.Level.Configuration = listed;
    // The counters come first because the stuck, alarm and progress objects below are built from
    // them and have to refer to the same ones.
    s.Counters = GA::LevelAnalyticsCounters::Make(level);
    s.Counters.Moves->SetValue(23);
    s.Counters.Score->SetValue(3100);
    s.Counters.Gems->SetValue(4);
    s.GameStartTime = std::make_shared<GameStartTimeState>();
    s.Powerups = std::make_shared<UsedPowerups>();
    s.Powerups->Set(BoosterType::Hammer, 1);
    s.RvUnlocks = std::make_shared<UsedRvUnlockState>();
    s.PlayOns = std::make_shared<UsedPlayOnState>();
    s.Revives = std::make_shared<UsedReviveState>();
    s.Stuck = std::make_shared<GA::LevelStuckCountState>(s.Counters);
    s.Stuck->SetValue(1);
    s.Alarm = std::make_shared<GA::AlarmCountState>(s.Counters.Moves);
    s.Alarm->SetValue(2);
    s.Progress = std::make_shared<GA::LevelProgressAnalyticsInfo>(level, s.Counters);
    // Brings the progress up to date with the counter values set above, before the first event
    // reads it.
    s.Progress->Recompute();
    s.LastHand = std::make_shared<LastHandState>();
    s.LastHand->SetValue("good_hand");
    s.Field = board.fieldView;
    // A constant time in place of a running clock, so the events carry the same duration at each
    // pass.
    s.Now = [] { return 95.0f; };
    // The sources are moved into the command, so s must not be read after this line.
    GA::SendGameEndAnalyticsEventCommand command(std::make_shared<GA::SendGenericAnalyticsEventCommand>(outlets), std::move(s));
    command.Execute(GA::GameEndReason::Win);
    // Checks one send before the timing: fewer than 60 values over the platform and attribution
    // copies, or no pepper bomb count, marks the benchmark as failed. Without this a command that
    // returned early would look very fast.
    if (sent < 60 || !pepper) state.SkipWithError("the game end was not sent whole");
    // Repeats the win on the same state; the loop itself changes no counter, so the passes are
    // comparable.
    for (auto _ : state) command.Execute(GA::GameEndReason::Win);
    benchmark::DoNotOptimize(sent);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameEndOf61CellJourneyLevel)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so it has to be outside the unnamed namespace, and runs the benchmarks registered
// above.
BENCHMARK_MAIN();
