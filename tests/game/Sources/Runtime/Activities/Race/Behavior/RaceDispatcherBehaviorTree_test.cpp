/*
 * Drives the race dispatcher tree by hand against a test clock and checks the stage timer, the
 * player's steps, the bots' periodic moves and the closing of the event. Loop runs one tick of a
 * newly built stage loop and shows its status; Pass ticks the outer tree, which keeps running from
 * one call to the next. What has to last between ticks, such as positions, update counts and
 * flags, is read from the race data. Time moves only through Advance, so each test sets exactly
 * how many seconds have gone by.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using Engine::TimeSpan;
using Names = std::vector<std::string>;

// The dispatcher over the real race service of RaceWorld, unlocked, in a runtime without
// "System_Bootstrap". Pass ticks the endless outer tree; Loop ticks one stage loop built now.
struct RaceDispatcherTest : Engine::Testing::EngineTest, RaceWorld {
    // A fixed seed makes the random draws the same in every run.
    SeededRandom random{11};
    std::shared_ptr<ShowLobbyRaceUpdateState> lobbyFlag = std::make_shared<ShowLobbyRaceUpdateState>();
    RaceDispatcherBehaviorTree* dispatcher = nullptr;
    BehaviorTree::NodePtr root;

    // The dispatcher's dependencies are set by hand here, before any tree is built from it. The
    // lobby flag is shared with the fixture, so tests can read and lower it.
    RaceDispatcherTest() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        dispatcher = &Engine::GameObject::Create("RaceDispatcher").AddComponent<RaceDispatcherBehaviorTree>();
        dispatcher->m_raceConfigurationProvider = provider;
        dispatcher->m_playerProfile = profile;
        dispatcher->m_raceService = service;
        dispatcher->m_showLobbyRaceUpdateState = lobbyFlag;
        dispatcher->m_disableCache = true;
        profile->RaceData = std::make_shared<RaceData>();
        Race().Unlocked = true;
    }

    void Advance(double seconds) { RaceWorld::clock->Advance(TimeSpan::FromSeconds(seconds)); }
    Engine::DateTime Now() const { return RaceWorld::clock->UtcNow(); }
    // EventNames is called for its side effect: it takes the events of the start, so that later
    // checks see only what the dispatcher caused. The ASSERT leaves only this helper, not the
    // calling test.
    void StartStage() {
        service->StartRaceStage();
        ASSERT_TRUE(Race().StageStarted);
        EventNames();
    }
    // The tree is built and started on the first call and kept afterwards. A test that needs a new
    // one sets root to null.
    void Pass(int ticks = 1) {
        if (!root) {
            root = dispatcher->Execute();
            root->OnStart();
        }
        for (int n = 0; n < ticks; ++n) ASSERT_EQ(root->Execute(), NodeStatus::Running) << "the dispatcher never ends";
    }
    // OnEnd is called even when the tick returned Running, as this loop is thrown away. The next
    // call can therefore continue only from what the race data holds.
    NodeStatus Loop() {
        const auto loop = dispatcher->RaceLoop();
        loop->OnStart();
        const NodeStatus status = loop->Execute();
        loop->OnEnd();
        return status;
    }
    std::vector<int> Positions() {
        std::vector<int> positions;
        for (const auto& [key, racer] : Current().Racers) positions.push_back(racer->CurrentRacePosition);
        return positions;
    }
};

TEST_F(RaceDispatcherTest, AStageEndAndAWonLevelInOneTickLoseByTimeOutWithoutAStep) {
    StartStage();
    profile->SetCurrentLevel(profile->CurrentLevel() + 1);
    // One second past the 3600 s stage. The won level is waiting in the same tick, and the
    // time-out has to come first: the position stays 0 and the player is not among the winners.
    Advance(3601);
    EXPECT_EQ(Loop(), NodeStatus::Success);
    EXPECT_TRUE(Race().StageFinished);
    const auto& winners = Current().WinnersIds;
    EXPECT_EQ(std::find(winners.begin(), winners.end(), RaceService::PlayerKey), winners.end());
    EXPECT_EQ(Racer(RaceService::PlayerKey).CurrentRacePosition, 0);
    EXPECT_FALSE(lobbyFlag->Value());
}

// The step depends on whether the level rose, not on by how much. PlayerLevelInRace then jumps to
// the current level, so the second level is not saved up for the next tick.
TEST_F(RaceDispatcherTest, TwoLevelsWonGiveOneStepAndRaiseTheLobbyFlag) {
    StartStage();
    profile->SetCurrentLevel(profile->CurrentLevel() + 2);
    EXPECT_EQ(Loop(), NodeStatus::Running);
    EXPECT_EQ(Racer(RaceService::PlayerKey).CurrentRacePosition, 1);
    EXPECT_EQ(Current().PlayerLevelInRace, profile->CurrentLevel());
    EXPECT_TRUE(lobbyFlag->Value());
    // Lowered by hand to show that a tick without a new level does not raise it again.
    lobbyFlag->SetValue(false);
    EXPECT_EQ(Loop(), NodeStatus::Running);
    EXPECT_EQ(Racer(RaceService::PlayerKey).CurrentRacePosition, 1) << "the level is counted already";
    EXPECT_FALSE(lobbyFlag->Value());
}

// Three steps finish the stage: the loop reports Running after the first two and Success after the
// third.
TEST_F(RaceDispatcherTest, ThePlayersLastStepEndsTheLoopAsAWin) {
    StartStage();
    for (int step = 1; step <= 3; ++step) {
        profile->SetCurrentLevel(profile->CurrentLevel() + 1);
        EXPECT_EQ(Loop(), step < 3 ? NodeStatus::Running : NodeStatus::Success) << step;
    }
    EXPECT_EQ(Current().WinnersIds, std::vector<int>{RaceService::PlayerKey});
}

// The count follows the whole periods of 600 s since the start: 599 s gives 0, 600 s gives 1, and
// 1850 s gives 3 with 50 s left over. Two of those three moves are made in a single tick.
TEST_F(RaceDispatcherTest, BotsMoveOncePerWholePeriod) {
    StartStage();
    Advance(599);
    Loop();
    EXPECT_EQ(Current().RaceBotsUpdateCount, 0);
    Advance(1);
    Loop();
    EXPECT_EQ(Current().RaceBotsUpdateCount, 1);
    Advance(1250);
    Loop();
    EXPECT_EQ(Current().RaceBotsUpdateCount, 3) << "the periods owed are applied at once";
}

// The catch-up stops at the stage end: 3600 / 600 = 6 periods, although 7200 s would hold 12.
TEST_F(RaceDispatcherTest, ReopenedAfterTheStageEndTheBotsCatchUpOnceThenTheStageTimesOut) {
    StartStage();
    Advance(7200);
    EXPECT_EQ(Loop(), NodeStatus::Success);
    EXPECT_EQ(Current().RaceBotsUpdateCount, 6) << "every period up to the stage end";
    EXPECT_TRUE(Race().StageFinished);
    EXPECT_EQ(EventNames().back(), "Objective_End");
}

// The bots' behaviour is replaced before the stage starts. Bots reaching the finish do not end the
// loop by themselves; the timer still adds its own end event.
TEST_F(RaceDispatcherTest, ACatchUpThatFinishesTheStageStillEndsItByTimer) {
    behaviour->value->BotsBehavior.Set("a", Behaviour("a", 100000, 1.0f));
    StartStage();
    Advance(7200);
    EXPECT_EQ(Loop(), NodeStatus::Success);
    ASSERT_FALSE(Current().WinnersIds.empty()) << "the bots reached the finish in the catch-up";
    const Names names = EventNames();
    // As many copies of the one name as there are events, so the comparison fails if an event of
    // another kind is among them. Two finishing bots would give three events.
    const Names ends(names.size(), "Objective_End");
    EXPECT_EQ(names, ends);
    EXPECT_EQ(names.size(), Current().WinnersIds.size() + 1) << "one per finishing bot, then the time-out's";
}

TEST_F(RaceDispatcherTest, BotsNeverMoveWithoutAWholePeriodInTheStage) {
    struct Case {
        const char* name;
        int period;
        int duration;
    };
    // With a period of 0 there is no period to count. With 600 s in a stage of 300 s the first
    // move would be due only after the end.
    for (const Case& c : {Case{"period 0", 0, 3600}, Case{"stage shorter than a period", 600, 300}}) {
        SCOPED_TRACE(c.name);
        profile->RaceData = std::make_shared<RaceData>();
        Race().Unlocked = true;
        provider->ClearSavedConfiguration();
        configuration.FtueStage->BotsCheckPeriod = c.period;
        configuration.FtueStage->StageDuration = c.duration;
        Configure();
        StartStage();
        // Eight ticks of 599 s make 4792 s, which is past the end of both stages, so the bots had
        // every chance to move before the time-out.
        for (int tick = 0; tick < 8; ++tick) {
            Advance(599);
            Loop();
        }
        EXPECT_TRUE(Race().StageFinished) << "the stage timed out";
        EXPECT_EQ(Current().RaceBotsUpdateCount, 0);
        EXPECT_EQ(Positions(), (std::vector<int>{0, 0, 0, 0, 0}));
    }
}

TEST_F(RaceDispatcherTest, ACheckTimePastTwoToTheThirtyOneSecondsIsComputedWithoutOverflow) {
    // Event and stage both last as long as an int allows, so neither ends and the bots' check time
    // alone decides.
    configuration.Duration = INT_MAX;
    configuration.FtueStage->StageDuration = INT_MAX;
    configuration.FtueStage->BotsCheckPeriod = 1 << 30;
    Configure();
    StartStage();
    // (1 + 1) * 2^30 is 2^31, one more than INT_MAX. Wrapped to 32 bits it would be negative, the
    // check would look long overdue, and the bots would move after only 3600 s.
    Current().RaceBotsUpdateCount = 1; // the next check is 2^31 s after the start
    Advance(3600);
    EXPECT_EQ(Loop(), NodeStatus::Running);
    EXPECT_EQ(Current().RaceBotsUpdateCount, 1);
    Current().RaceBotsUpdateCount = INT_MAX; // (count + 1) itself would overflow
    EXPECT_EQ(Loop(), NodeStatus::Running);
    EXPECT_EQ(Positions(), (std::vector<int>{0, 0, 0, 0, 0}));
}

// The stage is switched off by hand, which leaves only the lapsed event to handle. The cooldown of
// 3600 s counts from the time of the pass that closes it.
TEST_F(RaceDispatcherTest, AnEventPastItsEndWithoutAStageClosesOnTheNextPassAndStartsTheCooldown) {
    StartStage();
    Race().StageStarted = false;
    Advance(86401);
    Pass();
    EXPECT_FALSE(Race().EventStarted);
    EXPECT_EQ(Race().NextRaceAvailableTime, Now() + TimeSpan::FromSeconds(3600));
}

// The order within a pass matters. In the second one the stage and the event are both past their
// end: the loop finishes the stage first, then the event closes, and StageStarted stays set.
TEST_F(RaceDispatcherTest, APassRunsTheStageLoopAndClosesALapsedEventAfterIt) {
    StartStage();
    Advance(600);
    Pass();
    EXPECT_EQ(Current().RaceBotsUpdateCount, 1) << "the loop runs within the pass";
    Advance(86400);
    Pass();
    EXPECT_TRUE(Race().StageFinished);
    EXPECT_FALSE(Race().EventStarted) << "the event end had passed as well";
    EXPECT_TRUE(Race().StageStarted) << "the finished stage is left for the race screen";
}

TEST_F(RaceDispatcherTest, NothingHappensWhileTheDispatcherMustWaitOrTheStageIsFinished) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // fixture as its argument.
        void (*arrange)(RaceDispatcherTest&);
    };
    const Case cases[] = {
        {"locked", [](RaceDispatcherTest& t) { t.Race().Unlocked = false; }},
        {"no configuration in force",
         [](RaceDispatcherTest& t) {
             t.provider->ClearSavedConfiguration();
             // Thirty days is far beyond the 86401 s the test advances, so the cooldown still
             // holds during the passes.
             t.Race().NextRaceAvailableTime = t.Now() + TimeSpan::FromDays(30); // the cooldown
         }},
        {"the empty configuration",
         [](RaceDispatcherTest& t) {
             t.provider->ClearSavedConfiguration();
             t.provider->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>());
         }},
        {"stage finished", [](RaceDispatcherTest& t) { t.Race().StageFinished = true; }},
        {"start-up still running", [](RaceDispatcherTest& t) { t.runtime.Scenes().CreateScene("System_Bootstrap"); }}, // last: it stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->RaceData = std::make_shared<RaceData>();
        Race().Unlocked = true;
        provider->ClearSavedConfiguration();
        Configure();
        // Forces Pass to build a new tree, so no running state of the previous case carries over.
        root = nullptr;
        // The stage starts under normal conditions, and arrange then changes the one thing that
        // should hold the dispatcher back.
        StartStage();
        c.arrange(*this);
        // A won level and a time past the bots' checks, the stage end and the event end are all
        // waiting. A dispatcher that acted would leave a trace in at least one of the checks
        // below.
        profile->SetCurrentLevel(profile->CurrentLevel() + 1);
        Advance(86401);
        Pass(3);
        EXPECT_TRUE(Race().EventStarted);
        // True only for the case that set it by hand; in the others it would mean that the stage
        // had timed out.
        EXPECT_EQ(Race().StageFinished, std::string(c.name) == "stage finished");
        EXPECT_EQ(Current().RaceBotsUpdateCount, 0);
        EXPECT_EQ(Racer(RaceService::PlayerKey).CurrentRacePosition, 0);
        EXPECT_TRUE(EventNames().empty());
    }
}

} // namespace
} // namespace Client::Runtime::Testing
