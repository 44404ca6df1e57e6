/*
 * Checks the score of a running league in its two steps. A win adds to the profile's score and
 * place and leaves the table alone; a later update brings that score into the table, ranks the
 * rows again and returns the list to show, with the size of the move. The tests of the first step
 * share a pinned league, a start date they can shift and a record of analytics events, while the
 * test of the second builds a new world for each case. A table holds its lowest score first, but
 * Position 1 is the highest score.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Leaderboard/League/AddLeaderboardLeagueScoreCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/UpdateLeagueLeaderboardCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeagueWorld.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;

// The running league "bronze" of a week, pinned, started `startedAgo` before now; the
// table is bots of 3, 5, 5, 8 with the player between 3 and 5.
struct LeagueScoreTest : ::testing::Test, LeagueWorld {
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<LeaderboardSave> save = std::make_shared<LeaderboardSave>(Table({{3, false}, {2, true}, {5, false}, {5, false}, {8, false}}));
    // The table is passed as a callable that returns the `save` member when it is called.
    // `outlets`, `sender` and `save` are declared above because members are built in that order
    // and the command's arguments use them.
    AddLeaderboardLeagueScoreCommand command{profile, [this] { return save; }, leagues,
                                             std::make_shared<Analytics::SendEventProgressAnalyticsEventCommand>(sender, profile)};

    LeagueScoreTest() {
        leagues->SaveLeagueConfiguration(Bronze());
        Start(TimeSpan::FromDays(1));
        profile->SetLeagueScore(2);
    }
    // Shifts the start date back and leaves the clock alone, so a larger `ago` means a league
    // nearer to its end or past it.
    void Start(TimeSpan ago) { profile->SetLeagueStartDate(clock->UtcNow() - ago); }
    // Hands over the recorded events and clears the record, so the next call returns just what
    // came later.
    std::vector<std::string> Events() {
        std::vector<std::string> lines;
        for (const auto& event : outlets.platform) lines.push_back(Analytics::Testing::DescribeEvent(event));
        outlets.platform.clear();
        return lines;
    }
};

TEST_F(LeagueScoreTest, AWinAddsOnlyBeforeTheLeaguesEnd) {
    struct Case {
        const char* name;
        TimeSpan ago;
        int score;
    };
    const TimeSpan week = TimeSpan::FromDays(7);
    // The end itself counts as over: one second before it the win makes 2 + 3 = 5, while at
    // exactly seven days the score stays 2.
    for (const Case c : {Case{"a second before the end", week - TimeSpan::FromSeconds(1), 5}, Case{"at the end", week, 2},
                         Case{"after it", week + TimeSpan::FromSeconds(1), 2}}) {
        SCOPED_TRACE(c.name);
        profile->SetLeagueScore(2);
        // Differs from the place 2 that the win gives, so an untouched place can be told from a
        // new one.
        profile->SetLastLeaguePlayerPosition(4);
        Start(c.ago);
        command.Execute({3, 1});
        EXPECT_EQ(profile->LeagueScore(), c.score);
        // With 5 points only the bot of 8 is ahead, as the two bots of 5 rank below the player.
        EXPECT_EQ(profile->LastLeaguePlayerPosition(), c.score == 5 ? 2 : 4) << "a tie ranks the player above the bots";
    }
    EXPECT_EQ(save->PlayersLeague()[1]->Score, 2) << "the table is not changed";
}

TEST_F(LeagueScoreTest, WithoutAPinnedLeagueNothingIsAddedAndNothingIsAnError) {
    leagues->DeleteLeagueConfiguration();
    command.Execute({3, 1});
    EXPECT_EQ(profile->LeagueScore(), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LeagueScoreTest, TheProgressEventCarriesTheMultiplierEmptyAtOneAndOnlyWhileLeaguesAreUnlocked) {
    // A win while leagues are locked still adds its points, 2 + 3 = 5, and only its event is held
    // back. That is why the first event below reports 5 + 3 = 8.
    command.Execute({3, 1});
    EXPECT_TRUE(Events().empty()) << "leagues locked";
    profile->LeagueUnlocked = true;
    command.Execute({3, 1});
    // The points are added as given and not multiplied again: 8 + 4 = 12.
    command.AddLeaderboardLeagueScore(4, 2);
    Start(TimeSpan::FromDays(8));
    command.Execute({6, 2});
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(events[0].find("multiplier=\"\""), std::string::npos) << events[0];
    EXPECT_NE(events[1].find("multiplier=2"), std::string::npos) << events[1];
    EXPECT_NE(events[0].find("Event_Progress"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("bronze"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("Win_Screen"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("type=\"Leagues\""), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("progress=8"), std::string::npos) << events[0];
    EXPECT_NE(events[2].find("progress=12"), std::string::npos) << "sent after the end with the score unchanged: " << events[2];
}

// Ten rows; `scores` lowest first with the player's previous score at `player`; the
// profile's score is `now`.
struct StandingsCase {
    const char* name;
    std::vector<int> scores;
    // An index into `scores`, from 0, and not a place: with ten rows, index 7 is place 10 - 7 = 3.
    int player;
    int now;
    // Ten, or eleven when a move adds the old-place row.
    std::size_t rows;
    std::vector<std::pair<int, int>> shownPlayers; // (position, score) of the player's rows shown
    int truePlace;                                 // the player's place in the table
    // The old place less the place shown in the list, so a move up is above zero.
    int moved;
};

TEST(LeagueStandings, TheListShowsTheMoveAndTheTableKeepsTheTruePlaces) {
    // Moving up, 9 points pass the bots of 7 and 8, so place 5 becomes 3; the old-place row is
    // pushed from 5 to 6 by the player's row above it, and the move is 5 - 3 = 2. Moving down, 10,
    // 11, 12 and 13 are ahead of 9, so the true place is 5; the old-place row at 3 pushes the
    // shown row to 6, and the move is 3 - 6 = -3.
    const std::vector<StandingsCase> cases = {
        {"unchanged", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 6, 10, {{5, 6}}, 5, 0},
        // The old-place row at 6 with the old score.
        {"up from 5 to 3", {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, 5, 9, 11, {{3, 9}, {6, 6}}, 3, 2},
        // Two bots overtook: the old-place row at 3, the player shown at 6.
        {"down from 3 to 5", {1, 2, 3, 4, 5, 12, 13, 9, 10, 11}, 7, 9, 11, {{3, 9}, {6, 9}}, 5, -3},
    };
    for (const StandingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The update changes both the profile and the table, so no case may start from the state
        // of the last.
        LeagueWorld world;
        std::vector<std::pair<int, bool>> rows;
        for (std::size_t i = 0; i < c.scores.size(); ++i) rows.emplace_back(c.scores[i], static_cast<int>(i) == c.player);
        auto save = std::make_shared<LeaderboardSave>(Table(rows));
        world.profile->SetLeagueScore(c.now);
        UpdateLeagueLeaderboardCommand command;
        command.m_playerProfile = world.profile;
        command.m_leaderboardSave = save;
        const LeagueStandingsUpdate update = command.Execute();

        ASSERT_EQ(update.Rows.size(), c.rows);
        EXPECT_EQ(update.Moved, c.moved);
        std::vector<std::pair<int, int>> players;
        for (std::size_t i = 0; i < update.Rows.size(); ++i) {
            const auto& row = *update.Rows[i];
            EXPECT_EQ(row.Position, static_cast<int>(i) + 1) << "position 1 first";
            if (row.IsMe) players.emplace_back(row.Position, row.Score);
        }
        EXPECT_EQ(players, c.shownPlayers);

        const LeagueRows& table = save->PlayersLeague();
        ASSERT_EQ(table.size(), 10u) << "the old-place row stays out of the table";
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Index 0 holds the lowest score and so place 10; index 9 holds place 1.
            EXPECT_EQ(table[i]->Position, static_cast<int>(10 - i)) << "true places, lowest first";
            if (i + 1 < table.size()) { EXPECT_LE(table[i]->Score, table[i + 1]->Score); }
        }
        const auto me = LeagueStandings::Player(table);
        EXPECT_EQ(me->Position, c.truePlace);
        // The update copies the profile's score into the player's row, which adding a win does not
        // do.
        EXPECT_EQ(me->Score, c.now);
        EXPECT_EQ(world.profile->LastLeaguePlayerPosition(), c.truePlace);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
