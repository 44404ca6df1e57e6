/*
 * Sends game starts, ends and completions for prepared levels and compares the full text of the
 * platform events and the names of the attribution events. Most cases are rows of one table, and
 * each row works on its own fixture: it sets state, then builds and executes a command. Separate
 * tests cover the first daily attempt, an unknown mode, an index beyond the order and the pepper
 * bombs of a real board. The last test goes through the scene bindings that level-end code uses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Analytics/LevelEndAnalytics.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/System/Analytics/SendGameCompleteAnalyticsCommand.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"
#include "tests/game/Sources/Runtime/System/Analytics/LevelAnalyticsEventsFixture.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

using Reason = SendGameEndAnalyticsEventCommand::Reason;
using Fixture = LevelAnalyticsEventsFixture;

// The level keys every journey Game_End below shares, up to the chapter keys: started at 10 s,
// ended at 12.5 s; 17 moves; 2 hammers; 1 rewarded unlock, 1 revive; attempt 3; stuck and
// alarmed once at move 17; progress past 50 %.
// A level without targets keeps its counters at 0 (so do the snapshots and milestones).
std::string JourneyEndLevelKeys(bool withTargets = true) {
    // The length is 12.5 s minus 10 s, written as 2500f milliseconds. The score stands at 250 of
    // 300, about 83 %, and the gems at 3 of 4, or 75 %, so the 50 % mark is passed and the 90 %
    // mark stays 0. Each piece but the last ends in a space, so a tail appended by the caller has
    // to start with one.
    std::string keys =
    R"(level_bank_id=77 game_length=2500f level=12 level_name="lvl_12" layout_hash="h12" hard=True move_count=17 )"
    R"(hammer_used=2 hand_used=0 shuffle_used=0 adtile_used=1 playon_used=0 revive_used=1 attempt=3 )"
    R"(stuck_count=1 moves_to_first_stuck=17 chip_to_first_stuck=250 screw_to_first_stuck=0 chickenegg_to_first_stuck=0 )"
    R"(chickeneggbrown_to_first_stuck=0 gems_to_first_stuck=3 sleeping_tile_to_first_stuck=0 star_gems_to_first_stuck=0 )"
    R"(heart_gems_to_first_stuck=0 alarm_count=1 moves_to_first_alarm=17 moves_to_10%_goal=17 moves_to_25%_goal=17 )"
    R"(moves_to_50%_goal=17 moves_to_90%_goal=0 last_hand="good_hand" Chapter_Set_Id=7 Chapter_Id=5)";
    if (withTargets) return keys;
    // Each replaced text must occur exactly as written in the keys above. If the two drift apart,
    // find returns npos and replace throws, so a mismatch does not go unnoticed.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"chip_to_first_stuck=250", "chip_to_first_stuck=0"},
                                   {"gems_to_first_stuck=3", "gems_to_first_stuck=0"},
                                   {"moves_to_10%_goal=17 moves_to_25%_goal=17 moves_to_50%_goal=17",
                                    "moves_to_10%_goal=0 moves_to_25%_goal=0 moves_to_50%_goal=0"}})
        keys.replace(keys.find(from), from.size(), to);
    return keys;
}

// Plays 17 moves of the level to 250 points and 3 gems, as described above.
void PlaySomeMoves(Fixture& f) {
    // Call this after Play and before building the command. Play replaces the counters, so values
    // set earlier would be lost.
    f.startTime->SetValue(10.0f);
    f.profile->LevelAttemptNumber = 3;
    // The counters are set before the stuck and alarm counts because those take a snapshot at
    // their first rise. In the reverse order moves_to_first_stuck and moves_to_first_alarm would
    // read 0 instead of 17.
    f.counters.Moves->SetValue(17);
    f.counters.Score->SetValue(250);
    f.counters.Gems->SetValue(3);
    f.powerups->Set(BoosterType::Hammer, 2);
    f.rvUnlocks->SetValue(1);
    f.revives->SetValue(1);
    f.stuck->SetValue(1);
    f.alarm->SetValue(1);
    // Works out the milestones from the counters set above, so it has to follow them. They are
    // recorded at the current move, which is why all the marks reached read 17.
    f.progress->Recompute();
    f.lastHand->SetValue("good_hand");
}

// Returns a std::string, so a row can go on adding literals with the plus operator.
std::string With(const char* head, const std::string& tail) {
    std::string text = head;
    return text.append(tail);
}

// One row of the table. The run step gets an untouched fixture and does all the setting up and
// sending itself.
struct LevelEventCase {
    const char* what;
    std::function<void(Fixture&)> run;
    // The complete list in sending order. An extra event or a different key order fails the row.
    std::vector<std::string> platform;
    std::vector<std::string> attribution; // names only; the sender's text maps are its own tests'
};

const std::vector<LevelEventCase>& Cases() {
    // Built on the first call and kept, so the rows do not depend on the initialisation order of
    // other static objects.
    static const std::vector<LevelEventCase> cases = {
        {"game start of a journey level with score and gem targets: chip_gem, listed level 12",
         [](Fixture& f) {
             f.ListLevel12();
             f.GameStart().Execute({LevelPlayStatus::New, "Lobby"});
         },
         {R"(Game_Start | Game_Start_Type=New | Journey | Game_Screen | level=12 level_name="lvl_12" layout_hash="h12" hard=True )"
          R"(source="Lobby" goal_type="chip_gem" Chapter_Set_Id=7 Chapter_Id=5 level_bank_id=77 goal_chip=300 goal_gem=4)"},
         {"Game_Start_12"}},
        {"game start of a level without targets: goal_type \"\"; not listed: no attribution",
         [](Fixture& f) {
             // With both targets at 0 the start event still has goal_type, as an empty text, but
             // no goal_chip or goal_gem keys.
             f.Play(Fixture::MakeLevel(0, 0));
             // This status goes out as play_on, while New, Revive and Continue go out under their
             // member names.
             f.GameStart().Execute({LevelPlayStatus::PlayOn, "Game_Over"});
         },
         {R"(Game_Start | Game_Start_Type=play_on | Journey | Game_Screen | level=12 level_name="lvl_12" layout_hash="h12" hard=True )"
          R"(source="Game_Over" goal_type="" Chapter_Set_Id=7 Chapter_Id=5 level_bank_id=77)"},
         {}},
        {"game start of the daily challenge: seed of 5 March 2024, the variant id; a listed level still attributes",
         [](Fixture& f) {
             f.ListLevel12();
             // The mode changes three things in the start event: the game type, the added seed
             // 240305 made of two-digit year, month and day, and the bank id, which is now the
             // month's variant 31 and not the level's 77. Attribution still follows the list,
             // unlike at the end of a daily challenge.
             f.gameMode->SetValue(GameMode::DailyChallenge);
             f.GameStart().Execute({LevelPlayStatus::Revive, "Calendar"});
         },
         {R"(Game_Start | Game_Start_Type=Revive | Daily_Challenge | Game_Screen | level=12 level_name="lvl_12" layout_hash="h12" )"
          R"(hard=True source="Calendar" goal_type="chip_gem" Chapter_Set_Id=7 Chapter_Id=5 seed="240305" level_bank_id=31 )"
          R"(goal_chip=300 goal_gem=4)"},
         {"Game_Start_12"}},
        {"game end, journey win of listed level 12: Game_End, then Journey_Game_End12 and Journey_Level_Won12",
         [](Fixture& f) {
             f.ListLevel12();
             PlaySomeMoves(f);
             // The end event writes chip_gems and goal_gems where the start event has chip_gem and
             // goal_gem. A win sends three platform events, and the two journey ones have no
             // screen and no payload. The attribution names mirror this, with an underscore before
             // the number only in Game_End_12.
             f.GameEnd().Execute(Reason::Win);
         },
         {With("Game_End | reason=Win | Journey | Game_Screen | ", JourneyEndLevelKeys()) +
              R"( goal_type="chip_gems" goal_chip=300 collected_score=250 goal_gems=4 collected_gems=3)",
          "Journey_Game_End12 | result=win | Journey | - | null", "Journey_Level_Won12 | result=win | Journey | - | null"},
         {"Game_End_12", "Journey_Game_End12", "Journey_Level_Won12"}},
        {"game end, journey fail: Journey_Game_End12 lost, no level won",
         [](Fixture& f) {
             f.ListLevel12();
             PlaySomeMoves(f);
             // The reason Fail is reported as lose in the journey event, and the level-won event
             // is left out although its list names level 12.
             f.GameEnd().Execute(Reason::Fail);
         },
         {With("Game_End | reason=Fail | Journey | Game_Screen | ", JourneyEndLevelKeys()) +
              R"( goal_type="chip_gems" goal_chip=300 collected_score=250 goal_gems=4 collected_gems=3)",
          "Journey_Game_End12 | result=lose | Journey | - | null"},
         {"Game_End_12", "Journey_Game_End12"}},
        {"game end, journey discontinue: no journey events",
         [](Fixture& f) {
             f.ListLevel12();
             PlaySomeMoves(f);
             // The journey lists name level 12 here too, so it is the reason that keeps the
             // journey events back. Game_End_12 is still attributed.
             f.GameEnd().Execute(Reason::Discontinue);
         },
         {With("Game_End | reason=Discontinue | Journey | Game_Screen | ", JourneyEndLevelKeys()) +
          R"( goal_type="chip_gems" goal_chip=300 collected_score=250 goal_gems=4 collected_gems=3)"},
         {"Game_End_12"}},
        {"game end, journey restart of a level without targets: no goal_type, no journey events",
         [](Fixture& f) {
             f.ListLevel12();
             // Must come before PlaySomeMoves, because it replaces the counters and trackers that
             // the moves are written to.
             f.Play(Fixture::MakeLevel(0, 0));
             // Sets 250 points and 3 gems as before, but the level has no such targets, so their
             // snapshots are expected to be 0. The end event then has no goal_type at all, where
             // the start event has an empty one.
             PlaySomeMoves(f);
             f.GameEnd().Execute(Reason::Restart);
         },
         {With("Game_End | reason=Restart | Journey | Game_Screen | ", JourneyEndLevelKeys(false))},
         {"Game_End_12"}},
        {"game end of a level not listed: no attribution; nothing used reads 0 and no last hand \"\"",
         [](Fixture& f) { f.GameEnd().Execute(Reason::Win); },
         {R"(Game_End | reason=Win | Journey | Game_Screen | level_bank_id=77 game_length=12500f level=12 level_name="lvl_12" )"
          R"(layout_hash="h12" hard=True move_count=0 hammer_used=0 hand_used=0 shuffle_used=0 adtile_used=0 playon_used=0 )"
          R"(revive_used=0 attempt=0 stuck_count=0 moves_to_first_stuck=0 chip_to_first_stuck=0 screw_to_first_stuck=0 )"
          R"(chickenegg_to_first_stuck=0 chickeneggbrown_to_first_stuck=0 gems_to_first_stuck=0 sleeping_tile_to_first_stuck=0 )"
          R"(star_gems_to_first_stuck=0 heart_gems_to_first_stuck=0 alarm_count=0 moves_to_first_alarm=0 moves_to_10%_goal=0 )"
          R"(moves_to_25%_goal=0 moves_to_50%_goal=0 moves_to_90%_goal=0 last_hand="" Chapter_Set_Id=7 Chapter_Id=5 )"
          R"(goal_type="chip_gems" goal_chip=300 collected_score=0 goal_gems=4 collected_gems=0)"},
         {}},
        {"game end of the daily challenge, every list naming 12: no attribution at all; the day's attempts, progress and seed",
         [](Fixture& f) {
             f.ListLevel12();
             f.gameMode->SetValue(GameMode::DailyChallenge);
             auto data = std::make_shared<DailyChallengeData>();
             // The attempts are optional in the stored data and must be created before a day can
             // be set.
             data->LevelsAttempts.emplace();
             // The 9 attempts of the day before are there to be ignored: the event must report the
             // 2 of 5 March, the day held by the date state.
             data->LevelsAttempts->Set(Engine::DateTime(2024, 3, 4), 9);
             data->LevelsAttempts->Set(Engine::DateTime(2024, 3, 5), 2);
             // One completed day gives total_progress=1. It is a different day from the one
             // played, so the win being reported is not what counts here.
             data->UpdateDayStatus(Engine::DateTime(2024, 3, 1), DailyChallengeDayStatus::Completed);
             f.profile->SetDailyChallengeData(data);
             // The start time was never set and reads 0, so the length is the full 12.5 s, or
             // 12500f.
             f.GameEnd().Execute(Reason::Win);
         },
         {R"(Game_End | reason=Win | Daily_Challenge | Game_Screen | level_bank_id=31 game_length=12500f level=12 level_name="lvl_12" )"
          R"(layout_hash="h12" hard=True move_count=0 hammer_used=0 hand_used=0 shuffle_used=0 adtile_used=0 playon_used=0 )"
          R"(revive_used=0 attempt=2 stuck_count=0 moves_to_first_stuck=0 chip_to_first_stuck=0 screw_to_first_stuck=0 )"
          R"(chickenegg_to_first_stuck=0 chickeneggbrown_to_first_stuck=0 gems_to_first_stuck=0 sleeping_tile_to_first_stuck=0 )"
          R"(star_gems_to_first_stuck=0 heart_gems_to_first_stuck=0 alarm_count=0 moves_to_first_alarm=0 moves_to_10%_goal=0 )"
          R"(moves_to_25%_goal=0 moves_to_50%_goal=0 moves_to_90%_goal=0 last_hand="" Chapter_Set_Id=7 Chapter_Id=5 )"
          R"(goal_type="chip_gems" goal_chip=300 collected_score=0 goal_gems=4 collected_gems=0 total_progress=1 seed="240305")"},
         {}},
        {"game complete of listed level 12",
         [](Fixture& f) {
             f.ListLevel12();
             // The level number is part of the event name, and the event carries no argument, game
             // type, screen or payload.
             SendGameCompleteAnalyticsCommand(f.sender, f.profile, f.configuration).Execute({false});
         },
         {"GameComplete_12 | -=- | - | - | null"},
         {"GameComplete_12"}},
    };
    return cases;
}

// Every row: name, argument, game type, screen, payload keys in order with their kinds, and the
// attribution names.
TEST(LevelAnalyticsEventsTest, GameStartAndGameEndSendTheLevelsRecords) {
    for (const LevelEventCase& row : Cases()) {
        SCOPED_TRACE(row.what);
        // A new fixture per row, since the rows change the level, the mode and the lists and the
        // outlets collect whatever is sent.
        Fixture f;
        row.run(f);
        EXPECT_EQ(f.PlatformEvents(), row.platform);
        EXPECT_EQ(f.AttributionNames(), row.attribution);
    }
}

// A daily-challenge day without stored attempts is its first attempt.
TEST(LevelAnalyticsEventsTest, DailyChallengeAttemptIsOneWithoutStoredAttempts) {
    Fixture f;
    f.gameMode->SetValue(GameMode::DailyChallenge);
    // The daily challenge reports 1 when no attempts are stored. A journey level without attempts
    // reports 0, as a row of the table shows.
    f.GameEnd().Execute(Reason::Fail);
    ASSERT_EQ(f.outlets.platform.size(), 1u);
    const auto* attempt = f.outlets.platform[0].payload->Find("attempt");
    ASSERT_TRUE(attempt);
    EXPECT_EQ(*attempt, ::SolVendar::Analytics::PayloadValue(1));
}

// A game mode outside the two is a programming error: both raise before anything is sent.
TEST(LevelAnalyticsEventsTest, AnotherGameModeRaisesAndSendsNothing) {
    Fixture f;
    // With level 12 listed, a command that got past the mode check would also leave attribution
    // events, so the empty lists at the end cover both outlets.
    f.ListLevel12();
    f.gameMode->SetValue(static_cast<GameMode>(5));
    EXPECT_THROW(f.GameStart().Execute({LevelPlayStatus::New, "Lobby"}), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(f.GameEnd().Execute(Reason::Win), Engine::ArgumentOutOfRangeError);
    EXPECT_TRUE(f.outlets.platform.empty());
    EXPECT_TRUE(f.outlets.attribution.empty());
}

// A profile past the end of the order plays the order's last level, and so reports it.
TEST(LevelAnalyticsEventsTest, AnIndexPastTheOrderReportsTheLastLevel) {
    Fixture f;
    // The order has 12 entries, at indexes 0 to 11, so index 40 falls back to lvl_12. The level
    // number is still taken from the profile: 40 plus one is 41.
    f.profile->SetCurrentLevel(40);
    f.GameStart().Execute({LevelPlayStatus::New, "Lobby"});
    ASSERT_EQ(f.outlets.platform.size(), 1u);
    EXPECT_EQ(*f.outlets.platform[0].payload->Find("level_name"), ::SolVendar::Analytics::PayloadValue("lvl_12"));
    EXPECT_EQ(*f.outlets.platform[0].payload->Find("level"), ::SolVendar::Analytics::PayloadValue(41));
}

// The board's pepper bombs: totals 5 with 2 left report 5 and 3; a board without any reports no
// pepper keys.
struct GameEndPepperTest : Client::Runtime::Testing::GameFieldBoardTest {};

TEST_F(GameEndPepperTest, PepperBombsOfTheBoard) {
    struct PepperCase {
        const char* what;
        std::vector<std::string> cells;
        // Needs one entry for each cell, since the loop below reads it by position without
        // checking the length.
        std::vector<int> left; // the current bombs of the cells, in board order
        std::string expected;
    };
    // Cells with 3 and 2 bombs make 5, and one left in each makes 2, so 5 minus 2 were used. The
    // third cell never had any and shows that such cells add nothing.
    const PepperCase cases[] = {
        {"totals 5, 2 left", {"pos:0.0;pb:3", "pos:1.0;pb:2", "pos:2.0"}, {1, 1, 0}, "pepper_bombs_count=5 pepper_bombs_used=3"},
        {"no bombs", {"pos:0.0", "pos:1.0"}, {0, 0}, ""},
    };
    for (const PepperCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board for each case, so no bombs are carried over from the one before.
        GameFieldBoard fresh = NewBoard();
        Build(fresh, Level(c.cells));
        std::size_t i = 0;
        // Lowers the current bombs of each cell while the totals from the level stay as they were.
        for (const auto& [coordinates, cell] : fresh.fieldView->FieldCells()) cell->PepperBombsView()->Current()->SetValue(c.left[i++]);
        Fixture f;
        // Only the level, the field and the clock are given. The counters and trackers stay unset,
        // and the command must still send its event.
        SendGameEndAnalyticsEventCommand::Sources s;
        s.Level = f.Played();
        s.Field = fresh.fieldView;
        s.Now = [] { return 0.0f; };
        SendGameEndAnalyticsEventCommand(f.sender, std::move(s)).Execute(Reason::Win);
        ASSERT_EQ(f.outlets.platform.size(), 1u);
        const std::string payload = DescribePayload(f.outlets.platform[0].payload);
        // The pepper keys come last in the payload, so the rest of the text from the first of them
        // must match as a whole. Without any, the search finds nothing and an empty text is
        // compared.
        const std::size_t pepper = payload.find("pepper_");
        EXPECT_EQ(pepper == std::string::npos ? std::string() : payload.substr(pepper), c.expected);
    }
}

// The level-end trees' calls reach the typed commands under the same names, through the scene
// bindings the game field installs (Game_End on the frame's time).
struct LevelEndAnalyticsTest : Engine::Testing::EngineTest {};

TEST_F(LevelEndAnalyticsTest, ReasonsAndStatusesGoByName) {
    Fixture f;
    auto app = std::make_shared<Engine::DiContainer>();
    app->Bind<SendGenericAnalyticsEventCommand>().FromInstance(f.sender);
    // The game start is bound ready-made in the application. The game end is not, so it has to
    // come from what the scene installs.
    app->Bind<SendGameStartAnalyticsCommand>().FromInstance(std::make_shared<SendGameStartAnalyticsCommand>(f.GameStart()));
    app->Bind<PlayerProfile>().FromInstance(f.profile);
    app->Bind<LevelsConfiguration>().FromInstance(f.levels);
    app->Bind<LevelsOrderConfiguration>().FromInstance(f.order);
    // A child of the application container, so the scene's commands find the sender, the profile
    // and the levels through their parent.
    auto scene = std::make_shared<Engine::DiContainer>(app);
    LevelEndAnalytics::Bind(*scene, {});
    auto analytics = scene->Resolve<ILevelEndAnalytics>();
    EXPECT_EQ(scene->Resolve<ILevelEndAnalytics>(), analytics);
    analytics->SendGameEnd(LevelEndReason::Restart);
    analytics->SendGameEnd(LevelEndReason::Discontinue);
    // This status type is not the analytics one, although both have the same name. The full
    // qualification is needed because the plain name would find the analytics type in this
    // namespace.
    analytics->SendGameStart(::Client::Runtime::LevelPlayStatus::Continue, "Game_resume");
    std::vector<std::string> heads;
    for (const auto& event : f.outlets.platform)
        heads.push_back(event.name + " " + event.argumentType.value_or("-") + "=" + event.argumentValue.value_or("-"));
    // The calls must arrive in order, and each reason or status under the name it had in the
    // caller's own type.
    EXPECT_EQ(heads, (std::vector<std::string>{"Game_End reason=Restart", "Game_End reason=Discontinue", "Game_Start Game_Start_Type=Continue"}));
    // The game start was sent last, so its event is the one at the back.
    const auto* source = f.outlets.platform.back().payload->Find("source");
    ASSERT_TRUE(source);
    EXPECT_EQ(*source, ::SolVendar::Analytics::PayloadValue("Game_resume"));
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
