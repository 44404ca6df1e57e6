#include <memory>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotice.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/RaceNotices.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The banner in the game field that the lobby's Play loaded: wired into the start-up and the
// scene's services, drawn over the level and joined where its button is drawn, over the
// application's own race service.
TEST_F(GameFieldRunTest, TheJoinRaceBannerIsDrawnOverTheLevelAndItsJoinPressedWhereDrawnStartsAStage) {
    PlayLevelOne(JourneyLevel(1));
    const JoinRaceNotificationParts& banner = root->Parts.JoinRace;
    EXPECT_EQ(root->Play->Startup->m_joinRaceNoticeTree.Get(), banner.Tree.Get());
    EXPECT_TRUE(dynamic_cast<RaceNotices*>(Scene<IRaceNotices>().get()));
    EXPECT_TRUE(dynamic_cast<JoinRaceNotice*>(Scene<IJoinRaceNotice>().get()));
    EXPECT_FALSE(banner.View->GetGameObject().ActiveSelf()) << "a locked race shows nothing at the level's start";

    const std::shared_ptr<RaceData> race = App<PlayerProfile>()->RaceData;
    ASSERT_TRUE(race);
    race->Unlocked = true;
    App<GameConfigurationProvider>()->Editable()->RaceUnlockLevel = 0; // offered from the first level
    MakeLiveOpsReady(); // the built-in race is in force
    Engine::Task<> shown = Scene<IRaceNotices>()->ShowJoinRaceNoticeAsync(JoinRaceDisplaySource::WinScreen);
    EXPECT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(banner.View->GetGameObject().ActiveSelf()) << "the idle race is offered";
    EXPECT_FALSE(Scene<IngameBannerPlaceAvailableState>()->Value());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(eye.Shows("Join the race!"));
    EXPECT_TRUE(eye.Shows("Stage 1"));
    ExpectLevelIsUsable();

    ASSERT_TRUE(eye.TapText("Join"));
    EXPECT_TRUE(race->StageStarted);
    ASSERT_TRUE(RunUntil([&] { return !banner.View->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(Scene<IngameBannerPlaceAvailableState>()->Value());
    for (int i = 0; i < 5; ++i) Frame();
    if (banner.StartRewardOverlay->ActiveSelf()) {
        ExpectLevelIsUsable();
        ASSERT_TRUE(eye.TapText("OK"));
        EXPECT_TRUE(RunUntil([&] { return !banner.StartRewardOverlay->ActiveSelf(); }));
    }
    EXPECT_FALSE(eye.Shows("Join the race!"));
    ExpectLevelIsUsable();
}

// The level's start runs the banner with LevelStart: the built-in race never shows it before an
// event's first stage (LevelPopUpStart -1), so the first start after the cooldown only sets
// the event's flag.
TEST_F(GameFieldRunTest, TheLevelStartRunsTheBannerWhichTheBuiltInRaceOnlyFlagsBeforeItsFirstStage) {
    WriteJourneyStartingWith(JourneyLevel(1));
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    EnterLobby();
    App<GameConfigurationProvider>()->Editable()->RaceUnlockLevel = 0;
    MakeLiveOpsReady();
    const std::shared_ptr<RaceData> race = App<PlayerProfile>()->RaceData;
    ASSERT_TRUE(race);
    race->Unlocked = true;
    ASSERT_FALSE(race->JoinRaceEventNotificationShown);
    PlayFromLobby();
    FindLevel();
    EXPECT_TRUE(race->JoinRaceEventNotificationShown);
    EXPECT_FALSE(root->Parts.JoinRace.View->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Scene<IngameBannerPlaceAvailableState>()->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
