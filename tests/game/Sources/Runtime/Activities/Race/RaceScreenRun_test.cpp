#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

// The race as a player meets it over the game's lobby, with the built-in race in force and the
// race dispatcher running: every control pressed where it is drawn. The player is on level 25
// of a journey of 30 levels (chapter "Orchard", its bundle downloaded), every other feature of
// the lobby seen already (the race still locked).
struct RaceScreenRunTest : GameFieldRunTest {
    static constexpr int LevelIndex = 24; // level 25
    static constexpr int JourneyLength = 30;

    RaceData& Race() { return *App<PlayerProfile>()->RaceData; }
    int PlayerSteps() { return (*Race().CurrentRaceStage->Racers.Find(RaceService::PlayerKey))->CurrentRacePosition; }
    bool Sent(const std::string& name) {
        for (const auto& event : analytics.outlets->platform)
            if (event.name == name) return true;
        return false;
    }
    // Taps `text` once it is drawn (a frame drawn after each look).
    ::testing::AssertionResult TapWhenDrawn(const std::string& text, int frames = 300) {
        if (!RunUntil([&] { return static_cast<bool>(eye.Shows(text)); }, frames)) return eye.Shows(text);
        return eye.TapText(text);
    }
    Engine::GameObject* InRace(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    static void ForEachNamed(Engine::Transform& at, const std::string& name, const std::function<void(Engine::GameObject&)>& visit) {
        if (at.GetGameObject().Name() == name) visit(at.GetGameObject());
        for (int i = 0; i < at.ChildCount(); ++i) ForEachNamed(at.GetChild(i), name, visit);
    }
    // What of the race screen below a screen over it is drawn (nothing may show through).
    void ExpectRaceScreenHidden(const char* screen) {
        for (const char* below : {"Logo", "CloseButton"}) {
            Engine::GameObject* object = InRace(below);
            ASSERT_TRUE(object) << below;
            EXPECT_FALSE(eye.DrawnArea(*object)) << "'" << below << "' is drawn under the " << screen;
        }
    }
};

TEST_F(RaceScreenRunTest, ThePlayerLearnsTheRaceJoinsWinsCollectsAndGoesBackToTheLobby) {
    WriteJourneyStartingWith(JourneyLevel(1), JourneyLength);
    Game().Settings().SetInt(AssetBundlesConst::MarkerKey("chapter_orchard"), 1);
    Game().Settings().SetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, 2); // the lobby saw "Orchard" already
    // The start-up loads the game's audio before the lobby; the race's close plays the chapter's ambience.
    Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
    ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }, 20));
    EnterLobby();
    App<PlayerProfile>()->SetCurrentLevel(LevelIndex); // the race offered when live operations are ready
    StartCompetitions();
    auto profile = App<PlayerProfile>();
    SeeLobbyFeatures(*profile);
    SeeNewAvatars(*profile);
    profile->SetCurrentLevel(LevelIndex);
    Frame();
    analytics.Take();

    // Opened from the lobby: the info once, then the stages and their rewards.
    ASSERT_TRUE(eye.TapText("Race"));
    ASSERT_TRUE(RunUntil([&] { return Loaded(RaceScene::Name) && static_cast<bool>(eye.Shows("Got it")); }, 200));
    EXPECT_TRUE(eye.Shows("Win levels to move your car. Finish first to win the chest!"));
    ExpectRaceScreenHidden("info screen");
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Got it"));

    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Stage 1")); }, 50));
    EXPECT_TRUE(Race().Unlocked);
    EXPECT_TRUE(eye.ShowsAt("RequiredLevels", "5")) << "the first-time stage";
    EXPECT_TRUE(eye.ShowsAt("Reward", "50"));
    EXPECT_TRUE(eye.ShowsAt("RequiredLevels", "10")) << "the repeating stage's card";
    EXPECT_TRUE(eye.ShowsAt("Reward", "100"));
    ExpectRaceScreenHidden("join screen");
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Start"));
    ASSERT_TRUE(RunUntil([&] { return Race().StageStarted; }, 50));
    EXPECT_TRUE(Sent("Objective_Start"));
    Frame();
    EXPECT_TRUE(eye.Shows("Reach level 29")) << "the start level (index 24) and the five levels of the stage";
    EXPECT_TRUE(eye.Shows("Race")) << "the title is back once the join screen has gone";
    ExpectScreenIsUsable();
    ASSERT_TRUE(TapWhenDrawn(RaceScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(RaceScene::Name); }, 100));

    // The first won level played: Play, drops as drawn, Continue; the dispatcher moves the player.
    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ContinueOnLevelWonPopup(LevelIndex + 1);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && LobbyReleased(); })) << "the lobby never came back";
    ASSERT_TRUE(RunUntil([&] { return PlayerSteps() == 1; }, 200));
    ASSERT_TRUE(RunUntil([&] { return LobbyFeaturesFinished(); })) << "the lobby's features never came to an end";
    // The four others as the journey raises the level.
    for (int won = 2; won <= 5; ++won) {
        profile->SetCurrentLevel(profile->CurrentLevel() + 1);
        ASSERT_TRUE(RunUntil([&] { return PlayerSteps() == won; }, 200)) << "step " << won;
    }
    EXPECT_TRUE(Sent("Objective_Progress"));
    ASSERT_TRUE(RunUntil([&] { return Race().StageFinished; }, 200));
    EXPECT_TRUE(Sent("Objective_Complete"));

    // Reopened on the result: the close pays the stage before its overlay shows.
    ASSERT_TRUE(TapWhenDrawn("Race"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(RaceScene::WinText)); }, 600)) << "the cars drive, then the result";
    ExpectScreenIsUsable();
    const int coins = profile->SoftCurrency();
    ASSERT_TRUE(eye.TapText(RaceScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("You won!")) && static_cast<bool>(eye.Shows("Collect")); }, 300));
    EXPECT_EQ(profile->SoftCurrency(), coins + 50) << "granted before the overlay shows";
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("x50")); }, 300)) << "the stage's reward as drawn";
    ExpectRaceScreenHidden("stage reward");
    Engine::GameObject* contents = InRace("Contents");
    ASSERT_TRUE(contents);
    EXPECT_FALSE(eye.DrawnArea(*contents)) << "the track shows through the stage reward";
    Engine::GameObject* dim = InRace("RewardOverlay");
    ASSERT_TRUE(dim);
    int medals = 0;
    for (const auto& root : Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
        ForEachNamed(root->GetTransform(), "Medal", [&](Engine::GameObject& medal) {
            if (!eye.DrawnArea(medal)) return;
            ++medals;
            EXPECT_TRUE(eye.DrawnBefore(medal, *dim)) << "a medal is drawn over the stage reward's dim";
        });
    EXPECT_GT(medals, 0) << "the result's medals stay under the dim";
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Collect"));

    // The next stage's join screen, closed, then the race.
    ASSERT_TRUE(RunUntil([&] { return Loaded(RaceScene::Name) && static_cast<bool>(eye.Shows("Start")); }, 300)) << "the next stage's join screen";
    EXPECT_TRUE(eye.Shows("Stage 2"));
    ExpectRaceScreenHidden("next join screen");
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("X"));
    ASSERT_TRUE(TapWhenDrawn(RaceScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(RaceScene::Name); }, 100));
    Frame();
    EXPECT_FALSE(eye.Shows("Reach level 29"));
    EXPECT_TRUE(eye.Shows("Play")) << "the lobby is back";
    ExpectScreenIsUsable();

    EXPECT_TRUE(MatchesGolden(analytics.Take(), std::filesystem::path(__FILE__).parent_path() / "race_screen_run.trace"));
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
