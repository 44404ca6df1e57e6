/*
 * Runs the global leaderboard update on small hand-written tables and compares both results: the
 * rows it returns for display and the table it leaves in the save. The two differ after a climb,
 * because the display also holds the player's previous row. A test sets the configuration, the
 * saved table, the player's level and last active time, and then calls Execute, which reads them
 * all. The saved level against the profile's decides whether the player climbs; the time since the
 * last activity decides whether the bots drift.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeagueWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;

// (name, rank, level); the player is "me".
struct Row {
    std::string name;
    int rank;
    int level;
};

// The global table of a player at level 9 who was active an hour ago; D = 0, start rank 5000,
// 2 rows wanted below the player, a drift of [10, 11) percent and one level.
struct GlobalTest : ::testing::Test, LeagueWorld {
    SeededRandom random{3};
    std::shared_ptr<LeaderboardSave> save = std::make_shared<LeaderboardSave>();
    std::shared_ptr<MovePlayerToGlobalLeaderboardPositionState> moved = std::make_shared<MovePlayerToGlobalLeaderboardPositionState>();
    // Members are initialised in the order they are declared, so save and moved must stay above
    // the command that receives them. The constructor body changes the configuration after this
    // line, which works because the command reads it on Execute.
    UpdateGlobalLeaderboardCommand command{profile, save, names, global, avatars, moved};

    GlobalTest() {
        global->DisplayedBotCountAroundPlayer = 0;
        global->StartPlayerPosition = 5000;
        global->MinBotsCountBelowPlayer = 2;
        global->MaxLevel = 3000;
        global->BotLevelSpread = 50;
        // The upper bounds are exclusive, so the draws can give just 10 percent and 1 level. That
        // is why the tests can expect exact levels whatever the random source yields.
        global->DailyUpdateBotsPercent = {10, 11};
        global->DailyUpdateBotsLevel = {1, 2};
        profile->SetCurrentLevel(9);
        // One hour is too short for the daily drift; the drift tests set two days instead.
        profile->SetLastActiveTime(clock->UtcNow() - TimeSpan::FromHours(1));
    }
    // Replaces the saved table. The row named "me" becomes the player's, so a table without that
    // name has no player.
    void Saved(const std::vector<Row>& rows) {
        GlobalRows table;
        for (const Row& row : rows)
            table.push_back(std::make_shared<GlobalLeaderboardPlayerModel>(row.name, "av0", row.rank, row.level, row.name == "me"));
        save->SetPlayersGlobal(table);
    }
    static std::map<std::string, std::pair<int, int>> ByName(const GlobalRows& rows) {
        std::map<std::string, std::pair<int, int>> found;
        // A climb puts two rows of the player in the displayed list. The first met keeps the name
        // and the second gets an apostrophe: "me" at 998 and "me'" at 1000. This relies on the
        // rows being sorted by rank, with the new row first.
        for (const auto& row : rows) found[row->Name + (row->IsMe && found.count(row->Name) ? "'" : "")] = {row->Position, row->Level};
        return found;
    }
    std::map<std::string, std::pair<int, int>> Table() const { return ByName(*save->PlayersGlobal()); }
};

TEST_F(GlobalTest, TheSameLevelActiveTodayGivesTheTableSortedAndUnchanged) {
    // Saved out of order on purpose of the check below: the ranks must come back rising, while the
    // names keep their ranks and levels.
    Saved({{"b", 999, 10}, {"t1", 1, 90}, {"me", 1000, 9}, {"t2", 2, 80}, {"t3", 3, 70}, {"c", 1001, 3}});
    const GlobalRows rows = command.Execute();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1]->Position, rows[i]->Position);
    EXPECT_EQ(Table(), ByName(rows));
    EXPECT_EQ(Table().at("me"), std::make_pair(1000, 9));
    EXPECT_FALSE(moved->Value());
}

// Rank 1000 at level 9 wins to 10: the two level-10 rows above are passed, the level-11 one
// is not; the list shows the previous row at 1000 and every other row from 1000 on one rank
// lower, the saved table keeps the true ranks.
TEST_F(GlobalTest, APlayerPassesTheRowsOfItsNewLevelAndTheListShowsTheMove) {
    Saved({{"t1", 1, 90}, {"t2", 2, 80}, {"t3", 3, 70}, {"a", 997, 11}, {"b", 998, 10}, {"c", 999, 10}, {"me", 1000, 9}, {"d", 1001, 3}});
    global->StartPlayerPosition = 998; // no row below is dropped
    profile->SetCurrentLevel(10);
    const GlobalRows rows = command.Execute();
    const auto table = Table();
    // The player takes 998 from b, and b and c each drop one rank, to 999 and 1000. The last of
    // them fills the rank the player left, so d at 1001 keeps its place in the save.
    EXPECT_EQ(table.at("a"), std::make_pair(997, 11));
    EXPECT_EQ(table.at("b"), std::make_pair(999, 10));
    EXPECT_EQ(table.at("c"), std::make_pair(1000, 10));
    EXPECT_EQ(table.at("me"), std::make_pair(998, 10));
    EXPECT_EQ(table.at("d"), std::make_pair(1001, 3));
    EXPECT_EQ(table.size(), 8u) << "no opponent is added with D 0";
    EXPECT_TRUE(moved->Value());

    const auto shown = ByName(rows);
    EXPECT_EQ(shown.at("me"), std::make_pair(998, 10));
    EXPECT_EQ(shown.at("me'"), std::make_pair(1000, 9)) << "the previous row";
    // The previous row occupies 1000 in the display, so c goes from 1000 to 1001 and d from 1001
    // to 1002. Row b at 999 lies above it and is not shifted.
    EXPECT_EQ(shown.at("c"), std::make_pair(1001, 10));
    EXPECT_EQ(shown.at("d"), std::make_pair(1002, 3));
    EXPECT_EQ(shown.at("b"), std::make_pair(999, 10));
    for (const auto& row : *save->PlayersGlobal()) EXPECT_FALSE(row->Position == 1000 && row->IsMe) << "no previous row saved";
}

// D = 2: exactly D + 3 rows above the player after passing add nothing; one fewer adds one
// opponent just above the fourth row, a level above it, with a free name.
TEST_F(GlobalTest, OpponentsFillTheRowsAboveThePlayer) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "D + 3 above" : "one fewer");
        // Four rows stand above the player here, and y makes it five, which is D + 3 for D = 2.
        // None has level 10 or less, so the climb to 10 passes nobody and the ranks stay put.
        std::vector<Row> rows = {{"t1", 1, 90}, {"t2", 2, 80}, {"t3", 3, 70}, {"x", 4000, 40}, {"me", 4990, 9}};
        if (full) rows.push_back({"y", 4100, 30});
        global->DisplayedBotCountAroundPlayer = 2;
        Saved(rows);
        profile->SetCurrentLevel(10);
        command.Execute();
        const GlobalRows& table = *save->PlayersGlobal();
        EXPECT_EQ(table.size(), rows.size() + (full ? 0 : 1));
        if (!full) {
            // The added opponent is recognised by its one-digit name, a form none of the saved
            // rows has.
            const auto added = std::find_if(table.begin(), table.end(), [](const auto& row) { return row->Name.size() == 1 && std::isdigit(static_cast<unsigned char>(row->Name[0])); });
            ASSERT_NE(added, table.end());
            // The fourth row, x, is at rank 4000 with level 40, so the new one lands at 4000 - 1 =
            // 3999 with level 40 + 1 = 41.
            EXPECT_EQ((*added)->Position, 3999);
            EXPECT_EQ((*added)->Level, 41) << "the fourth row's level + a draw in [1, 2)";
            EXPECT_FALSE((*added)->AvatarId.empty());
        }
    }
}

TEST_F(GlobalTest, TheDailyDriftMovesRowsNearThePlayer) {
    struct Case {
        const char* name;
        int below;
        std::map<std::string, std::pair<int, int>> expected;
    };
    // One row on either side of the player drifts, the nearest: up goes from 30 to 31 and low
    // gains one as well. From 5 it reaches 6 and stays below; from 19 it reaches 20, equal to the
    // player, and an equal level is enough to pass, so the two swap ranks 500 and 501.
    const std::vector<Case> cases = {
        {"one row below and one above gain a level", 5, {{"up", {499, 31}}, {"me", {500, 20}}, {"low", {501, 6}}, {"far", {502, 4}}}},
        {"a row that reaches the player passes it", 19, {{"up", {499, 31}}, {"low", {500, 20}}, {"me", {501, 20}}, {"far", {502, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global->DisplayedBotCountAroundPlayer = 10;
        // The profile's level equals the saved one, so no climb takes place and any change of rank
        // comes from the drift.
        profile->SetCurrentLevel(20);
        profile->SetLastActiveTime(clock->UtcNow() - TimeSpan::FromDays(2));
        Saved({{"t1", 1, 100}, {"t2", 2, 100}, {"t3", 3, 100}, {"top", 498, 40}, {"up", 499, 30}, {"me", 500, 20}, {"low", 501, c.below},
               {"far", 502, 4}});
        command.Execute();
        const auto table = Table();
        for (const auto& [name, expected] : c.expected) EXPECT_EQ(table.at(name), expected) << name;
        EXPECT_EQ(table.at("top"), std::make_pair(498, 40));
    }
}

TEST_F(GlobalTest, ShortDriftBoundsGiveNoDrift) {
    global->DisplayedBotCountAroundPlayer = 10;
    // A range needs two bounds. With one, the drift is skipped and logged once; otherwise low
    // would go from 8 to 9, the player's level, and pass.
    global->DailyUpdateBotsLevel = {1};
    profile->SetLastActiveTime(clock->UtcNow() - TimeSpan::FromDays(2));
    Saved({{"t1", 1, 100}, {"t2", 2, 100}, {"t3", 3, 100}, {"me", 500, 9}, {"low", 501, 8}});
    command.Execute();
    EXPECT_EQ(Table().at("low"), std::make_pair(501, 8));
    EXPECT_TRUE(Lines("no daily drift") == 1);
}

// Without the player's row a new table is made and saved first.
TEST_F(GlobalTest, NoPlayersRowMakesANewTable) {
    // Nothing has been saved at this point, which is what sends Execute down the path that makes a
    // table.
    global->DisplayedBotCountAroundPlayer = 5;
    global->MinBotsCountBelowPlayer = 3;
    const GlobalRows rows = command.Execute();
    const GlobalRows& table = *save->PlayersGlobal();
    ASSERT_EQ(table.size(), 14u) << "3 + 3 below + the player + 2 x 5 - 3 above";
    const auto me = std::find_if(table.begin(), table.end(), [](const auto& row) { return row->IsMe; });
    ASSERT_NE(me, table.end());
    // The start rank is where the table ends: three rows below the player fill 4998 to 5000, so
    // the player gets 5000 - 3 = 4997. The seven above take 4990 to 4996.
    EXPECT_EQ((*me)->Position, 4997);
    EXPECT_EQ((*me)->Level, 9);
    EXPECT_EQ((*me)->Name, "Player 1");
    std::vector<int> ranks;
    for (const auto& row : table) ranks.push_back(row->Position);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4990, 4991, 4992, 4993, 4994, 4995, 4996, 4997, 4998, 4999, 5000}));
    for (int i = 0; i < 3; ++i) {
        // The top three are drawn close to MaxLevel, which is 3000, and sorted so that a better
        // rank never has a lower level.
        EXPECT_GE(table[static_cast<std::size_t>(i)]->Level, 2995);
        EXPECT_LE(table[static_cast<std::size_t>(i)]->Level, 3000);
        if (i > 0) { EXPECT_GE(table[static_cast<std::size_t>(i - 1)]->Level, table[static_cast<std::size_t>(i)]->Level); }
    }
    for (std::size_t i = 3; i < 10; ++i) {
        EXPECT_GE(table[i]->Level, 1);
        // The bound is the player's level plus the spread, 9 + 50 = 59, and is exclusive. Below, 9
        // - 50 would be negative, but no level under 1 is given.
        EXPECT_LT(table[i]->Level, 59);
        if (i > 3) { EXPECT_GE(table[i - 1]->Level, table[i]->Level) << "the lowest level nearest the player"; }
    }
    for (std::size_t i = 11; i < 14; ++i) EXPECT_EQ(table[i]->Level, 0);
    // A new table involves no climb, so the display has no extra previous row and the sizes agree.
    EXPECT_EQ(rows.size(), table.size());
}

} // namespace
} // namespace Client::Runtime::Testing
