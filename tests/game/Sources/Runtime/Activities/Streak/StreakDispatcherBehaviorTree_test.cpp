/*
 * These tests tick the endless tree that decides when a player gets a streak and which one, with
 * time moved by the fixture's clock. Each test prepares the record and the offered events, calls
 * Start to build and start a tree on a new object, then alternates Tick with clock changes and
 * compares the id in the record. Tree, service and provider work on the same profile, so finishing
 * or claiming through the service is visible to the next tick.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;

// The dispatcher's tree over the fixture's service, the streak unlocked from level 5 and the
// tutorial started; Tick runs one pass of the endless tree.
struct StreakDispatcherTest : StreakFixture {
    std::shared_ptr<GameConfigurationProvider> game = std::make_shared<GameConfigurationProvider>();
    BehaviorTree::NodePtr root;

    // Both gates start open: the level equals the unlock level, which is enough, and the tutorial
    // has started. A test closes the one it wants to examine.
    StreakDispatcherTest() {
        game->Editable()->StreakUnlockLevel = 5;
        profile->SetCurrentLevel(5);
        profile->StreakTutorialStarted = true;
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("StreakDispatcher"));
    }

    void Start() {
        auto& tree = Engine::GameObject::Create("StreakDispatcher").AddComponent<StreakDispatcherBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_streakService = service;
        tree.m_streaksConfigurationProvider = provider;
        tree.m_gameConfigurationProvider = game;
        root = tree.Execute();
        root->OnStart();
    }
    void Tick(int ticks = 1) {
        // A failed ASSERT in a helper leaves just the helper, so the test body goes on after it.
        for (int n = 0; n < ticks; ++n) ASSERT_EQ(root->Execute(), BehaviorTree::NodeStatus::Running) << "the tree never ends";
    }
    std::optional<std::string> Id() { return Record().Id(); }
};

TEST_F(StreakDispatcherTest, ALockedLevelOrAnUnstartedTutorialNeverGetsAStreak) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "below StreakUnlockLevel" : "tutorial not started");
        // A new empty record for each pass, so the second pass does not depend on the first.
        profile->SetStreak(std::make_shared<Streak>());
        if (locked) profile->SetCurrentLevel(4);
        else profile->StreakTutorialStarted = false;
        // One rotating and one live time-based event are offered, so a closed gate has to hold
        // back both kinds.
        Offer({Rotating("A"), TimeBased("T", Now() - TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(1))});
        Start();
        Tick(3);
        clock->Advance(TimeSpan::FromDays(30));
        Tick(3);
        EXPECT_FALSE(Id());
        // Both gates are opened again; otherwise the second pass would run with the level still at
        // 4 and would not test the tutorial alone.
        profile->SetCurrentLevel(5);
        profile->StreakTutorialStarted = true;
    }
}

TEST_F(StreakDispatcherTest, AFreshProfileGetsItsFirstStreakOnTheFirstTick) {
    Offer({Rotating("A"), Rotating("B")}, 3600);
    Start();
    Tick();
    EXPECT_EQ(Id(), std::optional<std::string>("A"));
    Tick(5);
    EXPECT_EQ(Id(), std::optional<std::string>("A")) << "nothing is due until the end and the break";
}

TEST_F(StreakDispatcherTest, AJoinedRunningStreakIsKeptEvenWhenATimeBasedOneGoesLive) {
    Running(Rotating("A"), 1);
    // T starts a minute from now, so the first tick sees it waiting and the ticks after the
    // two-minute step see it live.
    Offer({Rotating("A"), TimeBased("T", Now() + TimeSpan::FromMinutes(1), Now() + TimeSpan::FromDays(1))});
    Start();
    Tick();
    clock->Advance(TimeSpan::FromMinutes(2));
    Tick(3);
    EXPECT_EQ(Id(), std::optional<std::string>("A"));
}

TEST_F(StreakDispatcherTest, AFinishedStreakIsReplacedAfterTheBreakOrAtOnceForALiveTimeBasedOne) {
    // With zero wins no milestone is reached, so no unclaimed reward can hold up the replacement.
    Running(Rotating("A"), 0);
    Offer({Rotating("A"), Rotating("B")}, 3600);
    service->FinishStreak();
    Start();
    Tick();
    EXPECT_EQ(Id(), std::optional<std::string>("A")) << "finished early: the end and the break are ahead";
    // One day for the streak plus one hour for the break, the 3600 seconds given to Offer.
    clock->Advance(TimeSpan::FromDays(1) + TimeSpan::FromHours(1));
    Tick();
    EXPECT_EQ(Id(), std::optional<std::string>("B"));

    service->FinishStreak();
    profile->SetCurrentLevel(6);
    // The old node is dropped before the offer changes; Start then builds a second tree, which has
    // to work from the record as it stands.
    root.reset();
    Offer({Rotating("A"), Rotating("B"), TimeBased("T", Now() - TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(2))}, 3600);
    Start();
    Tick();
    EXPECT_EQ(Id(), std::optional<std::string>("T")) << "a live time-based streak does not wait for the break";
}

TEST_F(StreakDispatcherTest, AFinishedStreakWithAnUnclaimedMilestoneIsNeverReplaced) {
    Running(Rotating("A"), 3);
    // T stays live for nine days and the test moves three, so neither its window nor the 60-second
    // break explains why A is kept; the unclaimed milestone does.
    Offer({Rotating("A"), TimeBased("T", Now() - TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(9))}, 60);
    service->FinishStreak();
    Start();
    Tick();
    clock->Advance(TimeSpan::FromDays(3));
    Tick(3);
    EXPECT_EQ(Id(), std::optional<std::string>("A"));
    // The clock stands still from here on, so the claim by itself lets the next tick bring in T.
    service->ClaimStreakReward(0);
    Tick();
    EXPECT_EQ(Id(), std::optional<std::string>("T"));
}

} // namespace
} // namespace Client::Runtime::Testing
