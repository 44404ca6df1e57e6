#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/ShowWinnersWheelInfoBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelRunFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The lobby's wheel button over the real lobby, every other feature seen, the wheel locked.
struct LobbyButtonRun : WinnersWheelRunTest {
    int unlockLevel = App<GameConfigurationProvider>()->Configuration()->WinnersWheelUnlockLevel;

    LobbyButtonRun() {
        waitForLobbyFeatures = false; // the wheel's tutorial may wait for the player
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        Wheel().Unlocked = false;
        Serve({Tier("first", 5, EightCoins(), 1, 1), Tier("rest", 6, EightCoins())});
    }
    Engine::GameObject* Button() { return InLobby(LobbyFeatureTutorials::ButtonName(WinnersWheelScene::Scene)); }
    std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& line : analytics.Take())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
};

TEST_F(LobbyButtonRun, BelowTheUnlockLevelTheButtonIsHiddenAndNoFreeSpinIsGiven) {
    profile->SetCurrentLevel(unlockLevel - 1);
    EnterLobby();
    Frame();
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Button()->ActiveSelf());
    EXPECT_FALSE(Wheel().FreeSpinUsed);
    EXPECT_EQ(Wheel().WinnersWheelProgress(), 0);
    profile->SetCurrentLevel(unlockLevel); // the next tick looks again
    Frame();
    Frame();
    EXPECT_TRUE(Button()->ActiveSelf());
    EXPECT_TRUE(Wheel().FreeSpinUsed);
    EXPECT_EQ(Wheel().WinnersWheelProgress(), 5) << "set to the tier's amount";
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "5/5"));
}

// The player's first wheel: the button found by its drawn progress, the popup spun and closed
// where drawn, the lobby's Play and coins hidden while it is open and drawn again after.
TEST_F(LobbyButtonRun, ThePlayerOpensSpinsAndClosesTheWheelFromTheLobby) {
    profile->SetCurrentLevel(unlockLevel);
    const int coins = profile->SoftCurrency();
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.ShowsAt("ProgressText", "5/5")); }, 20));
    ExpectScreenIsUsable();
    analytics.Take();
    ASSERT_TRUE(eye.TapObject(*Button())) << "the button that draws the progress";
    ASSERT_TRUE(RunUntil([&] { return Loaded(WinnersWheelScene::Scene) && eye.Shows(UpdateWinnerWheelBehaviorTree::SpinText); }, 50));
    EXPECT_TRUE(Wheel().Unlocked);
    EXPECT_EQ(Lines("Event_"), (std::vector<std::string>{"Event_Start event_id=first game=Journey screen=Lobby {type,level,subtype}",
                                                          "Event_End event_id=first game=Journey screen=Winners_Wheel {type,level}"}));
    Frame();
    EXPECT_FALSE(eye.DrawnArea(*InLobby(LobbyScene::PlayButtonName))) << "the lobby's Play is hidden under the wheel";
    ExpectScreenIsUsable();

    ASSERT_TRUE(Spin({0, 3.5}));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(WinnersWheelScene::CollectText)); }, 2000));
    EXPECT_TRUE(eye.ShowsAt("Amount", "x40"));
    ExpectScreenIsUsable();
    ASSERT_TRUE(SpinEnded()) << "the controls come back once the reward has been shown";
    ASSERT_TRUE(eye.TapText(WinnersWheelScene::CollectText));
    Frame();
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText(WinnersWheelScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(WinnersWheelScene::Scene); }, 50));
    ASSERT_TRUE(RunUntil([&] { return eye.DrawnArea(*InLobby(LobbyScene::PlayButtonName)).has_value(); }, 20)) << "Play is drawn again";
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "0/6")) << "the button shows the next tier's progress";
    EXPECT_EQ(Wheel().TotalSpinsCount, 1);
    EXPECT_EQ(profile->SoftCurrency(), coins + 40);
    ExpectScreenIsUsable();

    // A later tap reports only the interaction.
    analytics.Take();
    ASSERT_TRUE(eye.TapObject(*Button()));
    ASSERT_TRUE(RunUntil([&] { return Loaded(WinnersWheelScene::Scene); }, 50));
    EXPECT_EQ(Lines("Event_"), std::vector<std::string>{});
    EXPECT_EQ(analytics.Named("Screen_Interaction").back(),
              "Screen_Interaction screen_element=winners_wheel_lobby_button game=Journey screen=Lobby {}");
}

// Progress above the amount shows it capped with the ready look and plays no effect, so
// ProgressUpdated stays; without the update state the info tree fails after its last step.
TEST_F(LobbyButtonRun, TheInfoCapsTheProgressAndFailsAtItsEndWithoutTheUpdateState) {
    profile->SetCurrentLevel(unlockLevel + 3);
    Wheel().Unlocked = true;
    Wheel().FreeSpinUsed = true;
    Wheel().SetWinnersWheelProgress(8);
    Wheel().ProgressUpdated = true;
    App<ShowLobbyWinnersWheelUpdateState>()->SetValue(true);
    EnterLobby();
    Frame();
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "5/5"));
    EXPECT_TRUE(Wheel().ProgressUpdated);
    EXPECT_FALSE(App<ShowLobbyWinnersWheelUpdateState>()->Value());
    EXPECT_EQ(Wheel().LevelStartedAt, unlockLevel + 3);
    for (const char* ready : {"Pointer", "Particles", "BackParticles"}) EXPECT_TRUE(FindIn(Button()->GetTransform(), ready)->ActiveSelf()) << ready;

    const auto info = Scenes().FindObjectOfType<ShowWinnersWheelInfoBehaviorTree>(true);
    ASSERT_TRUE(info);
    Wheel().ProgressUpdated = true; // as a won level leaves it
    Wheel().SetWinnersWheelProgress(3); // the progress runner shows it again
    Frame();
    Frame();
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "3/5"));
    EXPECT_FALSE(Wheel().ProgressUpdated) << "the effect played";
    EXPECT_EQ(info->GetGameObject().GetComponent<BTE::BehaviorTreeYieldInstruction>()->Status(), BehaviorTree::NodeStatus::Failure);
    EXPECT_FALSE(FindIn(Button()->GetTransform(), "Pointer")->ActiveSelf());
}

} // namespace
} // namespace Client::Runtime::Testing
