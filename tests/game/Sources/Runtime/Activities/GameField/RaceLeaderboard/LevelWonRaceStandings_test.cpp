#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "tests/game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RaceLeaderboardWorld.h"

namespace Client::Runtime::Testing {
namespace {

// The race's notices as the popup meets them: the join notice ends at once, the standings run
// on their own instruction.
struct StandingsNotices final : IRaceNotices {
    Engine::Ref<ShowRaceLeaderboardBehaviorTree> tree;
    Engine::Task<> ShowJoinRaceNoticeAsync(JoinRaceDisplaySource) override { return Engine::Task<>::CompletedTask(); }
    void StartRaceLeaderboard() override { tree->RunOnOwnInstruction(); }
};

// The journey payout's share that the race sees: the level advanced, then the race loop's
// count of it (as it does on seeing the level change). Notes the player's row at that moment.
struct LevelCountingPayout final : IUpdateProgressCommand {
    std::function<void()> pay;
    void Execute(bool) override { pay(); }
};

// The popup's show and continue trees, wired to the standings, over a running stage.
struct LevelWonRaceStandingsTest : RaceLeaderboardWorld {
    std::shared_ptr<StandingsNotices> notices = std::make_shared<StandingsNotices>();
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<LevelCountingPayout> payout = std::make_shared<LevelCountingPayout>();
    std::vector<std::string> paid;

    LevelWonRaceStandingsTest() {
        configuration.FtueStage->WinCompleteLevels = 10;
        Configure();
        profile->UpdateNoAds(3); // no interstitial before the popup
        profile->SetCurrentLevel(42);
        Join(40, {2, 1, 0, 0, 0});
        notices->tree = tree;
        popup.Show->m_raceNotices = notices;
        popup.Show->m_playerProfile = profile;
        popup.Show->m_gameModeState = mode;
        popup.PlayNextLevel->m_playerProfile = profile;
        popup.PlayNextLevel->m_gameModeState = mode;
        popup.PlayNextLevel->m_updateProgressCommand = payout;
        payout->pay = [this] {
            paid.push_back("row " + Level(4) + ", level " + std::to_string(profile->CurrentLevel()));
            profile->SetCurrentLevel(profile->CurrentLevel() + 1);
            service->UpdatePlayerRacer();
        };
    }

    // Runs the show tree to its end, then frames until the standings are done.
    void ShowPopup() {
        const BehaviorTree::NodePtr node = popup.Show->Execute();
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        for (int frame = 0; frame < 500 && status == BehaviorTree::NodeStatus::Running; ++frame) {
            frames.Step(1);
            status = node->Execute();
        }
        node->OnEnd();
        ASSERT_EQ(status, BehaviorTree::NodeStatus::Success);
        frames.Step(60);
    }
};

TEST_F(LevelWonRaceStandingsTest, TheStandingsShowInTheJourneyOnlyAndNeverInTheDailyChallenge) {
    struct Case {
        const char* name;
        GameMode mode;
        bool shown;
    };
    for (const Case c : {Case{"daily challenge", GameMode::DailyChallenge, false}, Case{"journey", GameMode::Journey, true}}) {
        SCOPED_TRACE(c.name);
        mode->SetValue(c.mode);
        popup.Show->ClearCache();
        ShowPopup();
        EXPECT_EQ(tree->m_leaderboardView->ActiveInHierarchy(), c.shown);
        EXPECT_EQ(Level(4), c.shown ? "43" : "");
    }
}

// The won level is counted by the payout on continue, after the standings were built with it
// added: the player's row shows it once, and the race counts it once.
TEST_F(LevelWonRaceStandingsTest, TheStandingsAreBuiltBeforeContinuePaysTheLevelOut) {
    ShowPopup();
    ASSERT_TRUE(tree->m_leaderboardView->ActiveInHierarchy());
    EXPECT_EQ(Levels(), (std::vector<std::string>{"40", "40", "40", "41", "43"}));
    EXPECT_EQ(Name(4), "Bo");
    EXPECT_TRUE(First(4));
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Player().CurrentRacePosition, 2);

    popup.ContinueButton->onClick.Invoke();
    for (int frame = 0; frame < 200 && paid.empty(); ++frame) frames.Step(1);

    EXPECT_EQ(paid, (std::vector<std::string>{"row 43, level 42"}));
    EXPECT_EQ(profile->CurrentLevel(), 43);
    EXPECT_EQ(Player().CurrentRacePosition, 3) << "one step counted";
    EXPECT_EQ(Level(4), "43") << "the standings are not built again";
}

} // namespace
} // namespace Client::Runtime::Testing
