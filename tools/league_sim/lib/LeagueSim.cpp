/*
 * Plays a league or the global table by moving a fake clock by hand and running the game's
 * commands in a fixed order, writing JSON lines to a stream as it goes. LoadBuiltIn has to fill
 * the configurations in Options before Run, which installs the clock, the seeded random source and
 * a temporary folder, then hands over to RunLeague or RunGlobal. Each of these wires its commands
 * around one shared profile and one shared save, so that what a command changes there is what the
 * following commands and the print lambdas see.
 */
#include "tools/league_sim/lib/LeagueSim.h"

#include <memory>

#include "engine/Json/Json.h"
#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/AddLeaderboardLeagueScoreCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveProvider.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/UpdateLeagueLeaderboardCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "tools/race_sim/lib/RaceWorld.h"

namespace LeagueSim {

namespace {

using namespace Client::Runtime;
using Json = nlohmann::ordered_json;

// A configuration provider with one value for its whole life: Get hands out the same shared object
// each time, and the const keeps callers from changing it for one another.
template <typename T>
struct Fixed final : IConfigurationProvider<T> {
    explicit Fixed(T value) : value(std::make_shared<const T>(std::move(value))) {}
    std::shared_ptr<const T> value;
    std::shared_ptr<const T> Get() override { return value; }
};

// T needs a static ResourceName and a parser in FeatureRecord. An unreadable resource and a text
// that does not parse end in the same error, and `record` is assigned only after a successful
// parse, so a failure leaves it as it was.
template <typename T>
bool LoadOne(T& record, std::string& error) {
    const std::optional<std::string> text = RaceSim::ReadResourceFile(T::ResourceName);
    auto parsed = text ? FeatureRecord::Parse<T>(*text) : std::nullopt;
    if (!parsed) {
        error = "cannot read the built-in " + std::string(T::ResourceName);
        return false;
    }
    record = std::move(*parsed);
    return true;
}

// The start shared by the output lines. ordered_json keeps keys in the order they are added, so
// "time" and "operation" come first and callers append their own fields after them.
Json Line(const Engine::FakeClock& clock, const char* operation) {
    Json line;
    line["time"] = clock.UtcNow().ToRoundTripString();
    line["operation"] = operation;
    return line;
}

void RunLeague(const Options& options, Engine::FakeClock& clock, const std::filesystem::path& folder, std::ostream& out) {
    auto profile = std::make_shared<PlayerProfile>("Player");
    profile->SetCurrentLevel(10);
    // One shared copy of the options' leagues; the lambda below captures the pointer, so repeated
    // calls return the same object.
    auto leaguesConfiguration = std::make_shared<const LeaguesConfiguration>(options.leagues);
    auto leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder, [leaguesConfiguration] { return leaguesConfiguration; });
    auto names = std::make_shared<Fixed<BotNamesConfiguration>>(options.bots.names);
    auto behaviour = std::make_shared<Fixed<BotsBehaviorConfiguration>>(options.bots.behaviour);
    auto beta = std::make_shared<CalculateBetaDistributionCommand>(behaviour);
    auto promotion = std::make_shared<LeagueLeaderboardBotsPromotionCommand>(behaviour, profile);
    auto generate = std::make_shared<GenerateBotCommand>(
        std::make_shared<GenerateBotNameCommand>(std::make_shared<Fixed<BotNamesGenerationConfiguration>>(options.bots.templates)), behaviour,
        AvatarsCollection::Parse(RaceSim::ReadResourceFile("AvatarsCollection").value_or("")));
    auto create = std::make_shared<CreateLeagueCommand>(leagues, names, generate, promotion, beta, profile);
    LeaderboardSaveProvider provider(profile, nullptr, nullptr, names, create, std::make_shared<LeaderboardSaveFile>(folder));
    // Fetched once and captured by the lambdas below, so the check-up, the score, the standings
    // and the printed rows work on one table.
    const std::shared_ptr<LeaderboardSave> save = provider.GetLeaderboard();
    // Set before the clock first moves, so the league starts at the virtual start time and the
    // first check-up comes one hour into it.
    profile->SetLeagueStartDate(clock.UtcNow());
    LeagueLeaderboardBotsCheckupCommand checkup(profile, leagues, [save] { return save; }, beta, promotion);
    AddLeaderboardLeagueScoreCommand score(profile, [save] { return save; }, leagues, nullptr);
    UpdateLeagueLeaderboardCommand standings;
    // This command gets its profile and save through fields instead of a constructor, so both must
    // be set before the first Execute.
    standings.m_playerProfile = profile;
    standings.m_leaderboardSave = save;

    const auto print = [&](const char* operation) {
        Json line = Line(clock, operation);
        line["score"] = profile->LeagueScore();
        Json rows = Json::array();
        const LeagueRows& table = save->PlayersLeague();
        // Walked from the back, because the table holds its best place last while the output wants
        // position 1 first. A row without a BotSaveModel gets a null "id".
        for (auto it = table.rbegin(); it != table.rend(); ++it)
            rows.push_back({{"position", (*it)->Position},
                            {"score", (*it)->Score},
                            {"me", (*it)->IsMe},
                            {"id", (*it)->BotSaveModel ? Json((*it)->BotSaveModel->Id) : Json()}});
        line["rows"] = rows;
        out << line.dump() << '\n';
    };
    // A fingerprint of the scores in table order, to tell whether a check-up changed anything. The
    // comma keeps values apart: scores 1 and 23 give "1,23,", scores 12 and 3 give "12,3,". Two
    // rows with different scores that swap places count as a change as well.
    const auto scores = [&] {
        std::string text;
        for (const auto& row : save->PlayersLeague()) text.append(std::to_string(row->Score)).append(",");
        return text;
    };
    print("CreateLeague");
    // With 0 days the loop is skipped, and the new league is the only table printed.
    for (int day = 0; day < options.days; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            // The hour passes before the check-up, so the 24 check-ups of a day fall at hours 1 to
            // 24 after its start.
            clock.Advance(Engine::TimeSpan::FromHours(1));
            const std::string before = scores();
            checkup.Execute();
            if (scores() != before) print("Checkup");
        }
        // The trophies follow the day's last check-up, and the standings run after them so that
        // they work with the new score.
        score.Execute({options.trophiesPerDay, 1});
        standings.Execute();
        print("Wins");
    }
    // The place and the screen the league's end check would choose now.
    if (const auto standing = LeaguePlace::Find(profile, leagues, save, "League sim")) {
        // Reached only when a standing was found; without one the output ends with the last table.
        Json line = Line(clock, "End");
        line["place"] = standing->place;
        line["outcome"] = LeaguePlace::OutcomeName(LeaguePlace::OutcomeOf(*standing));
        out << line.dump() << '\n';
    }
}

void RunGlobal(const Options& options, Engine::FakeClock& clock, std::ostream& out) {
    auto profile = std::make_shared<PlayerProfile>("Player");
    profile->SetCurrentLevel(options.fromLevel);
    profile->SetLastActiveTime(clock.UtcNow());
    auto save = std::make_shared<LeaderboardSave>();
    UpdateGlobalLeaderboardCommand update(profile, save, std::make_shared<Fixed<BotNamesConfiguration>>(options.bots.names),
                                          std::make_shared<const GlobalLeaderboardConfiguration>(options.globalConfiguration),
                                          AvatarsCollection::Parse(RaceSim::ReadResourceFile("AvatarsCollection").value_or("")),
                                          std::make_shared<MovePlayerToGlobalLeaderboardPositionState>());
    const auto print = [&](const char* operation) {
        Json line = Line(clock, operation);
        line["level"] = profile->CurrentLevel();
        Json rows = Json::array();
        // value_or returns a copy, so the sort below leaves the saved order alone; a save without
        // a global table prints empty rows.
        GlobalRows table = save->PlayersGlobal().value_or(GlobalRows{});
        // A stable sort keeps rows of equal position in their saved order, which keeps the output
        // repeatable.
        std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a->Position < b->Position; });
        for (const auto& row : table)
            rows.push_back({{"position", row->Position}, {"level", row->Level}, {"me", row->IsMe}, {"name", row->Name}});
        line["rows"] = rows;
        out << line.dump() << '\n';
    };
    update.Execute();
    print("CreateLeaderboard");
    // Starts one above fromLevel, whose table is already printed: 9 to 14 gives five lines, for
    // levels 10 to 14. A toLevel that is not above fromLevel gives none.
    for (int level = options.fromLevel + 1; level <= options.toLevel; ++level) {
        clock.Advance(Engine::TimeSpan::FromMinutes(10));
        profile->SetCurrentLevel(level);
        update.Execute();
        print("Level");
    }
    for (int day = 0; day < options.days; ++day) {
        // The last active time is taken before the clock moves, so the update finds the player 25
        // hours away. With these two lines swapped the absence would be zero.
        profile->SetLastActiveTime(clock.UtcNow());
        clock.Advance(Engine::TimeSpan::FromHours(25));
        update.Execute();
        print("Drift");
    }
}

} // namespace

// The && chain stops at the first failure, so `error` names that one, and the records loaded
// before it stay filled in.
bool LoadBuiltIn(Options& options, std::string& error) {
    return RaceSim::LoadBuiltInBots(options.bots, error) && LoadOne(options.leagues, error) && LoadOne(options.globalConfiguration, error);
}

void Run(const Options& options, std::ostream& out) {
    // A fixed start date, not the machine's time, so that the same options give the same output.
    auto clock = std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    Engine::ScopedClock scopedClock(clock);
    // Installed before any command is built, so that draws made while the table is created follow
    // the seed too.
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(options.seed));
    // Holds the files of the league run; the global run does not use it. It is declared last and
    // so goes first, while the clock and the random source are still installed.
    const RaceSim::TemporaryFolder folder;
    if (options.global) RunGlobal(options, *clock, out);
    else RunLeague(options, *clock, folder.path, out);
}

} // namespace LeagueSim
