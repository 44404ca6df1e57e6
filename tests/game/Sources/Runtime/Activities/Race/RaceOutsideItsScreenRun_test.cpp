#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

// The race where the player is, outside its screen: the banner at a level's start after a
// closed stage, its join, the standings on the level won, the lobby's race button with its
// level-up, and the race screen's Play, every control pressed where it is drawn. The player is on
// level 25 of a journey of 30 (chapter "Orchard", its bundle downloaded), every other feature of
// the lobby seen; the race in force is the built-in one with its banner allowed at once after
// a stage (live operations would send such a configuration).
struct RaceOutsideItsScreenRunTest : GameFieldRunTest {
    static constexpr int LevelIndex = 24; // level 25
    static constexpr int JourneyLength = 30;

    RaceData& Race() { return *App<PlayerProfile>()->RaceData; }
    std::shared_ptr<RacerData> Player() { return *Race().CurrentRaceStage->Racers.Find(RaceService::PlayerKey); }
    ::testing::AssertionResult TapWhenDrawn(const std::string& text, int frames = 300) {
        if (!RunUntil([&] { return static_cast<bool>(eye.Shows(text)); }, frames)) return eye.Shows(text);
        return eye.TapText(text);
    }
    Engine::GameObject* InRace(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    // The race screen's Play, tapped where it is drawn (the lobby's own Play lies under the
    // screen's backdrop, drawn but covered).
    ::testing::AssertionResult TapRacePlay() {
        Engine::GameObject* play = InRace("PlayButton");
        if (!play) return ::testing::AssertionFailure() << "the race screen has no Play";
        return eye.TapObject(*play);
    }
    bool RacePlayDrawn() {
        if (!Loaded(RaceScene::Name)) return false;
        Engine::GameObject* play = InRace("PlayButton");
        return play && eye.DrawnArea(*play);
    }
    // The time left as the lobby's race button draws it.
    bool DrawsACountdown() {
        static const std::regex countdown("[0-9]{2}:[0-9]{2}:[0-9]{2}");
        for (const auto& text : eye.Texts())
            if (std::regex_match(text.text, countdown)) return true;
        return false;
    }

    // The lobby with the competitions started and the race's banner allowed at once; the first
    // stage joined and closed without a win, so the event runs between two stages.
    void EnterAfterAClosedStage() {
        WriteJourneyStartingWith(JourneyLevel(1), JourneyLength);
        Game().Settings().SetInt(AssetBundlesConst::MarkerKey("chapter_orchard"), 1);
        Game().Settings().SetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, 2);
        Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }, 20));
        EnterLobby();
        auto profile = App<PlayerProfile>();
        profile->SetCurrentLevel(LevelIndex);
        StartCompetitions();
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        auto provider = App<RaceConfigurationProvider>();
        auto configuration = std::make_shared<RaceConfiguration>(*provider->ActiveConfiguration());
        configuration->FtueStage->LevelPopUpActiveCooldown = 0;
        for (StageConfiguration& stage : *configuration->RegularStages) stage.LevelPopUpActiveCooldown = 0;
        provider->SetRemoteConfiguration(configuration);
        Race().Unlocked = true;
        App<RaceService>()->StartRaceStage();
        ASSERT_TRUE(Race().StageStarted);
        App<RaceService>()->FinishStage();
        ASSERT_FALSE(Race().StageStarted);
        ASSERT_TRUE(Race().EventStarted);
        Frame();
        analytics.Take();
    }
};

TEST_F(RaceOutsideItsScreenRunTest, TheBannerJoinsTheStandingsCountTheWinTheLobbyButtonFollowsAndPlayGoesOn) {
    EnterAfterAClosedStage();
    if (HasFatalFailure()) return;

    // The level's start shows the banner over the level; its join, pressed where drawn, starts
    // the next stage.
    PlayFromLobby();
    FindLevel();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Join the race!")); }, 300)) << "the banner never showed";
    EXPECT_TRUE(eye.Shows("Stage 1")) << "the first stage again: the closed one was not won";
    ExpectLevelIsUsable();
    ASSERT_TRUE(eye.TapText("Join"));
    ASSERT_TRUE(Race().StageStarted);
    const int startLevel = Race().CurrentRaceStage->StartLevel;
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("Join the race!"); }, 300)) << "the banner stayed after the join";
    ExpectLevelIsUsable();

    // The level won by drops as drawn: the standings show every racer, the player one level up.
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value()) << "the level was not won";
    const LevelWonPopup& popup = root->Parts.WonPopup;
    ASSERT_TRUE(RunUntil([&] { return popup.ContinueButton && popup.ContinueButton->IsInteractable(); }));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(App<PlayerProfile>()->PlayerName())); }, 300))
        << "the player's row is not drawn";
    for (int i = 0; i < 200; ++i) Frame(); // the level-up of the player's row ends
    for (const auto& [key, racer] : Race().CurrentRaceStage->Racers) {
        if (racer->IsPlayer) continue;
        EXPECT_TRUE(eye.Shows(racer->BotSaveModel->Name)) << "opponent " << key;
    }
    EXPECT_TRUE(eye.Shows(std::to_string(startLevel + Player()->CurrentRacePosition + 1))) << "the player one level up";
    EXPECT_EQ(Player()->CurrentRacePosition, 0) << "the standings count the level themselves, before the race does";
    ContinueOnLevelWonPopup(LevelIndex + 1);
    if (HasFatalFailure()) return;

    // In the lobby the level-up plays once as the entry runs, then the button counts down with
    // the player's medal.
    int flagFrames = 0;
    const auto watchFlag = [&] {
        if (!Loaded("Lobby")) return;
        if (Engine::GameObject* flag = InLobby("Flag"); flag && flag->ActiveInHierarchy()) ++flagFrames;
    };
    ASSERT_TRUE(RunUntil([&] {
        watchFlag();
        return Loaded("Lobby") && !Loaded("Activity_Main") && LobbyReleased() && LobbyFeaturesFinished();
    })) << "the lobby never came back";
    EXPECT_EQ(Player()->CurrentRacePosition, 1) << "the race counted the won level once";
    EXPECT_GT(flagFrames, 0) << "the level-up never flew its flag";
    EXPECT_FALSE(App<ShowLobbyRaceUpdateState>()->Value());
    ASSERT_TRUE(RunUntil([&] { return !InLobby("Flag")->ActiveInHierarchy(); }, 300)) << "the flag never landed";
    const int flown = flagFrames;
    for (int i = 0; i < 300; ++i) {
        Frame();
        watchFlag();
    }
    EXPECT_EQ(flagFrames, flown) << "the flag flew again";
    ASSERT_TRUE(RunUntil([&] { return DrawsACountdown(); }, 300)) << "the race button draws no time left:" << eye.TextsDrawn();
    const int place = Player()->MyPlace;
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 5);
    Engine::GameObject* medal = InLobby("Medal" + std::to_string(place));
    ASSERT_TRUE(medal);
    EXPECT_TRUE(eye.DrawnArea(*medal)) << "the medal of place " << place << " is not drawn";
    for (int other = 1; other <= 5; ++other) {
        Engine::GameObject* m = InLobby("Medal" + std::to_string(other));
        if (!m || other == place) continue;
        EXPECT_FALSE(eye.DrawnArea(*m)) << "medal " << other << " is drawn beside the player's " << place;
    }
    EXPECT_FALSE(App<ShowLobbyRaceUpdateState>()->Value());
    ExpectScreenIsUsable();

    // The button opens the race; its Play, pressed where drawn, goes to the next level.
    ASSERT_TRUE(eye.TapText("Race"));
    ASSERT_TRUE(RunUntil([&] { return RacePlayDrawn(); }, 600))
        << "the race screen never offered Play";
    ExpectScreenIsUsable();
    ASSERT_TRUE(TapRacePlay());
    ASSERT_TRUE(RunUntil([&] {
        return !Loaded("Lobby") && !Loaded(RaceScene::Name) && Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value();
    })) << "Play on the race screen never reached the level";
    root = {};
    FindLevel();
    ExpectLevelIsUsable();
}

// A level won while the race waits between stages: the win screen shows the banner below the
// popup's panel, clear of it, and its join pressed there starts the stage.
TEST_F(RaceOutsideItsScreenRunTest, TheWinScreenShowsTheBannerClearOfThePopupAndItsJoinStartsTheStage) {
    EnterAfterAClosedStage();
    if (HasFatalFailure()) return;
    PlayFromLobby();
    FindLevel();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Join the race!")); }, 300)) << "the banner never showed";
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("Join the race!"); }, 1000)) << "the level's banner never went by itself";
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value()) << "the level was not won";
    const LevelWonPopup& popup = root->Parts.WonPopup;
    ASSERT_TRUE(RunUntil([&] { return popup.ContinueButton && popup.ContinueButton->IsInteractable(); }));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Join the race!")); }, 300)) << "the win screen shows no banner";
    for (int i = 0; i < 50; ++i) Frame(); // faded in
    const Engine::GameObject* panel = FindIn(popup.View->GetGameObject().GetTransform(), "Panel");
    ASSERT_TRUE(panel);
    const std::optional<Engine::Rect> banner = eye.DrawnArea(root->Parts.JoinRace.View->GetGameObject());
    const std::optional<Engine::Rect> drawn = eye.DrawnArea(*panel);
    ASSERT_TRUE(banner && drawn);
    EXPECT_FALSE(banner->Overlaps(*drawn)) << "the banner at " << Engine::Testing::PlayerEye::Describe(*banner)
                                           << " lies on the popup's panel at " << Engine::Testing::PlayerEye::Describe(*drawn);
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Join"));
    EXPECT_TRUE(Race().StageStarted);
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("Join the race!"); }, 300));
    ContinueOnLevelWonPopup(LevelIndex + 1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && LobbyReleased(); })) << "the lobby never came back";
}

// On the journey's last level, the last chapter's end, the race's Play shows the coming-soon
// popup, whose OK gives the race screen back.
TEST_F(RaceOutsideItsScreenRunTest, PlayOnTheLastLevelShowsComingSoonWhoseOkClosesIt) {
    EnterAfterAClosedStage();
    if (HasFatalFailure()) return;
    *App<ChaptersConfiguration>() = *ChaptersConfiguration::Parse(
        R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":11,"AssetBundleKey":"forest_island_30"},)"
        R"("2":{"LevelFrom":12,"LevelTo":22,"AssetBundleKey":"chapter_farmyard"},)"
        R"("3":{"LevelFrom":23,"LevelTo":29,"AssetBundleKey":"chapter_orchard"}}})");
    App<RaceService>()->StartRaceStage();
    App<PlayerProfile>()->SetCurrentLevel(JourneyLength - 1);
    ASSERT_TRUE(TapWhenDrawn("Race"));
    ASSERT_TRUE(RunUntil([&] { return RacePlayDrawn(); }, 600))
        << "the race screen never offered Play";
    ExpectScreenIsUsable();
    ASSERT_TRUE(TapRacePlay());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PlayPopups::NewLevelsComingSoonText)); }, 300));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] {
        return !eye.Shows(PlayPopups::NewLevelsComingSoonText) && RacePlayDrawn();
    }, 300)) << "OK never gave the race screen back";
    EXPECT_TRUE(Loaded(RaceScene::Name));
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded("Activity_Main"));
    ExpectScreenIsUsable();
    // Left as a player leaves it, with the track's moves ended.
    EXPECT_TRUE(LeaveRace()) << "the race never closed";
}

} // namespace
} // namespace Client::Runtime::Testing
