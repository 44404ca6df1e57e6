#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/ChangeNamePopup/ChangeNamePopupScene.h"
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/LobbyFeaturesAppearanceBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// From the lobby to a won level and back: the lobby after the win shows what the win made due,
// here the change-name popup (from ChangeNameLevel on, after a level won in this run), which the
// player confirms where it is drawn; then the visit's features come to their end.
struct LobbyLoopTest : GameFieldRunTest {};

TEST_F(LobbyLoopTest, AWonLevelBringsThePlayerBackToTheLobbysDueFeatures) {
    EnterLobby();
    auto profile = App<PlayerProfile>();
    profile->SetCurrentLevel(5);
    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ASSERT_TRUE(RunUntil([&] { return root->Parts.WonPopup.View->GetGameObject().ActiveInHierarchy(); }));
    const int coinsBefore = profile->SoftCurrency();
    ContinueOnLevelWonPopup(6);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main"); })) << "the lobby never came back";
    EXPECT_GT(profile->SoftCurrency(), coinsBefore) << "the level's coins were paid out";
    ASSERT_TRUE(RunUntil([&] { return Loaded("ChangeNamePopup") && eye.Shows(ChangeNamePopupScene::ConfirmText); }))
        << "the change-name popup never opened";
    EXPECT_FALSE(profile->NameChanged);
    ASSERT_TRUE(eye.TapText(ChangeNamePopupScene::ConfirmText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("ChangeNamePopup"); })) << "the popup never closed";
    ASSERT_TRUE(RunUntil([&] { return LobbyFeaturesFinished(); })) << "the lobby's features never came to an end";
    EXPECT_TRUE(profile->NameChanged);
    EXPECT_TRUE(eye.Shows("Play"));
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
