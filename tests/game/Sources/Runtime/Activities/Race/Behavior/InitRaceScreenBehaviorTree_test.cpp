/*
 * Tests the tree that sets up the race screen: which of the info, join, race and result screens it
 * shows, where it places the cars and what it writes on the labels. The fixture opens the scene
 * but leaves the entry unstarted, so a test can arrange race data, configuration and view first.
 * StartEntry then runs it the usual way, while some tests clear its cache and execute it again to
 * see a second set-up.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Race/Behavior/InitRaceScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

// The race scene opened over the world's race; the entry starts when a test says so.
struct RaceEntryTest : RaceSceneWorld {
    Engine::Ref<InitRaceScreenBehaviorTree> entry;

    // The entry can be looked up only once the scene is open. The race starts unlocked with a
    // stage running; NoStage takes the stage away for tests that need the join screen.
    RaceEntryTest() {
        OpenRace();
        entry = runtime.Scenes().FindObjectOfType<InitRaceScreenBehaviorTree>(true);
        EXPECT_TRUE(entry);
        Race().Unlocked = true;
    }
    void NoStage() { service->ResetEvent(); }
    // Runs `frames` frames.
    void Frames(int count) { frames.Step(count); }
    bool Play() { return view->PlayButton()->GetGameObject().ActiveSelf(); }
    bool Blocker() { return view->InputBlocker()->ActiveSelf(); }
    // Keeps the result screen from running, so that the set-up's own choices stay visible.
    void WithoutResultScreen() { entry->m_raceScreenBehaviorTree = entry->m_updateRacePositionsBehaviorTree; }
};

// The two screens come one after the other: the join screen must stay hidden until the info is
// closed, and closing it is also what sets Unlocked.
TEST_F(RaceEntryTest, ALockedRaceShowsItsInfoOnceAndItsCloseUnlocksItAndLeadsToTheJoinScreen) {
    NoStage();
    Race().Unlocked = false;
    StartEntry();
    EXPECT_TRUE(Shown("InfoScreen"));
    EXPECT_FALSE(Shown("JoinScreen")) << "the join screen waits for the info";
    EXPECT_FALSE(view->RaceScreenContents()->ActiveSelf());
    EXPECT_EQ(Interactions(), Strings{"Race/ShowInfo"});

    Press("CloseInfo");
    Frames(2);
    EXPECT_FALSE(Shown("InfoScreen"));
    EXPECT_TRUE(Race().Unlocked);
    EXPECT_TRUE(Shown("JoinScreen"));
    EXPECT_EQ(Interactions(), Strings{"Race/CloseInfo"});
}

TEST_F(RaceEntryTest, ARunningStageSkipsTheJoinScreenAndDrivesTheCarsOnFromWhereThePlayerSawThem) {
    // The track is divided into three steps here. With a start at 0 and an end at 300 a step is
    // 100, so the player's car begins near 100 and ends at 200.
    const float step = (EndY() - StartY()) / 3.0f;
    Racer(RaceService::PlayerKey).PreviousRacePosition = 1;
    Racer(RaceService::PlayerKey).CurrentRacePosition = 2;
    StartEntry();
    EXPECT_FALSE(Shown("JoinScreen"));
    EXPECT_FALSE(Shown("InfoScreen"));
    EXPECT_TRUE(view->RaceScreenContents()->ActiveSelf());
    // Half a step of tolerance allows for the car having already moved a little, yet still tells
    // position 1 from positions 0 and 2.
    EXPECT_NEAR(CarY(RaceService::PlayerKey), StartY() + step, step / 2) << "placed at what the player last saw";
    Frames(120);
    EXPECT_FLOAT_EQ(CarY(RaceService::PlayerKey), StartY() + 2 * step);
    // The position last seen catches up with the current one after the drive, so the same move is
    // not shown again at the next opening.
    EXPECT_EQ(Racer(RaceService::PlayerKey).PreviousRacePosition, 2);
    EXPECT_FLOAT_EQ(CarY(0), StartY()) << "a racer without progress stays at the start";
}

// The set-up's play button and blocker by the stage's winners.
TEST_F(RaceEntryTest, ThePlayButtonShowsExactlyWhileNobodyHasFinished) {
    struct Case {
        const char* name;
        std::vector<int> winners;
        bool play;
    };
    for (const Case& c : {Case{"running", {}, true}, Case{"a bot finished", {0}, false}, Case{"the player finished", {RaceService::PlayerKey}, false}}) {
        SCOPED_TRACE(c.name);
        Current().WinnersIds = c.winners;
        // Without this, the set-up of an earlier case could be reused and the changed winners
        // would not count.
        entry->ClearCache();
        WithoutResultScreen();
        Run(entry->Execute(), 5);
        EXPECT_EQ(Play(), c.play);
        EXPECT_EQ(Blocker(), !c.play);
    }
}

TEST_F(RaceEntryTest, AWonStageNobodyClosedShowsItsResultAtOnce) {
    Current().WinnersIds = {RaceService::PlayerKey};
    // With both positions equal no car has a move left to show, so nothing delays the result.
    for (const auto& [key, racer] : Current().Racers) racer->PreviousRacePosition = racer->CurrentRacePosition;
    Race().StageFinished = true;
    StartEntry();
    Frames(2);
    EXPECT_TRUE(win->GetGameObject().ActiveSelf()) << "the result at once";
    EXPECT_FALSE(Play());
}

TEST_F(RaceEntryTest, TheCarsArePlacedByTheirStepsAndTheRequiredLevelKeepsItsTemplate) {
    configuration.FtueStage->WinCompleteLevels = 5;
    // The saved configuration is dropped before Configure so that the changed number of levels
    // takes effect.
    provider->ClearSavedConfiguration();
    Configure();
    Current().StartLevel = 40;
    Racer(0).PreviousRacePosition = 3;
    Racer(0).CurrentRacePosition = 3;
    Engine::Vector3 end = view->TrackEnd()->Position();
    end.y = StartY() + 1000;
    // Makes the track 1000 units long. With five steps instead of three, position 3 lies 1000 * 3
    // / 5 = 600 units from the start.
    view->TrackEnd()->SetPosition(end);
    const float before = CarY(0);
    view->RequiredLevelText()->SetText("Reach {level} {0}");
    WithoutResultScreen();
    StartEntry();
    EXPECT_NEAR(CarY(0) - before, 600.0f, 0.01f);
    // The required level is the start level plus the levels to win, 40 + 5 = 45. Only {0} is
    // replaced.
    EXPECT_EQ(view->RequiredLevelText()->GetText(), "Reach {level} 45") << "a stray brace stays text";

    // The label is overwritten between the two set-ups, and the second must still give the same
    // text as the first.
    view->RequiredLevelText()->SetText(RaceScene::RequiredLevelFormat);
    entry->ClearCache();
    Run(entry->Execute(), 5);
    EXPECT_EQ(view->RequiredLevelText()->GetText(), "Reach {level} 45") << "every set-up fills the scene's template";
}

// Index 7 has neither a logo nor an effect. The missing effect is logged, the sprite stays, and
// the play button shows that the remaining steps still ran.
TEST_F(RaceEntryTest, AStageIndexBeyondTheLogosAndEffectsKeepsTheLogoAndGoesOn) {
    Race().CurrentStageIndex = 7;
    const auto logo = view->LogoImage()->GetSprite();
    WithoutResultScreen();
    StartEntry();
    EXPECT_EQ(view->LogoImage()->GetSprite(), logo);
    EXPECT_TRUE(Play()) << "the set-up went on";
    EXPECT_TRUE(Logged("no background effect for stage 7"));
}

TEST_F(RaceEntryTest, TheOpeningHapticComesOnceNoOverlayCoversTheRace) {
    Race().StageFinished = true; // timed out: the lose overlay shows
    StartEntry();
    Frames(3);
    Engine::GameObject& lose = screen->m_looseOverlayView.Value();
    ASSERT_TRUE(lose.ActiveSelf());
    // Drops the calls made so far, so that the next check covers only frames in which the overlay
    // is up.
    Haptics().ClearCalls();
    Frames(3);
    EXPECT_TRUE(Haptics().Calls().empty()) << "covered by the lose overlay";
    lose.SetActive(false);
    Frames(2);
    EXPECT_FALSE(Haptics().Calls().empty()) << "OpenActiveRaceScreen";
}

} // namespace
} // namespace Client::Runtime::Testing
