/*
 * Runs the race scene's behaviour trees against a simulated race and checks what the track shows
 * afterwards. The scene is opened while the fixture is built, so a test starts with a running
 * stage and its cars at the start. A test then edits the racers or the stage, executes the
 * positions, screen or timer tree, and reads back lanes, sounds and overlays. Reading the sounds
 * also empties their list, so a later read tells only what was played since.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Tasks/CancellationToken.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using Strings = std::vector<std::string>;

struct RaceTrackTest : RaceSceneWorld {
    RaceTrackTest() { OpenRace(); }

    // The length of one passed level on the track. The stage here needs three levels, so position
    // 3 lands exactly on the end.
    float Step() { return (EndY() - StartY()) / 3.0f; }
    NodeStatus Positions() { return Run(positions->Execute()); }
    NodeStatus Screen(const std::function<void(int)>& onFrame = {}) { return Run(screen->Execute(), 4000, onFrame); }
    // Every racer shown where it is, the stage finished with `winners`.
    void Finish(std::vector<int> winners) {
        // With previous and current positions equal no car has a move to play, so the screen tree
        // goes on to the result.
        for (const auto& [key, racer] : Current().Racers) racer->PreviousRacePosition = racer->CurrentRacePosition;
        // The order is the order of the places: {0, me} makes the player second.
        Current().WinnersIds = std::move(winners);
        Race().StageFinished = true;
    }
    // One flag per badge of the lane, the place being the index plus one: a third place reads
    // {false, false, true}.
    std::vector<bool> Badges(int key) {
        std::vector<bool> on;
        for (const auto& badge : Lane(key).RoadView()->Positions()) on.push_back(badge->ActiveSelf());
        return on;
    }
    std::vector<bool> Rewards() {
        return {win->FirstPlaceReward()->ActiveSelf(), win->SecondPlaceReward()->ActiveSelf(), win->ThirdPlaceReward()->ActiveSelf()};
    }
    Engine::GameObject& LoseOverlay() { return screen->m_looseOverlayView.Value(); }
};

TEST_F(RaceTrackTest, APassWithoutChangesMovesNothingPlaysTheIdleSoundAndRefillsEveryLane) {
    const float before = CarY(0);
    EXPECT_EQ(Positions(), NodeStatus::Success);
    EXPECT_EQ(Shots(), Strings{"RaceCarIdle"}) << "no accelerate sound without a change";
    EXPECT_FLOAT_EQ(CarY(0), before);
    for (int key = 0; key < RaceScene::Lanes; ++key) {
        // A racer without progress already reads 4 here; three more levels make it 7 in the next
        // test.
        EXPECT_EQ(Lane(key).PassedLevelsCounter()->GetText(), "4") << key;
        EXPECT_FALSE(Lane(key).NameText()->GetText().empty()) << key;
    }
    EXPECT_EQ(Lane(RaceService::PlayerKey).NameText()->GetText(), "Player 1");

    // Being listed among the loader's scenes is enough to count as loaded, so an empty handle
    // does.
    loaded->Scenes().emplace(UpdateRacePositionsBehaviorTree::GameFieldScene, Engine::AssetSceneHandle{});
    EXPECT_EQ(Positions(), NodeStatus::Success);
    EXPECT_TRUE(Shots().empty()) << "no idle sound over the game field";
}

TEST_F(RaceTrackTest, TheCarsDriveByTheirStepsAndTheFinisherStopsExactlyAtTheTrackEnd) {
    EXPECT_FLOAT_EQ(CarY(0), StartY());
    // Only the current position is changed. The previous one is still 0, and the difference is
    // what the tree drives: three steps for the player, two for racer 0.
    Racer(RaceService::PlayerKey).CurrentRacePosition = 3;
    Racer(0).CurrentRacePosition = 2;
    EXPECT_EQ(Positions(), NodeStatus::Success);
    EXPECT_EQ(Shots(), (Strings{"RaceCarAccelerate", "RaceCarIdle"}));
    EXPECT_NEAR(CarY(RaceService::PlayerKey), EndY(), 1e-3);
    EXPECT_NEAR(CarY(0), StartY() + 2 * Step(), 1e-3) << "two steps in one move";
    EXPECT_FLOAT_EQ(CarY(1), StartY());
    // The pass stores the position it has shown, so another pass would find nothing left to move.
    EXPECT_EQ(Racer(RaceService::PlayerKey).PreviousRacePosition, 3);
    EXPECT_EQ(Racer(0).PreviousRacePosition, 2);
    EXPECT_EQ(Lane(RaceService::PlayerKey).PassedLevelsCounter()->GetText(), "7");
}

TEST_F(RaceTrackTest, ABadgeShowsOnlyTheMadePlaceOfARacerThatMoved) {
    Racer(0).CurrentRacePosition = 1;
    Racer(0).MyPlace = 3;
    Racer(1).MyPlace = 1; // placed, but without progress
    // Previous equals current, so no car drives in this pass: the badge depends on progress above
    // 0 and not on a move being played.
    Racer(0).PreviousRacePosition = 1;
    EXPECT_EQ(Positions(), NodeStatus::Success);
    EXPECT_EQ(Badges(0), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Badges(1), (std::vector<bool>{false, false, false}));
}

TEST_F(RaceTrackTest, TheResultShowsTheWinOverlayWithThePlacesRewardOrTheLoseOverlay) {
    struct Case {
        const char* name;
        std::vector<int> winners;
        bool won;
        std::vector<bool> rewards;
    };
    const int me = RaceService::PlayerKey;
    // The player's index in the winners picks the reward view. At index 3 the race still counts as
    // won, but none of the three views is lit.
    const Case cases[] = {
        {"first", {me}, true, {true, false, false}},
        {"second", {0, me}, true, {false, true, false}},
        {"fourth", {0, 1, 3, me}, true, {false, false, false}},
        {"not a winner", {0, 1, 3}, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finish(c.winners);
        EXPECT_EQ(Screen(), NodeStatus::Success);
        EXPECT_EQ(win->GetGameObject().ActiveSelf(), c.won);
        EXPECT_EQ(LoseOverlay().ActiveSelf(), !c.won);
        if (c.won) {
            EXPECT_EQ(Rewards(), c.rewards);
            EXPECT_EQ(Shots(), Strings{"RaceCongratulation"});
            // A win leaves the stage started, while a loss clears it as soon as the overlay shows.
            EXPECT_TRUE(Race().StageStarted);
        } else {
            EXPECT_FALSE(Race().StageStarted) << "the stage is reset before any close";
            EXPECT_FALSE(Race().StageFinished);
        }
        EXPECT_FALSE(view->InputBlocker()->ActiveSelf());
        EXPECT_FALSE(view->PlayButton()->GetGameObject().ActiveSelf());
        // The next case on a fresh screen.
        runtime.Scenes().UnloadSceneAsync(RaceScene::Name);
        // The unload needs frames to pass before the scene can be opened again.
        frames.Step(2);
        // The new race data drops the winners and the finished flag; the stage has to be started
        // on it before the scene opens.
        profile->RaceData = std::make_shared<RaceData>();
        provider->ClearSavedConfiguration();
        Configure();
        service->StartRaceStage();
        OpenRace();
        // Empties the sound list, so the next case's exact comparison sees only its own sounds.
        Shots();
    }
}

// The finish is set from the frame callback while the tree is in its move. No winners are given,
// so the lose overlay is the expected result.
TEST_F(RaceTrackTest, AStageFinishingDuringAMoveShowsTheResultRightAfterIt) {
    Racer(RaceService::PlayerKey).CurrentRacePosition = 1;
    bool finishedWhileMoving = false;
    EXPECT_EQ(Screen([&](int frame) {
                  if (frame == 3) {
                      Race().StageFinished = true;
                      // Less than one step from the start means that the car was still on its way
                      // when the stage finished.
                      finishedWhileMoving = std::fabs(CarY(RaceService::PlayerKey) - StartY()) < Step();
                  }
              }),
              NodeStatus::Success);
    EXPECT_TRUE(finishedWhileMoving);
    EXPECT_EQ(Racer(RaceService::PlayerKey).PreviousRacePosition, 1) << "the move was played first";
    EXPECT_TRUE(LoseOverlay().ActiveSelf());
}

TEST_F(RaceTrackTest, ThePlayersWinPlaysItsHapticAndBringsTheLanesAboveTheOverlays) {
    auto* plugin = dynamic_cast<Haptic::LinuxHapticsPlugin*>(Haptic::HapticService::Instance()->m_plugin.get());
    ASSERT_NE(plugin, nullptr);
    // The plugin belongs to a shared service, so earlier calls are dropped to make the check below
    // speak for this win alone.
    plugin->ClearCalls();
    Finish({RaceService::PlayerKey});
    EXPECT_EQ(Screen(), NodeStatus::Success);
    EXPECT_FALSE(plugin->Calls().empty()) << "WinRace";
    // The lanes are expected to move under the overlay's own parent, since drawing order is
    // decided among siblings.
    Engine::Transform* above = LoseOverlay().GetTransform().Parent();
    const auto& lanes = screen->m_racersViews;
    ASSERT_EQ(lanes.size(), static_cast<std::size_t>(RaceScene::Lanes));
    for (const auto& lane : lanes) {
        EXPECT_EQ(lane->Parent(), above);
        EXPECT_FLOAT_EQ(lane->LocalPosition().y, screen->m_racerViewsFinalPosition);
    }
    EXPECT_EQ(&above->GetChild(above->ChildCount() - 1), lanes.back().Get()) << "the lanes drawn last";
}

TEST_F(RaceTrackTest, MoreRacersThanLanesAndAStageOfNoLevelsAreLoggedAndShowNothingBroken) {
    auto extra = std::make_shared<RacerData>();
    extra->CurrentRacePosition = 1;
    // Key 5 is one past the last lane, as the lanes take keys 0 to 4.
    Current().Racers.Append(5, extra);
    // Dividing the track by zero levels would give no finite step, hence the check on the car's
    // place below.
    configuration.FtueStage->WinCompleteLevels = 0;
    provider->ClearSavedConfiguration();
    Configure();
    Racer(0).CurrentRacePosition = 1;
    const float before = CarY(0);
    EXPECT_EQ(Positions(), NodeStatus::Success);
    EXPECT_FLOAT_EQ(CarY(0), before) << "a step of 0";
    EXPECT_TRUE(std::isfinite(CarY(0)));
    const Strings errors = TrackErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("needs 0 levels"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("racers 5 are not shown"), std::string::npos) << errors[1];
}

// --- the car's move and the countdown ---

TEST_F(RaceTrackTest, AMoveOfNothingIsDoneAtOnceAndAnUnloadedSceneCancelsAMove) {
    auto& move = Lane(0).UpdateRacerPositionCommand().Value();
    EXPECT_TRUE(move.Execute({0.0f}, Engine::CancellationToken::None()).IsCompleted());

    // A distance far too long for three frames, so the task is still pending when the scene goes.
    Engine::Task<> far = move.Execute({100000.0f}, Engine::CancellationToken::None());
    frames.Step(3);
    EXPECT_FALSE(far.IsCompleted());
    runtime.Scenes().UnloadSceneAsync(RaceScene::Name);
    frames.Step(3);
    EXPECT_TRUE(far.IsCanceled());
}

// Here the scene stays loaded, so the cancellation can come only from the token.
TEST_F(RaceTrackTest, ACancelledTokenEndsTheMoveCancelled) {
    Engine::CancellationTokenSource source;
    Engine::Task<> far = Lane(0).UpdateRacerPositionCommand()->Execute({100000.0f}, source.Token());
    frames.Step(2);
    source.Cancel();
    frames.Step(2);
    EXPECT_TRUE(far.IsCanceled());
}

TEST_F(RaceTrackTest, TheCountdownRunsToTheEarlierEndAndShowsTheEndedDisplayOnceOver) {
    const Engine::Ref<Engine::TextLabel> time = view->TimerView()->GetGameObject().GetComponentInChildren<Engine::TextLabel>(true);
    ASSERT_TRUE(time);
    // A 30-minute stage started 10 minutes before the event's end.
    Race().EventStartTime = RaceWorld::clock->UtcNow() - Engine::TimeSpan::FromSeconds(86400 - 600);
    Current().StageDuration = 1800;
    // The event lasts 86400 seconds and started 85800 ago, which leaves 600. The stage has 1800,
    // so the event's end is the nearer one and the label reads 00:10:00.
    configuration.FtueStage->StageDuration = 1800;
    Configure();
    const auto countdown = timer->Execute();
    countdown->OnStart();
    EXPECT_EQ(countdown->Execute(), NodeStatus::Running);
    EXPECT_EQ(time->GetText(), "00:10:00");
    EXPECT_FALSE(view->EndedTimer()->ActiveSelf());
    // Ten minutes are still left, so it is the finished flag that ends the countdown here.
    Race().StageFinished = true;
    EXPECT_EQ(countdown->Execute(), NodeStatus::Success);
    EXPECT_TRUE(view->EndedTimer()->ActiveSelf());
    countdown->OnEnd();

    // The display and the flag are put back, so the second run can end only through the time: 1801
    // seconds is past both the stage's 1800 and the event's remaining 600.
    view->EndedTimer()->SetActive(false);
    Race().StageFinished = false;
    RaceWorld::clock->Advance(Engine::TimeSpan::FromSeconds(1801));
    EXPECT_EQ(Run(timer->Execute(), 0), NodeStatus::Success) << "opened after the stage's time";
    EXPECT_TRUE(view->EndedTimer()->ActiveSelf());
}

} // namespace
} // namespace Client::Runtime::Testing
