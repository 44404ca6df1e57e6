#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityScenes.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandStates.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelCounterStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelUsageStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/PlaybackSpeedStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"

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
    // A new player's first level is a tutorial level: the loader opens the tutorial scene.
    EXPECT_TRUE(world.Until(
        [&] {
            return world.IsOpen("OnBordingTutorial") &&
                   world.runtime->Scenes().FindObjectOfType<StartOnBoardingTutorialBehaviorTree>();
        },
        5s))
        << world.Story();
}

} // namespace
} // namespace Client::Runtime::Testing
