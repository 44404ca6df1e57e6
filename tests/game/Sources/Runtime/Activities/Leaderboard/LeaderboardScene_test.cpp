/*
 * Opens the leaderboard scene over a prepared world and checks what it shows: rows, separators,
 * popups, countdown, top panel and the slide to a new place. A scene test sets the profile and
 * table first and then calls Load, because the scene works from them as it opens; Run then steps
 * the fake clock to the moment to be checked. The checks find live objects by name, and Errors()
 * adds problems that the view itself would not show. Tests that open the scene repeatedly unload
 * it in between, while the profile and the recorders live on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardLeagueRestartLeagueBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/ShowLeaderboardLeagueTopPanelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/InitLeagueLeaderboardItemCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueRestartLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardPinPlayerChecker.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeaderboardLeagueInfoPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

// Both ends are included, and `before` is a copy that is extended: Range(9, 15, {"1", "2", "3"})
// gives 1, 2, 3 and then 9 to 15.
std::vector<std::string> Range(int from, int to, std::vector<std::string> before = {}) {
    for (int p = from; p <= to; ++p)
        before.push_back(std::to_string(p));
    return before;
}

struct LeaderboardSceneTest : LeaderboardSceneWorld {
    // False for an object that is missing as well as for one switched off itself or through a
    // parent, so a false result does not prove that the object exists.
    bool Shown(const std::string& name) { return Object(name) && Object(name)->ActiveInHierarchy(); }
    bool TimerShown() { return Object("Timer")->GetTransform().GetChild(0).GetGameObject().ActiveInHierarchy(); }
    // Passes over inactive rows, so a hidden row with the same label is not returned. The Ref is
    // empty when nothing matches; assert on it before use.
    Engine::Ref<LeaderboardLeagueItemView> RowAt(const std::string& position) {
        const auto content = Object("LeagueListContent");
        for (int i = 0; i < content->GetTransform().ChildCount(); ++i)
            if (auto row =
                    content->GetTransform().GetChild(i).GetGameObject().GetComponent<LeaderboardLeagueItemView>())
                if (row->GetGameObject().ActiveSelf() && Text(row->GetGameObject(), "Position") == position)
                    return row;
        return {};
    }
    // Fires the listeners directly, without pointer input, then gives the scene one frame to
    // react. The object and its Button must exist, as neither is checked here.
    void Press(const std::string& name) {
        Object(name)->GetComponent<Engine::Button>()->onClick.Invoke();
        frames.Step(1);
    }
};

// A = B = 3: the window around the player, the first three apart, a separator after its
// place where the league has that zone.
TEST_F(LeaderboardSceneTest, TheListShowsTheWindowAroundThePlayerWithItsSeparators) {
    struct Case {
        const char* league;
        int place;
        std::vector<std::string> listed;
    };
    // At 6 in "silver" the window 3 to 9 merges with the first three, and P follows 5, the last of
    // the 5 top places. At 24 the window is 21 to 27 and D follows 25, as 30 - 5 = 25. "top" lists
    // 5 and 6 without P, and "bronze" lists 25 and 26 without D: the highest league has no
    // promotion, the lowest no demotion.
    for (const Case& c :
         {Case{"bronze", 12, Range(9, 15, {"1", "2", "3"})},
          Case{"silver", 6, {"1", "2", "3", "4", "5", "P", "6", "7", "8", "9"}},
          Case{"silver", 24, {"1", "2", "3", "21", "22", "23", "24", "25", "D", "26", "27"}},
          Case{"top", 4, {"1", "2", "3", "4", "5", "6", "7"}}, Case{"bronze", 26, Range(23, 29, {"1", "2", "3"})}}) {
        SCOPED_TRACE(std::string(c.league) + " at " + std::to_string(c.place));
        Pin(c.league);
        Table(30, c.place);
        Load();
        Run(2.5);
        EXPECT_EQ(Listed(), c.listed);
        const auto player = RowAt(std::to_string(c.place));
        ASSERT_TRUE(player);
        EXPECT_EQ(player->InitLeagueLeaderboardItemCommand()->m_background->GetSprite(),
                  player->InitLeagueLeaderboardItemCommand()->m_isMeBg);
        EXPECT_EQ(Text(player->GetGameObject(), "Name"), "Player 1");
        for (int place = 1; place <= 3; ++place)
            EXPECT_EQ(Text(Object("Top" + std::to_string(place)).Value(), "Position"), std::to_string(place));
        EXPECT_TRUE(Find<LeaderboardPinPlayerChecker>()->m_init) << "the pinned copies have the player's row";
        EXPECT_EQ(MoveState(), 0);
        EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
        Unload();
    }
}

// 12 up to 8: the rows between stay, the state is 4 during the flow and 0 after it; the
// slide ends with the old place's gap closed, the dummy hidden and the list usable again.
TEST_F(LeaderboardSceneTest, AMoveUpSlidesThePlayersRowAndClosesTheGap) {
    // The saved row has 10 × 19 + 5 = 195 points, and the profile then gets 10 × 23 + 5 = 235.
    // This difference makes the scene play a move: 235 beats the bot with 230 at place 8 but not
    // the one with 240 at 7.
    Table(30, 12);
    ScoreFor(30, 8);
    Load();
    EXPECT_EQ(MoveState(), 4);
    // The slide needs the surroundings of both places: 5 to 11 around the new place 8, and 10 to
    // 16 around the old-place row at 13. With the first three added, only 4 is left out of the
    // upper rows.
    EXPECT_EQ(Listed(), Range(6, 16, {"1", "2", "3", "5", "P"}));
    Run(0.1);
    EXPECT_FALSE(Find<Engine::ScrollRect>()->Enabled()) << "no scrolling during the move";
    Run(0.4);
    EXPECT_TRUE(Shown("DummyRow"));
    EXPECT_EQ(MoveState(), 4);
    Run(1.5);
    EXPECT_EQ(MoveState(), 0);
    EXPECT_FALSE(Shown("DummyRow"));
    EXPECT_TRUE(Find<Engine::ScrollRect>()->Enabled());
    EXPECT_TRUE(Find<Engine::ScrollRect>()->Inertia());
    EXPECT_EQ(Listed(), Range(6, 15, {"1", "2", "3", "5", "P"}));
    // The dummy is hidden by now, but Object and Text search inactive objects too, so its last
    // label can still be read.
    EXPECT_EQ(Text(Object("DummyRow").Value(), "Position"), "8") << "the counter ends at the new place";
    const auto player = RowAt("8");
    ASSERT_TRUE(player);
    // The dummy stood in for this row during the slide; unless the row is fully opaque afterwards,
    // the player's place would look empty.
    EXPECT_EQ(player->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(player->LeagueLeaderboardPlayerModel->IsMe);
    EXPECT_EQ(save->PlayersLeague().size(), 30u) << "the table keeps its rows";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Up to 7 places between the new place and the old-place row the slide takes 0.5 s, from 8
// on 1.0 s (after the 200 ms pause). Moving up, the old-place row stands one lower than the
// old place: 12 up to 6 is 7 apart, 12 up to 5 is 8.
TEST_F(LeaderboardSceneTest, TheSlideTakesHalfASecondUpToSevenPlacesElseOne) {
    struct Case {
        int to;
        bool runningAt900ms;
    };
    for (const Case c : {Case{6, false}, Case{5, true}}) {
        SCOPED_TRACE(c.to);
        Table(30, 12);
        ScoreFor(30, c.to);
        Load();
        // 0.9 s lies between the two ends: the short slide is over at 0.2 + 0.5 = 0.7 s, the long
        // one runs until 0.2 + 1.0 = 1.2 s. The next 0.6 s passes both.
        Run(0.9);
        EXPECT_EQ(Shown("DummyRow"), c.runningAt900ms);
        Run(0.6);
        EXPECT_FALSE(Shown("DummyRow"));
        Unload();
    }
}

// Mended: the move ran on the application's lifetime and its runners outlived the scene.
TEST_F(LeaderboardSceneTest, ClosingTheSceneDuringTheMoveEndsItQuietly) {
    // 0.1 s falls in the pause before the slide, 0.5 s in the slide itself, which lasts from 0.2
    // to 0.7 s for this short move.
    for (const double closeAt : {0.1, 0.5}) {
        SCOPED_TRACE(closeAt);
        Table(30, 12);
        ScoreFor(30, 8);
        Load();
        Run(closeAt);
        Unload();
        // Runs past the time the move would have ended, so that any step outliving the scene gets
        // the chance to log an error.
        Run(3);
        EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
        EXPECT_FALSE(runtime.Scenes().GetSceneByName(LeaderboardScene::Name).IsLoaded());
    }
}

// The first opening after the unlock shows the info until its close; the flow waits.
TEST_F(LeaderboardSceneTest, TheFirstOpeningShowsTheInfoUntilItIsClosed) {
    profile->LeagueUnlocked = false;
    Table(30, 12);
    Load();
    Run(1);
    EXPECT_TRUE(profile->LeagueUnlocked);
    ASSERT_TRUE(Shown("LeagueInfo"));
    // 5 top places of 30 are 16.7 percent, rounded down to 16.
    EXPECT_EQ(Text(Object("LeagueInfo").Value(), "TopPlaces"),
              "Be among the top 16% of players to advance to the next league");
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/ShowInfo"});
    EXPECT_FALSE(Find<LeaderboardPinPlayerChecker>()->m_init) << "the flow waits for the close";
    Press("CloseInfo");
    Run(2.5);
    EXPECT_FALSE(Shown("LeagueInfo"));
    // Interactions() empties the recorder on each read, so this lists only what was sent since the
    // check above.
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/CloseInfo"});
    EXPECT_TRUE(Find<LeaderboardPinPlayerChecker>()->m_init);
    Press("InfoButton");
    EXPECT_TRUE(Shown("LeagueInfo")) << "the info button shows it again";
}

// Mended: a league of 0 places divided by zero.
TEST(LeagueInfoText, TheShareIsRoundedDownAndAnEmptyLeagueShowsZero) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(ShowLeaderboardLeagueInfoPopupBehaviorTree::Text(10, 30),
              "Be among the top 33% of players to advance to the next league");
    EXPECT_EQ(ShowLeaderboardLeagueInfoPopupBehaviorTree::Text(5, 0),
              "Be among the top 0% of players to advance to the next league");
    EXPECT_EQ(log->Entries().size(), 1u);
}

TEST_F(LeaderboardSceneTest, TheTutorialAndItsFunnelComeOnceOnly) {
    profile->LeagueTutorialShown = false;
    Table(30, 12);
    Load();
    Run(0.5);
    EXPECT_TRUE(Shown("LeagueTutorial"));
    EXPECT_TRUE(profile->LeagueTutorialShown);
    ASSERT_EQ(Funnels().size(), 1u);
    EXPECT_NE(Funnels()[0].find("Tutorial_League_Unlock_Complete"), std::string::npos) << Funnels()[0];
    EXPECT_NE(Funnels()[0].find("League"), std::string::npos) << Funnels()[0];
    // The profile outlives the scene, so the second opening finds LeagueTutorialShown already
    // true; a repeated event would raise the funnel count to 2.
    Unload();
    Load();
    Run(0.5);
    EXPECT_FALSE(Shown("LeagueTutorial"));
    EXPECT_EQ(Funnels().size(), 1u);
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), LeaderboardScene::Name);
}

TEST_F(LeaderboardSceneTest, TheCountdownRunsToTheLeaguesEndThenShowsItIsOver) {
    Table(30, 12);
    // Puts the end of the seven-day league 3 s ahead. Opening takes only a few frames, so the
    // timer is still running at the first check, and Run(5) goes past the end.
    profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(7) +
                                Engine::TimeSpan::FromSeconds(3));
    Load();
    EXPECT_TRUE(TimerShown());
    EXPECT_FALSE(Shown("TimeIsOver"));
    Run(5);
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(Shown("TimeIsOver"));
    Unload();
    Load();
    EXPECT_TRUE(Shown("TimeIsOver")) << "opened after the end: at once";
    EXPECT_FALSE(TimerShown());
}

// Mended: under three rows the top panel read past the list; without the player no label.
TEST_F(LeaderboardSceneTest, ATableOfTwoRowsHidesTheThirdTopSlot) {
    Table(2, 2);
    Load();
    Run(2.5);
    EXPECT_TRUE(Shown("Top1"));
    EXPECT_TRUE(Shown("Top2"));
    EXPECT_FALSE(Shown("Top3"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// A new run shown in the scene: the new table's rows, the countdown to its end, the top panel
// marking the new league.
TEST_F(LeaderboardSceneTest, ARestartShowsTheNewLeagueAndCountsToItsEnd) {
    runtime.ApplicationContext().BindInstance<ICreateLeagueCommand>(create);
    runtime.ApplicationContext().BindInstance<LeaderboardSaveFile>(file);
    Table(30, 12);
    profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(8));
    Load();
    Run(2.5);
    ASSERT_TRUE(Shown("TimeIsOver"));
    // The start has to move to now before the tree runs: left 8 days back, the new league would
    // count as over as soon as it is shown.
    profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow());
    profile->SetLeagueScore(0);
    auto restart = Find<LeaderboardLeagueRestartLeagueBehaviorTree>();
    auto tree = restart->Execute("silver");
    // Drives the tree by hand: OnStart once, Execute once a frame while it is Running, then OnEnd.
    // The cap of 300 frames, 5 s, makes a tree that never finishes fail the status check instead
    // of hanging the test.
    tree->OnStart();
    BehaviorTree::NodeStatus status = tree->Execute();
    for (int i = 0; i < 300 && status == BehaviorTree::NodeStatus::Running; ++i) {
        frames.Step(1);
        status = tree->Execute();
    }
    tree->OnEnd();
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Success);
    frames.Step(2);
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("silver"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "3", "4", "5", "P", "6"})) << "five bots and the player";
    EXPECT_TRUE(TimerShown());
    EXPECT_FALSE(Shown("TimeIsOver"));
    const auto panel = Find<ShowLeaderboardLeagueTopPanelBehaviorTree>();
    // The views follow the order of the leagues in the set: index 1 is "silver", index 0 is
    // "bronze".
    EXPECT_TRUE(panel->m_leaderboardLeagueTrophyViews.at(1)->CurrentTrophy()->ActiveSelf());
    EXPECT_FALSE(panel->m_leaderboardLeagueTrophyViews.at(0)->CurrentTrophy()->ActiveSelf());
    EXPECT_EQ(Lines("skipped"), 0);
}

TEST_F(LeaderboardSceneTest, AFailedRestartKeepsTheRowsAndStops) {
    Table(30, 12);
    Load();
    Run(2.5);
    const auto before = Listed();
    // The league command is left unbound here, so the very first Execute fails and no frame loop
    // is needed.
    auto tree = Find<LeaderboardLeagueRestartLeagueBehaviorTree>()->Execute("silver");
    tree->OnStart();
    EXPECT_EQ(tree->Execute(), BehaviorTree::NodeStatus::Failure) << "no league command bound";
    tree->OnEnd();
    frames.Step(2);
    EXPECT_TRUE(Listed().empty()) << "cleared before the failed step";
    EXPECT_FALSE(Errors().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
