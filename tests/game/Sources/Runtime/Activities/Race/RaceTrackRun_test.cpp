/*
 * Plays the race screen inside the running game and checks what is drawn against the race data.
 * The test enters the lobby, puts a race in force, starts a stage through the real service and
 * sets the racers' steps by hand. Only then does it load the scene, because the track is set up
 * from that data on entry. Later it marks the stage as finished and lets a few frames pass, so
 * that the screen's loop finds the result.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"

namespace Client::Runtime::Testing {
namespace {

// "Race" over the game's lobby, as a player sees it, on a stage the player joined from the
// lobby; the screen's entry sets the track up and its loop shows the result.
struct RaceTrackRunTest : EndToEndTest {

    RaceData& Race() { return *App<PlayerProfile>()->RaceData; }
    RacerData& Racer(int key) { return **Race().CurrentRaceStage->Racers.Find(key); }
    // Gives -1 for a car that is not drawn. The car object itself must exist in the race scene,
    // since the lookup is dereferenced.
    float CarHeight(int key) {
        const auto area = eye.DrawnArea(*InRace("Car" + std::to_string(key)));
        return area ? area->y : -1.0f;
    }
    // Looks only under the roots of the race scene, so objects of the same name in other scenes
    // cannot match.
    Engine::GameObject* InRace(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
};

TEST_F(RaceTrackRunTest, TheTrackShowsEachRacerWhereItStandsAndThenTheResult) {
    EnterLobby();
    App<LiveOpsReadyState>()->SetValue(true); // what the start-up, not run here, ends with
    App<PlayerProfile>()->SetCurrentLevel(App<GameConfigurationProvider>()->Configuration()->RaceUnlockLevel);
    RaceConfiguration race; // the scripted events carry no race
    race.EventId = "77";
    race.Duration = 86400;
    race.FtueStage = Stage("ftue");
    race.RegularStages = std::vector<StageConfiguration>{Stage("r1")};
    App<RaceConfigurationProvider>()->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(race));
    // Race() dereferences this record, so it has to exist before the next line.
    if (!App<PlayerProfile>()->RaceData) App<PlayerProfile>()->RaceData = std::make_shared<RaceData>();
    Race().Unlocked = true;
    App<RaceService>()->StartRaceStage();
    // The message is built only when the assertion fails; it then lists the log lines that mention
    // the race, which tell why the start was refused.
    ASSERT_TRUE(Race().StageStarted) << [&] {
        std::string lines;
        for (const auto& entry : log->Entries())
            if (entry.message.find("Race") != std::string::npos) lines += "\n" + entry.message;
        return lines;
    }();
    const int start = Race().CurrentRaceStage->StartLevel;
    // Key 3 is left at no steps, so the four racers checked below stand at 0, 1, 2 and 3 steps.
    Racer(0).CurrentRacePosition = 1;
    Racer(RaceService::PlayerKey).CurrentRacePosition = 2;
    Racer(1).CurrentRacePosition = 3;

    Scenes().AssetCatalogue().LoadSceneAsync(RaceScene::Name);
    ASSERT_TRUE(RunUntil([&] { return Loaded(RaceScene::Name); }, 20));
    for (int i = 0; i < 120; ++i) Frame(); // the cars drive to their places

    EXPECT_TRUE(eye.ShowsAt("Name2", App<PlayerProfile>()->PlayerName()));
    // A level label shows the start level plus the racer's steps: 2 for the player, 3 for key 1,
    // none for key 3.
    EXPECT_TRUE(eye.ShowsAt("Level2", std::to_string(start + 2)));
    EXPECT_TRUE(eye.ShowsAt("Level1", std::to_string(start + 3)));
    EXPECT_TRUE(eye.ShowsAt("Level3", std::to_string(start)));
    EXPECT_TRUE(eye.ShowsAt("Text", RaceScene::PlayText));
    // More steps must put a car higher: keys 3, 0, 2, 1 from the bottom up.
    EXPECT_LT(CarHeight(3), CarHeight(0));
    EXPECT_LT(CarHeight(0), CarHeight(RaceService::PlayerKey));
    EXPECT_LT(CarHeight(RaceService::PlayerKey), CarHeight(1));
    ExpectScreenIsUsable();

    // The player is second in the list, so the screen must show the win text together with "2nd
    // place".
    Race().CurrentRaceStage->WinnersIds = {1, RaceService::PlayerKey};
    Race().StageFinished = true;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(eye.Shows(RaceScene::WinText));
    EXPECT_TRUE(eye.Shows("2nd place"));
    EXPECT_FALSE(eye.Shows("1st place"));
    const auto view = Scenes().FindObjectOfType<RaceScreenView>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->PlayButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(eye.ShowsAt("Name2", App<PlayerProfile>()->PlayerName())) << "the lanes stay above the overlay";
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
