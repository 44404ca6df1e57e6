/*
 * Runs the race standings tree over a prepared stage and reads back what its rows, marks and timer
 * show. A racer's level is the stage's start level plus its progress; the player's gets the won
 * level on top, for display and ranking only. Tests set the stage up with Join, overwrite its
 * data, then tick the tree to its end with Run, whose callback sees the first tick before the
 * clock moves. Every run must end in success, even when nothing is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RaceLeaderboardLook.h"
#include "tests/game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RaceLeaderboardWorld.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// Bot names are read from the running stage, so expected orders are written as short tokens and
// turned into names here.
struct RaceLeaderboardTest : RaceLeaderboardWorld {
    // "P" for the player, "B<i>" for the i-th bot in key order, as the rows should show them.
    std::vector<std::string> NamesOf(const std::vector<std::string>& racers) {
        std::vector<std::string> names;
        for (const std::string& racer : racers) names.push_back(racer == "P" ? "Bo" : BotName(std::stoul(racer.substr(1))));
        return names;
    }
};

TEST_F(RaceLeaderboardTest, NothingIsShownWithoutARunningStage) {
    struct Case {
        const char* name;
        bool join;
        bool eventStarted, stageStarted, stageFinished;
    };
    const std::vector<Case> cases{
        {"not joined", false, false, false, false},
        {"event not started", true, false, true, false},
        {"stage not started", true, true, false, false},
        {"stage finished", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that has not joined must come first: the stage joined by the second case stays
        // for the rest, which only overwrite the three flags.
        if (c.join && !Race().CurrentRaceStage) Join(10, {1, 1});
        if (c.join) {
            Race().EventStarted = c.eventStarted;
            Race().StageStarted = c.stageStarted;
            Race().StageFinished = c.stageFinished;
        }
        EXPECT_EQ(Run(), NodeStatus::Success);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Names(), std::vector<std::string>(5, ""));
        EXPECT_TRUE(played.empty());
    }
}

TEST_F(RaceLeaderboardTest, RacersRankByProgressWithTheWonLevelCountedAndTheLeaderLast) {
    struct Case {
        const char* name;
        std::vector<int> progress; // the player's, then the bots'
        std::vector<std::string> order;
        std::vector<std::string> levels; // the player's already counted up
        std::vector<bool> first;
    };
    // The stage starts at level 10. In the first case the player's 2 steps and the won level make
    // 13, as do B0's 3 steps; on equal levels the player comes after the bot, while equal bots
    // keep key order, as B1, B2 and B3 do at 10. The mark sits on the fifth row in every case.
    const std::vector<Case> cases{
        {"an opponent one ahead: the won level draws level, the opponent stays first",
         {2, 3, 0, 0, 0},
         {"B1", "B2", "B3", "B0", "P"},
         {"10", "10", "10", "13", "13"},
         {false, false, false, false, true}},
        {"level with an opponent: the won level puts the player ahead",
         {2, 0, 2, 1, 0},
         {"B0", "B3", "B2", "B1", "P"},
         {"10", "10", "11", "12", "13"},
         {false, false, false, false, true}},
        {"an opponent two ahead leads",
         {2, 4, 1, 0, 0},
         {"B2", "B3", "B1", "P", "B0"},
         {"10", "10", "11", "13", "14"},
         {false, false, false, false, true}},
    };
    Join(10, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(c.progress);
        played.clear();

        EXPECT_EQ(Run(), NodeStatus::Success);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Names(), NamesOf(c.order));
        EXPECT_EQ(Levels(), c.levels);
        EXPECT_EQ(Firsts(), c.first);
        EXPECT_EQ(Player().CurrentRacePosition, c.progress[0]) << "nothing is written";
    }
}

TEST_F(RaceLeaderboardTest, ThePlayersRowShowsTheRecordedLevelThenCountsTheWonOneUp) {
    Join(40, {2, 5, 0, 0, 0});
    const int level = profile->CurrentLevel();
    const NodeStatus status = Run([this](NodeStatus first) {
        EXPECT_EQ(first, NodeStatus::Running) << "the show effect runs";
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Levels(), (std::vector<std::string>{"40", "40", "40", "42", "45"}));
        EXPECT_TRUE(played.empty());
    });

    EXPECT_EQ(status, NodeStatus::Success);
    // The effect notes the row's text as it is played, so 42, from 40 + 2, shows that the text
    // turns to 43 only after the effect has started.
    EXPECT_EQ(played, (std::vector<std::string>{"up 3 42"}));
    EXPECT_EQ(Level(3), "43");
    EXPECT_EQ(Player().CurrentRacePosition, 2);
    EXPECT_EQ(profile->CurrentLevel(), level);
}

TEST_F(RaceLeaderboardTest, RowsShowNamesAsTypedAndEachRacersAvatar) {
    avatars->Avatars[1].AvatarSprite = Look::Shapes::Star();
    avatars->Avatars[2].AvatarSprite = Look::Shapes::Heart();
    profile->SetPlayerName("<b>Bo</b> {0}");
    // Nine steps put the player in row 4, leaving rows 0 to 3 to the bots.
    Join(10, {9, 0, 0, 0, 0});
    for (const auto& [key, racer] : Current().Racers)
        if (!racer->IsPlayer) racer->BotSaveModel->AvatarId = key == 1 ? "av2" : "missing";

    ASSERT_EQ(Run(), NodeStatus::Success);
    EXPECT_EQ(Row(4).SetName()->m_text->ShownText(), "<b>Bo</b> {0}");
    EXPECT_EQ(Row(4).SetAvatar()->m_image->GetSprite(), Look::Shapes::Star());
    // Counting hearts avoids relying on the bot's row: one bot has an avatar that exists, so
    // exactly one row shows it and the other three must show none.
    int withHeart = 0;
    for (std::size_t row = 0; row < 4; ++row) {
        const auto& sprite = Row(row).SetAvatar()->m_image->GetSprite();
        EXPECT_TRUE(sprite == nullptr || sprite == Look::Shapes::Heart()) << "an avatar id without an avatar shows none";
        withHeart += sprite == Look::Shapes::Heart();
    }
    EXPECT_EQ(withHeart, 1);
}

TEST_F(RaceLeaderboardTest, TheTimerCountsToTheStagesEndOrTheEventsWhenThatComesFirst) {
    struct Case {
        const char* name;
        int eventLeft;    // s
        int configured;   // the stage in force's StageDuration, s
        int stored;       // the running stage's StageDuration, s
        const char* text; // started 600 s ago
    };
    // Started 600 s ago, a configured 3600 s has 3000 s left. If that reaches the event's end, the
    // event's end is shown: 1800 s gives 00:30:00, and the exact tie at 3000 s gives 00:50:00. If
    // it falls short, the stored duration counts: 2000 - 600 = 1400 s is 00:23:20, although the
    // configured 1000 s would leave 400.
    const std::vector<Case> cases{
        {"the stage ends first", 7200, 3600, 3600, "00:50:00"},
        {"the event ends before the configured stage would", 1800, 3600, 3600, "00:30:00"},
        {"the configured length decides, not the stored one", 3000, 3600, 2000, "00:50:00"},
        {"a configured stage that fits keeps the stored end", 3000, 1000, 2000, "00:23:20"},
    };
    Join(10, {0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configuration.FtueStage->StageDuration = c.configured;
        Configure();
        provider->SaveActiveConfiguration(); // the running stage's snapshot
        const Engine::DateTime now = RaceWorld::clock->UtcNow();
        Race().EventStartTime = now - Engine::TimeSpan::FromSeconds(configuration.Duration - c.eventLeft);
        Current().StartTime = now - Engine::TimeSpan::FromSeconds(600);
        Current().StageDuration = c.stored;
        EXPECT_EQ(Run([&](NodeStatus) { EXPECT_EQ(TimerText(), c.text); }), NodeStatus::Success);
    }
}

// Live operations not ready: the provider refuses to answer.
TEST_F(RaceLeaderboardTest, WithoutARaceConfigurationTheTimerCountsToTheStagesEndLogged) {
    Join(10, {0});
    const Engine::DateTime now = RaceWorld::clock->UtcNow();
    // The event has 60 s left, yet 3600 - 600 = 3000 s must be shown: without a configuration the
    // event's end plays no part.
    Race().EventStartTime = now - Engine::TimeSpan::FromSeconds(configuration.Duration - 60);
    Current().StartTime = now - Engine::TimeSpan::FromSeconds(600);
    Current().StageDuration = 3600;
    ready->SetValue(false);

    EXPECT_EQ(Run([&](NodeStatus) { EXPECT_EQ(TimerText(), "00:50:00"); }), NodeStatus::Success);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Race standings: no race configuration"));
}

TEST_F(RaceLeaderboardTest, AStageOfMoreRacersThanRowsShowsNothingLogged) {
    // Five bots and the player make six racers, one more than there are rows.
    configuration.FtueStage->BotsNumber = 5;
    Configure();
    Join(10, {3, 1});

    ASSERT_EQ(Current().Racers.size(), 6u);
    EXPECT_EQ(Run(), NodeStatus::Success);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Levels(), std::vector<std::string>(5, ""));
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Race standings: 6 racers for 5 rows; not shown"));
}

// A stage starts with at least five racers; a saved stage may hold fewer.
TEST_F(RaceLeaderboardTest, AStageOfFewerRacersThanRowsFillsTheFirstRowsAndMarksNoLeader) {
    Join(10, {0, 1});
    Current().Racers.Remove(3);
    Current().Racers.Remove(4);

    ASSERT_EQ(Current().Racers.size(), 3u);
    EXPECT_EQ(Run(), NodeStatus::Success);
    EXPECT_TRUE(Shown());
    // The player has 10 + 0 + 1 = 11, level with B0's 10 + 1, and so comes last of the three. Rows
    // fill from the first, which puts the leader in the third row; the mark belongs to the fifth,
    // so nobody gets it.
    EXPECT_EQ(Names(), (std::vector<std::string>{BotName(1), BotName(0), "Bo", "", ""}));
    EXPECT_EQ(Levels(), (std::vector<std::string>{"10", "11", "11", "", ""}));
    EXPECT_EQ(Firsts(), std::vector<bool>(5, false));
}

} // namespace
} // namespace Client::Runtime::Testing
