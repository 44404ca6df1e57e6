#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/ToolWorld.h"

namespace Client::Runtime::Testing {
namespace {

// The real application started offline for a new player: its first activity is the game
// field, whose scene is loaded by the real dispatcher.
struct GameFieldSceneBoot : ::testing::Test {
    BootWorld world;
    Engine::Ref<GameFieldSceneRoot> root;

    void SetUp() override {
        world.device.reachability = Engine::NetworkReachability::NotReachable;
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready() && world.IsOpen(GameFieldScene::Name); })) << world.Story();
        root = world.runtime->Scenes().FindObjectOfType<GameFieldSceneRoot>();
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->Play) << world.Story();
    }
    Engine::DiContainer& Scene() { return *root->GetScene().Container(); }
};

TEST_F(GameFieldSceneBoot, TheSceneSeesTheDispatcherAndBindsOneObjectPerType) {
    Engine::DiContainer& scene = Scene();
    EXPECT_EQ(scene.Parent(), world.runtime->Scenes().GetSceneByName(ActivityScenes::DispatcherScene).Container());
    GameFieldPlay& play = *root->Play;
    // What the play's trees hold is what every other part of the scene resolves.
    EXPECT_EQ(scene.Resolve<LevelMovesState>(), play.Moves);
    EXPECT_EQ(scene.Resolve<LevelScoreState>(), play.States.Score);
    EXPECT_EQ(scene.Resolve<CollectGemsState>(), play.States.Gems);
    EXPECT_EQ(scene.Resolve<CalculatedScoreAdditionState>(), play.States.ScoreAddition);
    EXPECT_EQ(scene.Resolve<FieldChangesDisplayInProgressState>(), play.States.InProgress);
    EXPECT_EQ(scene.Resolve<SpeedUpFlipsDelayState>(), play.States.SpeedUpFlipsDelay);
    EXPECT_EQ(scene.Resolve<StacksDropCoordinates>(), play.Drops);
    EXPECT_EQ(scene.Resolve<FieldChangesResultState>(), play.Result);
    EXPECT_EQ(scene.Resolve<CurrentFieldModeState>(), play.FieldModel);
    EXPECT_EQ(scene.Resolve<BanksRefreshCountState>(), play.Brc);
    EXPECT_EQ(scene.Resolve<LoseLevelState>(), play.Lost);
    EXPECT_EQ(scene.Resolve<LevelWonState>(), play.Won);
    EXPECT_EQ(scene.Resolve<LevelAppearedState>(), play.Appeared);
    EXPECT_EQ(scene.Resolve<PlayOnUsedState>(), play.PlayOnUsed);
    EXPECT_EQ(scene.Resolve<OverrideNextHandState>(), play.OverrideNextHand);
    EXPECT_EQ(scene.Resolve<HandPowerupStackPreviewCoordinatesState>(), play.HandPowerup.Preview);
    EXPECT_EQ(scene.Resolve<UsedPowerups>(), play.HandPowerup.Used);
    EXPECT_NE(scene.Resolve<UsedPowerups>(), world.App<UsedPowerups>()) << "the scene's own shadows the application's";
    EXPECT_EQ(play.HandPowerup.Profile, world.App<PlayerProfile>());
    // The hand generator over the level installer's choice.
    EXPECT_EQ(scene.Resolve<GenerateBanksCommand>(), play.Hand.Generator);
    EXPECT_EQ(scene.Resolve<InvisibleHandContext>(), play.Hand.Context);
    EXPECT_EQ(scene.Resolve<StacksTypeState>(), play.Hand.StacksType);
    EXPECT_EQ(play.Hand.Context->Configuration, scene.Resolve<InvisibleHandConfiguration>());
    EXPECT_EQ(std::static_pointer_cast<const LevelConfiguration>(scene.Resolve<LevelConfiguration>()), play.Level);
    EXPECT_TRUE(play.Hand.Context->StackGeneration);
    EXPECT_TRUE(play.Hand.Context->BankStackInjections);
}

TEST_F(GameFieldSceneBoot, TheStartUpRunsOnItsRunnerUntilTheLevelHasAppeared) {
    GameFieldPlay& play = *root->Play;
    LevelStartupBehaviorTree& startup = *play.Startup;
    Engine::DiContainer& scene = Scene();
    EXPECT_EQ(startup.m_usedPowerups, scene.Resolve<UsedPowerups>());
    EXPECT_TRUE(startup.m_loadGameSaveCommand);
    EXPECT_TRUE(startup.m_popups);
    ASSERT_TRUE(world.Until([&] { return play.Appeared->Value(); }, 10s)) << world.Story();
    EXPECT_EQ(world.runtime->Scenes().GetActiveScene().Name(), GameFieldScene::Name);
    EXPECT_FALSE(root->Board.fieldView->FieldCells().empty());
    int shown = 0;
    for (const auto& slot : play.Slots)
        shown += slot->ChipsStackView()->ChipsCount() > 0 ? 1 : 0;
    EXPECT_GT(shown, 0) << "the hand shows";
    // The scene's trees the start-up starts are the scene's own.
    EXPECT_EQ(startup.m_levelUiTree.Get(), root->Parts.LevelUi.Get());
    EXPECT_EQ(startup.m_goalPopupTree.Get(), root->Parts.GoalPopup.Get());
    EXPECT_EQ(startup.m_bannerTree.Get(), root->Parts.Banner.Get());
    EXPECT_EQ(play.WinCheck->m_levelWinBehaviorTree.Get(), root->Parts.WinSequence.Get());
    EXPECT_EQ(root->Parts.WinSequence->m_showLevelWonPopupTree.Get(), root->Parts.WonPopup.Show.Get());
    EXPECT_EQ(play.HandPowerup.DropTree->m_handCancelUi.Get(), root->Parts.Boosters->HandCancelUi.Get());
    // The quit handler: on from the start-up's step 7, off with the win; the one of the scene.
    const Engine::Ref<GameSceneApplicationQuitHandler> quit = root->Parts.QuitHandler;
    ASSERT_TRUE(quit);
    EXPECT_TRUE(quit->GetGameObject().ActiveSelf());
    EXPECT_EQ(startup.m_gameSceneApplicationQuitHandler.Get(), &quit->GetGameObject());
    EXPECT_EQ(root->Parts.WinSequence->m_gameSceneApplicationQuitHandler.Get(), &quit->GetGameObject());
    EXPECT_EQ(scene.Resolve<GameSceneApplicationQuitHandler>().get(), quit.Get());
    EXPECT_TRUE(quit->m_analytics);
    // A new player's first level is a tutorial level: the loader opens the tutorial scene.
    EXPECT_TRUE(world.Until(
        [&] {
            return world.IsOpen("OnBordingTutorial") &&
                   world.runtime->Scenes().FindObjectOfType<StartOnBoardingTutorialBehaviorTree>();
        },
        5s))
        << world.Story();
}

// The run's background (the "Background" scene's, bound on the application context) is the
// start-up's, the exit's and the next level's; the start-up gives its canvas groups to the
// scene's fades when it is created, and from its build on the scene's background camera,
// behind the board camera, draws it.
TEST_F(GameFieldSceneBoot, TheSceneDrawsTheRunsBackgroundBehindTheBoard) {
    const std::shared_ptr<BackgroundView> background = world.App<BackgroundView>();
    ASSERT_TRUE(background);
    GameFieldPlay& play = *root->Play;
    const GameFieldSceneParts& parts = root->Parts;
    const LevelStartupBehaviorTree& startup = *play.Startup;
    EXPECT_EQ(startup.m_backgroundView.Get(), background.get());
    EXPECT_EQ(parts.ExitToLobby->m_backgroundView.Get(), background.get());
    EXPECT_EQ(parts.WonPopup.PlayNextLevel->m_backgroundView.Get(), background.get());
    EXPECT_EQ(parts.ExitToLobby->m_hideEffect.Get(), parts.ExitHide.Get());
    EXPECT_EQ(startup.m_instantHideEffect.Get(), parts.InstantHide.Get());
    EXPECT_EQ(startup.m_showLevelEffect.Get(), parts.ShowLevel.Get());
    ASSERT_FALSE(startup.m_levelCanvasEffects.empty());
    for (const auto& fade : startup.m_levelCanvasEffects) EXPECT_EQ(fade->m_canvasGroup.Get(), background->m_levelCanvasGroup.Get());
    ASSERT_FALSE(startup.m_lobbyShowEffects.empty());
    for (const auto& fade : startup.m_lobbyShowEffects) EXPECT_EQ(fade->m_canvasGroup.Get(), background->m_backgroundCanvasGroup.Get());
    ASSERT_TRUE(world.Until([&] { return play.Appeared->Value(); }, 10s)) << world.Story();
    ASSERT_TRUE(parts.BackgroundCamera);
    EXPECT_EQ(background->RenderingCamera()->Value().Get(), parts.BackgroundCamera.Get());
    EXPECT_TRUE(background->m_canvas->Enabled());
    EXPECT_TRUE(parts.BackgroundCamera->Enabled());
    EXPECT_LT(parts.BackgroundCamera->Depth(), root->Board.boardCamera->Depth());
    EXPECT_EQ(root->Board.boardCamera->ClearFlags(), Engine::CameraClearFlags::Depth) << "the board is drawn over the background";
    EXPECT_FLOAT_EQ(background->m_levelCanvasGroup->Alpha(), 1.0f) << "the level's background faded in with the level";
    EXPECT_EQ(Scene().Resolve<SelectPepperBombTargetCommand>(), play.PepperTargets);
    EXPECT_EQ(play.Playback->m_selectPepperBombTargetCommand, play.PepperTargets);
    ASSERT_TRUE(play.PepperTargets->m_getTargetCellsFactory);
    EXPECT_EQ(play.PepperTargets->m_getTargetCellsFactory->m_gameplayMechanicsConfigurationProvider,
              world.App<GameplayMechanicsConfigurationProvider>())
        << "the game's provider: the downloaded configuration, else the built-in one";
}

// The scene's tool world over a level with a pepper-bomb cell at (0, 0), a plank two cells
// away and a nest.
struct PepperToolWorld : ToolWorld {
    static std::shared_ptr<LevelConfiguration> Level() {
        const nlohmann::ordered_json json = {
            {"Id", "tool"},
            {"Field",
             {{"CellsString",
               {"pos:0.0;pb:1", "pos:1.0", "pos:2.0;w:1", "pos:0.1", "pos:1.1", "pos:2.1", "pos:0.2;ch:True", "pos:1.2"}}}},
            {"TargetScore", 100000},
            {"MaxBlockSize", 3},
            {"Colors", {"a", "b", "c"}}};
        return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
    }
    static GameFieldScene::Options Options() { return ToolOptions(Level()); }
};

// Rockets of the scene fly only where the gameplay-mechanics configuration lets them, for
// every caller: a tool's own targets, the game's provider (its downloaded configuration),
// else the built-in configuration (a plank within range first).
TEST(GameFieldSceneTargets, RocketsPickOnlyTheConfiguredTargets) {
    const auto nestsOnly = std::make_shared<const GameplayMechanicsConfiguration>(
        nlohmann::ordered_json::parse(R"({"PepperTargets": {"10": [{"Targets": ["TileSystem:ChickenNest"]}],
                                                             "0": [{"Targets": ["TileSystem:PepperBombs"]}]}})")
            .get<GameplayMechanicsConfiguration>());
    const FieldCoordinates launcher{0, 0}, plank{2, 0}, nest{0, 2};
    struct Case {
        const char* name;
        bool toolTargets;
        bool gameProvider;
        FieldCoordinates target;
    };
    const Case cases[] = {
        {"the tool's own targets", true, false, nest},
        {"the game's provider", false, true, nest},
        {"the built-in configuration", false, false, plank},
    };
    for (const Case& c : cases) {
        PepperToolWorld world;
        GameFieldScene::Options options = PepperToolWorld::Options();
        if (c.toolTargets) options.PepperTargets = nestsOnly;
        if (c.gameProvider) {
            auto provider = std::make_shared<GameplayMechanicsConfigurationProvider>();
            provider->SetDownloaded(nestsOnly);
            world.runtime.ApplicationContext().Bind<GameplayMechanicsConfigurationProvider>().FromInstance(provider);
        }
        ASSERT_TRUE(world.Load(std::move(options))) << c.name;
        const std::shared_ptr<SelectPepperBombTargetCommand> select = world.root->Play->PepperTargets;
        ASSERT_TRUE(select) << c.name;
        EXPECT_EQ(world.root->Play->Playback->m_selectPepperBombTargetCommand, select) << c.name;
        for (int i = 0; i < 10; ++i) {
            const auto outputs = select->Execute({{1, launcher}});
            ASSERT_EQ(outputs.size(), 1u) << c.name;
            EXPECT_EQ(outputs[0].To, c.target) << c.name;
        }
    }
}

// The level appears only once the scene's show-level effect has ended: lengthened, it holds
// the hand back and LevelAppearedState comes the chip appearance time after its end. Without
// a background the scene has the same start-up, its background camera off and the board
// camera clearing the screen.
TEST(GameFieldSceneTargets, TheAppearanceWaitsForTheShowLevelEffect) {
    PepperToolWorld world;
    GameFieldScene::Options options = PepperToolWorld::Options();
    options.Dress = [](GameFieldSceneRoot& root) {
        root.Parts.ShowLevel->GetGameObject().GetComponentInChildren<Effects::WaitEffect>()->SetDuration(3000);
    };
    const auto start = world.Now();
    ASSERT_TRUE(world.Load(std::move(options)));
    const GameFieldSceneRoot& root = *world.root;
    EXPECT_GE(world.Now() - start, std::chrono::milliseconds(3000 + 1500));
    EXPECT_LT(world.Now() - start, std::chrono::milliseconds(3000 + 1500 + 300));
    EXPECT_FALSE(root.Parts.ShowLevel->IsPlaying());
    EXPECT_FALSE(root.Play->Startup->m_backgroundView);
    EXPECT_FALSE(root.Parts.BackgroundCamera->Enabled());
    EXPECT_EQ(root.Board.boardCamera->ClearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_FALSE(world.log->Contains("Failed to create a tweener"))
        << "a scene without a background plays no fade without its group";
}

} // namespace
} // namespace Client::Runtime::Testing
