#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueListLayout.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"

namespace Client::Runtime {
namespace {

// Rows as the standings update returns them, position 1 first: `size` rows, the player at
// `player`; with `old` set, an old-place row at that Position, every row from it one lower.
LeagueRows Rows(int size, int player, int old = 0) {
    LeagueRows rows;
    int position = 1;
    for (int place = 1; place <= size; ++place) {
        if (old && position == old)
            rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(position++, 0, true, nullptr));
        rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(position++, 0, place == player, nullptr));
    }
    return rows;
}

std::vector<int> Positions(const LeagueRows& rows) {
    std::vector<int> positions;
    for (const auto& row : rows)
        positions.push_back(row->Position);
    return positions;
}

std::vector<int> Range(int from, int to, std::vector<int> before = {}) {
    for (int p = from; p <= to; ++p)
        before.push_back(p);
    return before;
}

LeagueLeaderboardConfiguration League(const std::string& id) {
    LeagueLeaderboardConfiguration league;
    league.LeagueId = id;
    league.LeagueSize = 30;
    league.LeagueTopPlaces = 5;
    league.LeagueBottomPlaces = 5;
    return league;
}

struct LayoutTest : ::testing::Test {
    LeaguesSetConfiguration set;
    LayoutTest() { set.Leagues = {League("low"), League("mid"), League("high")}; }
    LeagueListLayout Make(const LeagueRows& rows, int moved, const std::string& id = "mid") {
        const auto league = League(id);
        return LeagueListLayout::Make(rows, moved, 3, 3, &league, &set, id);
    }
};

// The window around the player with A = B = 3, the first three apart, a move's rows between.
TEST_F(LayoutTest, TheListIsTheWindowAroundThePlayerAndTheOldPlace) {
    struct Case {
        const char* name;
        LeagueRows rows;
        int moved;
        std::vector<int> listed;
        int start, target;
    };
    const std::vector<Case> cases{
        {"no move at 12", Rows(30, 12), 0, Range(9, 15, {1, 2, 3}), 12, 12},
        // The player at 8, the old-place row at 13.
        {"a move from 12 up to 8", Rows(30, 8, 13), 4, Range(5, 16, {1, 2, 3}), 13, 8},
        {"at 3: no separate top rows", Rows(30, 3), 0, Range(1, 6), 3, 3},
        {"at 2: from 1", Rows(30, 2), 0, Range(1, 5), 2, 2},
        // The player at 20, the old-place row at 17 (moved down from 17).
        {"a move down from 17 to 19", Rows(30, 19, 17), -2, Range(14, 23, {1, 2, 3}), 17, 20},
        {"the last place", Rows(30, 30), 0, Range(27, 30, {1, 2, 3}), 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeagueListLayout layout = Make(c.rows, c.moved);
        EXPECT_EQ(Positions(layout.orderedLeaderboard), c.listed);
        EXPECT_EQ(layout.start, c.start);
        EXPECT_EQ(layout.target, c.target);
    }
}

TEST_F(LayoutTest, TheTopPanelLeavesOutTheOldPlaceRow) {
    // From 3 up to 1: the player at 1, the old-place row at 4.
    const LeagueListLayout moved = Make(Rows(30, 1, 4), 3);
    EXPECT_EQ(Positions(moved.top3Leaderboard), (std::vector<int>{1, 2, 3}));
    // From 2 up to 1: the old-place row at 3 is not a top row.
    const LeagueListLayout second = Make(Rows(30, 1, 3), 1);
    EXPECT_EQ(Positions(second.top3Leaderboard), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Positions(Make(Rows(2, 1), 0).top3Leaderboard), (std::vector<int>{1, 2})) << "a table under three rows";
}

// Size 30, top 5, bottom 5: separators after 5 and 25, moved by the old-place row.
TEST_F(LayoutTest, TheSeparatorsFollowTheirPlacesShiftedByAMove) {
    struct Case {
        const char* name;
        LeagueRows rows;
        int moved;
        int promotion, demotion;
    };
    for (const Case& c :
         {Case{"no move", Rows(30, 12), 0, 5, 25}, Case{"12 up to 4", Rows(30, 4, 13), 9, 5, 24},
          Case{"3 up to 2", Rows(30, 2, 4), 2, 6, 26}, Case{"12 down to 27", Rows(30, 27, 12), -15, 5, 26},
          Case{"from the demotion zone", Rows(30, 12, 27), 15, 5, 25}}) {
        SCOPED_TRACE(c.name);
        const LeagueListLayout layout = Make(c.rows, c.moved);
        EXPECT_EQ(layout.positionToMoveToNextLeague, c.promotion);
        EXPECT_EQ(layout.positionToRelegationFromLeague, c.demotion);
    }
}

// Never a demotion separator in the set's first league, nor a promotion one in its last; none
// at all when the league is not in the set (or no set is known).
TEST_F(LayoutTest, TheSeparatorsOfTheSetsEndsAndOfAnUnknownLeague) {
    struct Case {
        const char* id;
        bool promotion, demotion;
    };
    for (const Case c : {Case{"low", true, false}, Case{"mid", true, true}, Case{"high", false, true},
                         Case{"elsewhere", false, false}}) {
        SCOPED_TRACE(c.id);
        const LeagueListLayout layout = Make(Rows(30, 12), 0, c.id);
        EXPECT_EQ(layout.PromotionSeparatorAfter(5), c.promotion);
        EXPECT_EQ(layout.DemotionSeparatorAfter(25), c.demotion);
        EXPECT_FALSE(layout.PromotionSeparatorAfter(6));
    }
    const auto league = League("mid");
    const LeagueListLayout noSet = LeagueListLayout::Make(Rows(30, 12), 0, 3, 3, &league, nullptr, "mid");
    EXPECT_EQ(noSet.leagueIndex, -1);
    EXPECT_FALSE(noSet.PromotionSeparatorAfter(5) || noSet.DemotionSeparatorAfter(25));
}

TEST_F(LayoutTest, ATableWithoutThePlayerShowsItsTop) {
    const LeagueListLayout layout = Make(Rows(30, 0), 0);
    EXPECT_EQ(Positions(layout.orderedLeaderboard), Range(1, 9));
}

} // namespace
} // namespace Client::Runtime
