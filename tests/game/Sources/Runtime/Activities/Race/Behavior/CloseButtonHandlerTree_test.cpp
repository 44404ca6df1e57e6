/*
 * Presses the race screen's close button and the reward overlay's collect button and checks what
 * follows in the race data, the player's coins, the noted interactions and the scene requests. The
 * result of closing depends on the stage: a running one is just left, a won one is paid and shows
 * its reward first, and a lost one is finished on the way out. Tests put the stage into its state
 * by writing the race data, then press and step frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

// Keeps the last value set on it. It starts at -1, so a balance that was never passed on does not
// look like a real one.
struct NotedCounter final : ISoftCurrencyCounterViewState {
    int value = -1;
    int Value() const override { return value; }
    void SetValue(int v) override { value = v; }
    Engine::Vector3 WorldPosition() const override { return {}; }
};

// The race screen's close button and the reward overlay's collect button over the world's race
// (the entry stays off; a level in no chapter, as the world's profile is).
struct RaceCloseTest : RaceSceneWorld {
    std::shared_ptr<NotedCounter> counter = std::make_shared<NotedCounter>();

    // The counter is bound before the scene opens, so that it is there for whatever the scene
    // resolves. The closing call to Interactions discards what opening the race noted, which keeps
    // later expectations to the presses alone.
    RaceCloseTest() {
        runtime.ApplicationContext().BindInstance<ISoftCurrencyCounterViewState>(counter);
        Race().Unlocked = true;
        OpenRace();
        Interactions();
    }
    // Only marks the stage as won in the data. FinishStage has not run, so no reward is paid yet.
    void Win() {
        Current().WinnersIds = {RaceService::PlayerKey};
        Race().StageFinished = true;
    }
    void Close() {
        Press("CloseButton");
        frames.Step(3);
    }
    bool RaceOpen() { return runtime.Scenes().GetSceneByName(RaceScene::Name).IsLoaded(); }
    int Coins() { return profile->SoftCurrency(); }
};

// The stage stays started after the scene is unloaded; closing is not giving up.
TEST_F(RaceCloseTest, ClosingARunningStageOnlyLeavesAndTheStageGoesOn) {
    Close();
    EXPECT_EQ(Interactions(), Strings{"Race/Close"});
    EXPECT_EQ(sceneRequests->requests, Strings{"unload Race"});
    EXPECT_FALSE(RaceOpen());
    EXPECT_TRUE(Race().StageStarted);
    EXPECT_TRUE(Logged("in no chapter")) << "no lobby ambience, the screen closes all the same";
}

// The first press pays 50 coins, clears the stage and shows the overlay without unloading. The
// second finds no finished stage, so it must neither pay again nor be held back by the overlay.
TEST_F(RaceCloseTest, AWonStageIsFinishedAndPaidBeforeItsRewardShowsAndTheSecondPressOnlyCloses) {
    Win();
    const int before = Coins();
    Close();
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_FALSE(Race().StageFinished) << "FinishStage ran";
    EXPECT_FALSE(Race().StageStarted);
    EXPECT_TRUE(Shown("RewardOverlay"));
    EXPECT_TRUE(sceneRequests->requests.empty()) << "the reward overlay, no close";
    EXPECT_TRUE(Interactions().empty());

    Close();
    EXPECT_EQ(Coins(), before + 50) << "paid once";
    EXPECT_EQ(Interactions(), Strings{"Race/Close"});
    EXPECT_EQ(sceneRequests->requests, Strings{"unload Race"});
}

// Each pass reopens the scene if the pass before it left it unloaded, and starts a fresh stage.
TEST_F(RaceCloseTest, CollectingShowsTheBalanceThenReloadsWhileTheEventRunsElseCloses) {
    struct Case {
        const char* name;
        bool eventOver;
        Strings requests;
    };
    for (const Case& c : {Case{"event running", false, {"unload Race", "load Race"}}, Case{"event over", true, {"unload Race"}}}) {
        SCOPED_TRACE(c.name);
        if (!RaceOpen()) OpenRace();
        service->ResetEvent();
        service->StartRaceStage();
        Win();
        // Moves the start back by the event's duration plus one second, so the event ended one
        // second ago.
        if (c.eventOver) Race().EventStartTime = Engine::Clock::Get().UtcNow() - Engine::TimeSpan::FromSeconds(configuration.Duration + 1);
        // This press pays and brings up the overlay. What it noted and requested is discarded
        // below, so the expectations see only the collect button.
        Close();
        Interactions();
        sceneRequests->requests.clear();
        Press("CollectButton");
        frames.Step(10);
        EXPECT_EQ(counter->value, Coins());
        EXPECT_EQ(Interactions(), Strings{"Race/ReceiveReward"});
        EXPECT_EQ(sceneRequests->requests, c.requests);
    }
}

TEST_F(RaceCloseTest, AFinishedLostStageIsFinishedWhileTheEventRunsAndLeftAsItIsOnceItIsClosed) {
    struct Case {
        const char* name;
        bool eventStarted;
        bool finishedAfter;
    };
    for (const Case& c : {Case{"event running", true, false}, Case{"event closed", false, true}}) {
        SCOPED_TRACE(c.name);
        if (!RaceOpen()) OpenRace();
        service->ResetEvent();
        service->StartRaceStage();
        // Racer 0 is a bot, so the player has lost.
        Current().WinnersIds = {0};
        Race().StageFinished = true;
        Race().EventStarted = c.eventStarted;
        sceneRequests->requests.clear();
        Close();
        EXPECT_EQ(Interactions(), Strings{"Race/Finish"});
        EXPECT_EQ(Race().StageFinished, c.finishedAfter);
        EXPECT_EQ(sceneRequests->requests, Strings{"unload Race"});
    }
}

// StageFinished has to survive the failure, since it is what lets the next press try again. The
// payout is then 50 coins in total, not 100.
TEST_F(RaceCloseTest, AFinishThatFailsGrantsNothingAndTheNextPressPaysOnce) {
    Win();
    const int before = Coins();
    ready->SetValue(false); // the configuration cannot be read: FinishStage throws
    Close();
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Race().StageFinished);
    EXPECT_FALSE(Shown("RewardOverlay"));
    EXPECT_TRUE(Logged("Race stage finish failed"));

    ready->SetValue(true);
    Close();
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_TRUE(Shown("RewardOverlay"));
}

} // namespace
} // namespace Client::Runtime::Testing
