// The bots' catch-up after an absence, as the check-ups run it (weights recomputed, every
// period due applied): a race stage of one day in 10-minute periods after 24 h away
// (144 periods, 4 bots), and a league of 7 days in 1-hour periods after 7 days away
// (168 periods, 29 bots). Target: below 1 ms of CPU time each in Release.
// The leaderboard tables: a 29-bot league of the built-in configurations made with its head
// start (the league's pin written each time), and a global update after a won level with the
// daily drift due (the table put back each time). Target: below 2 ms of CPU time each.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tools/race_sim/lib/RaceWorld.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"
#include "tools/league_sim/lib/LeagueSim.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueCommand.h"

namespace {

using namespace Client::Runtime;
using Engine::TimeSpan;

// Each fake clock below begins at this instant, and the league's start date and the player's last
// activity are set to it too, so the time away is exactly what Advance adds.
const Engine::DateTime Start(2024, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);

// Loads before any timing starts. A failed load throws with the loader's message, and nothing here
// catches it, so a run without bots cannot pass for a fast one.
RaceSim::Options Bots() {
    RaceSim::Options options;
    std::string error;
    if (!RaceSim::LoadBuiltInBots(options, error)) throw std::runtime_error(error);
    return options;
}

// Raises the log level to Error so that writing log lines is not measured. There is no destructor:
// the level stays raised after the benchmark that made the object returns.
struct Quiet {
    Quiet() { Engine::Log::SetLevel(Engine::LogLevel::Error); }
};

// The world is built once and the clock jumps once. Each pass then rewinds the stage's progress
// and applies the same day again, which is much cheaper than building a new world per pass but
// means that whatever the check-up changes has to be reset in the loop.
void BM_RaceCheckupAfterADayAway(benchmark::State& state) {
    const Quiet quiet;
    auto clock = std::make_shared<Engine::FakeClock>(Start);
    Engine::ScopedClock scopedClock(clock);
    // The fixed seed makes runs repeatable. The source is not reseeded between passes, so
    // successive passes draw different numbers. Clock and source are declared before the world, so
    // they are still in place while it is destroyed.
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(7));
    RaceSim::Options options = Bots();
    StageConfiguration stage;
    stage.ConfigRef = "bench";
    stage.StageDuration = 86400;
    stage.WinCompleteLevels = 1000000; // nobody finishes: every period does its full work
    stage.BotsCheckPeriod = 600;
    // The race outlasts the jump: after 24 hours the one-day stage has reached its full length
    // while the seven-day race has not.
    options.race.Duration = 7 * 86400;
    options.race.FtueStage = stage;
    options.race.Version = 4;
    const RaceSim::TemporaryFolder folder;
    RaceSim::RaceWorld world(options, folder.path);
    world.service->StartRaceStage();
    // Taken after StartRaceStage, which has to put a stage there first. The reference is kept for
    // all passes, so it holds only as long as the check-up leaves this same stage object in place.
    RaceStage& running = *world.profile->RaceData->CurrentRaceStage;
    clock->Advance(TimeSpan::FromHours(24));
    for (auto _ : state) {
        // The clock stands still inside the loop, so this count is what makes periods due again:
        // at 0 all 86400 / 600 = 144 are owed, while at 144 the next pass would have nothing to
        // do.
        running.RaceBotsUpdateCount = 0;
        // Puts the racers back at the start, so progress does not add up over thousands of passes
        // towards the winning level count. Both resets are inside the timed part.
        for (const auto& [key, racer] : running.Racers) racer->CurrentRacePosition = 0;
        world.checkup->Execute();
        benchmark::DoNotOptimize(running.RaceBotsUpdateCount);
    }
    // Holds the count of the last pass, not a sum. A value other than 144 means the time was
    // measured over a different amount of work.
    state.counters["periods"] = running.RaceBotsUpdateCount;
}
BENCHMARK(BM_RaceCheckupAfterADayAway)->Unit(benchmark::kMicrosecond);

// Same scheme as the race benchmark, with the league's state spread over the profile (update
// count, start date) and the rows (scores). Both have to be rewound before each pass.
void BM_LeagueCheckupAfterAWeekAway(benchmark::State& state) {
    const Quiet quiet;
    auto clock = std::make_shared<Engine::FakeClock>(Start);
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(7));
    const RaceSim::Options options = Bots();
    // Declared before the provider that receives its path, so it is destroyed after it.
    const RaceSim::TemporaryFolder folder;
    auto profile = std::make_shared<PlayerProfile>("Player");
    auto leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path);
    LeagueLeaderboardConfiguration league;
    league.LeagueId = "bench";
    league.LeagueTimeDuration = 7 * 86400;
    league.BotsCheckPeriod = 3600;
    league.BotsSpeedUp = 1.0f;
    // Saved under the same id that the profile is given next; the two have to match for the
    // profile's league to be this one.
    leagues->SaveLeagueConfiguration(league);
    profile->SetLeagueId("bench");
    profile->SetLeagueStartDate(Start);
    LeagueRows rows;
    for (int i = 0; i < 29; ++i) {
        // Deals the behaviour types out in turn: with three types, bots 0, 3 and 6 get the first.
        // The list must not be empty, since the remainder by zero is undefined.
        const std::string type = options.behaviour.BotsBehavior[static_cast<std::size_t>(i) % options.behaviour.BotsBehavior.size()].second.BotType;
        rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(i + 1, 0, false,
                                                                      std::make_shared<BotSaveModel>(BotSaveModel{std::to_string(i), "", "", type, 12, 0.6f})));
    }
    // The player's own row comes last, after the bots' 1 to 29, and is the only one with the flag
    // set and no bot model.
    rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(30, 0, true, nullptr));
    auto save = std::make_shared<LeaderboardSave>(rows);
    // Hands out one prepared object on each call, so no configuration is loaded or parsed while
    // measuring.
    struct Behaviour final : IConfigurationProvider<BotsBehaviorConfiguration> {
        std::shared_ptr<const BotsBehaviorConfiguration> value;
        std::shared_ptr<const BotsBehaviorConfiguration> Get() override { return value; }
    };
    auto behaviour = std::make_shared<Behaviour>();
    behaviour->value = std::make_shared<const BotsBehaviorConfiguration>(options.behaviour);
    LeagueLeaderboardBotsCheckupCommand checkup(profile, leagues, [save] { return save; },
                                                std::make_shared<CalculateBetaDistributionCommand>(behaviour),
                                                std::make_shared<LeagueLeaderboardBotsPromotionCommand>(behaviour, profile));
    // Moved only after the start date was set, which leaves 604800 / 3600 = 168 periods due.
    clock->Advance(TimeSpan::FromDays(7));
    for (auto _ : state) {
        profile->LeagueBotsUpdateCount = 0;
        // The rows are shared pointers, so this reaches the same objects that were handed to the
        // save. Without it each pass would start from the scores of the one before.
        for (const auto& row : rows) row->Score = 0;
        checkup.Execute();
        benchmark::DoNotOptimize(profile->LeagueBotsUpdateCount);
    }
    state.counters["periods"] = profile->LeagueBotsUpdateCount;
}
BENCHMARK(BM_LeagueCheckupAfterAWeekAway)->Unit(benchmark::kMicrosecond);

// Provider for a value that never changes: the value is moved into a shared constant once, and Get
// costs no more than copying a shared pointer.
template <typename T>
struct Fixed final : IConfigurationProvider<T> {
    // Inside the initializer the name value means the parameter, which hides the member of the
    // same name.
    explicit Fixed(T value) : value(std::make_shared<const T>(std::move(value))) {}
    std::shared_ptr<const T> value;
    std::shared_ptr<const T> Get() override { return value; }
};

LeagueSim::Options BuiltIn() {
    LeagueSim::Options options;
    std::string error;
    if (!LeagueSim::LoadBuiltIn(options, error)) throw std::runtime_error(error);
    return options;
}

// Times whole league creations, one per pass, against a clock that is never advanced. All
// collaborators are built beforehand, and the one behaviour provider is shared by the three
// commands that need it.
void BM_LeagueCreationWithHeadStart(benchmark::State& state) {
    const Quiet quiet;
    auto clock = std::make_shared<Engine::FakeClock>(Start);
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(7));
    const LeagueSim::Options options = BuiltIn();
    const RaceSim::TemporaryFolder folder;
    auto profile = std::make_shared<PlayerProfile>("Player");
    auto configuration = std::make_shared<const LeaguesConfiguration>(options.leagues);
    // The function returns the already loaded configuration, so the provider gets the built-in
    // leagues without reading them again.
    auto leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path, [configuration] { return configuration; });
    auto behaviour = std::make_shared<Fixed<BotsBehaviorConfiguration>>(options.bots.behaviour);
    CreateLeagueCommand create(leagues, std::make_shared<Fixed<BotNamesConfiguration>>(options.bots.names),
                               std::make_shared<GenerateBotCommand>(
                                   std::make_shared<GenerateBotNameCommand>(std::make_shared<Fixed<BotNamesGenerationConfiguration>>(options.bots.templates)),
                                   behaviour, AvatarsCollection::Parse(RaceSim::ReadResourceFile("AvatarsCollection").value_or(""))),
                               std::make_shared<LeagueLeaderboardBotsPromotionCommand>(behaviour, profile),
                               std::make_shared<CalculateBetaDistributionCommand>(behaviour), profile);
    std::size_t rows = 0;
    for (auto _ : state) {
        // Sets the league id again so that each creation begins with the profile in the league
        // being made.
        profile->SetLeagueId("bronze");
        rows = create.Execute("bronze").size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LeagueCreationWithHeadStart)->Unit(benchmark::kMicrosecond);

// The first update makes the table, whose rows are then kept as plain values. Each pass restores
// the table from them before updating, so drift does not pile up from pass to pass.
void BM_GlobalUpdateWithDrift(benchmark::State& state) {
    const Quiet quiet;
    auto clock = std::make_shared<Engine::FakeClock>(Start);
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(7));
    const LeagueSim::Options options = BuiltIn();
    auto profile = std::make_shared<PlayerProfile>("Player");
    profile->SetCurrentLevel(40);
    profile->SetLastActiveTime(Start);
    auto save = std::make_shared<LeaderboardSave>();
    UpdateGlobalLeaderboardCommand update(profile, save, std::make_shared<Fixed<BotNamesConfiguration>>(options.bots.names),
                                          std::make_shared<const GlobalLeaderboardConfiguration>(options.globalConfiguration),
                                          std::make_shared<AvatarsCollection>(), std::make_shared<MovePlayerToGlobalLeaderboardPositionState>());
    // Runs untimed on an empty save and at level 40, to produce the table that the timed updates
    // start from.
    update.Execute();
    const GlobalRows made = *save->PlayersGlobal();
    std::vector<GlobalLeaderboardPlayerModel> values;
    // Copies the rows themselves. The list above copies only pointers, so changes made by a later
    // update would show through it.
    for (const auto& row : made) values.push_back(*row);
    // Two days, so that more than one full day has passed since the table was made.
    clock->Advance(TimeSpan::FromDays(2));
    std::size_t shown = 0;
    for (auto _ : state) {
        GlobalRows table;
        // New row objects on each pass keep the stored values untouched. This copying is part of
        // the measured time.
        for (const auto& value : values) table.push_back(std::make_shared<GlobalLeaderboardPlayerModel>(value));
        save->SetPlayersGlobal(table);
        // One level above the one the table was made with, which stands for the won level.
        profile->SetCurrentLevel(41);
        shown = update.Execute().size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["rows"] = static_cast<double>(shown);
}
BENCHMARK(BM_GlobalUpdateWithDrift)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
