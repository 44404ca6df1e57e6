#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/LivesCounter/LivesCounterScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/LobbyHeader.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/NoAdsButton/NoAdsLobbyButtonHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The lobby entered by a player at level 16 with 3 of 5 lives, the last one lost a minute ago,
// 250 coins and the name "Robin"; the lives counter scene runs as the start-up leaves it.
struct LobbyHeaderTest : EndToEndTest {
    void Enter(int lives = 3) {
        const auto profile = App<PlayerProfile>();
        profile->SetCurrentLevel(16);
        profile->SetPlayerLives(lives);
        profile->SetPlayerLivesLastUpdateTime(clock->UtcNow().AddSeconds(-60));
        profile->SetSoftCurrency(250);
        profile->SetPlayerName("Robin");
        Scenes().AssetCatalogue().LoadSceneAsync(LivesCounterScene::Name);
        EnterLobby();
        Frame();
    }
    Engine::GameObject& Named(const std::string& name) {
        for (const Engine::Ref<Engine::GameObject>& root : Scenes().GetSceneByName(LobbyScene::Name).GetRootGameObjects())
            if (root->Name() == LobbyHeader::CanvasName)
                if (Engine::GameObject* found = Find(*root, name)) return *found;
        throw Engine::InvalidOperationError("no header object " + name);
    }
    static Engine::GameObject* Find(Engine::GameObject& object, const std::string& name) {
        if (object.Name() == name) return &object;
        for (int i = 0; i < object.GetTransform().ChildCount(); ++i)
            if (Engine::GameObject* found = Find(object.GetTransform().GetChild(i).GetGameObject(), name)) return found;
        return nullptr;
    }
    Engine::GameObject& Coins() { return Scenes().FindObjectOfType<SoftCurrencyView>()->GetGameObject(); }
};

// What a player reads: the name, "3/5" with the countdown to the next life, the coins; the lives
// come back while the game runs and the header follows.
TEST_F(LobbyHeaderTest, TheHeaderShowsThePlayerAndFollowsTheLives) {
    Enter();
    ExpectScreenIsUsable();
    EXPECT_TRUE(eye.Shows("Robin"));
    EXPECT_TRUE(eye.Shows("3/5"));
    // A life per 1800 s, the last lost a minute and the lobby's entry ago.
    // The countdown refreshes every 100 ms, so it may read the second before.
    const double left = 1800.0 - (clock->UtcNow() - App<PlayerProfile>()->PlayerLivesLastUpdateTime()).TotalSeconds();
    ASSERT_GT(left, 1680.0) << "the entry took " << 1740.0 - left << " s";
    const int shown = static_cast<int>(left) - 1680;
    EXPECT_TRUE(eye.ShowsAt("Time", fmt::format("28m {}s", shown)) || eye.ShowsAt("Time", fmt::format("28m {}s", shown + 1)))
        << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("250"));
    EXPECT_TRUE(eye.Shows("+"));
    EXPECT_TRUE(eye.DrawnArea(Named(LobbyHeader::ProfileButtonName)));

    clock->SetUtcNow(clock->UtcNow().AddSeconds(29 * 60));
    EXPECT_TRUE(RunUntil([&] { return App<PlayerProfile>()->PlayerLives() == 4; }, 11)) << "within one refresh";
    EXPECT_TRUE(RunUntil([&] { return eye.ShowsAt("Time", "29m 59s"); }, 11)) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("4/5")) << eye.TextsDrawn();
    EXPECT_EQ(analytics.Named("Item_Transaction").size(), 1u);

    App<PlayerProfile>()->SetPlayerName("<b>Robin</b>");
    Frame();
    EXPECT_TRUE(eye.Shows("<b>Robin</b>")) << "a name with markup reads as typed";
}

// The coins counter pressed: the shop is shown and reported, the shop tab selected. The lives
// popup covers the header while it is open; the counter's tree still closes it when it runs.
TEST_F(LobbyHeaderTest, TheCoinsCounterOpensTheShopTab) {
    Enter();
    ASSERT_TRUE(eye.TapObject(Named(LobbyHeader::LivesButtonName)));
    ASSERT_TRUE(RunUntil([&] { return Loaded(LobbyHeader::LivesPopupScene); }, 20));
    EXPECT_FALSE(eye.TapObject(Coins())) << "the lives popup is modal";
    analytics.Take();
    Scenes().FindObjectOfType<SoftCurrencyView>()->PressButton()->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LobbyHeader::LivesPopupScene); }, 20));
    EXPECT_EQ(analytics.Take(), (std::vector<std::string>{"Screen_Shown game=Journey screen=Shop {source=Lobby_Coins_Press}",
                                                          "Screen_Interaction screen_element=CoinsCounter game=Journey screen=Lobby {}"}));
    EXPECT_TRUE(App<ShopActiveState>()->Value());
    EXPECT_EQ(App<SelectedLobbyNavigationState>()->Value(), LobbyNavigation::Shop);
    Frame();
    EXPECT_FALSE(Named("Plus").ActiveSelf()) << "the coins plus hides while the shop is open";
}

// The coins counter pressed where it is drawn opens the shop tab.
TEST_F(LobbyHeaderTest, TheCoinsCounterIsPressedWhereItIsDrawn) {
    Enter();
    analytics.Take();
    ASSERT_TRUE(eye.TapObject(Coins()));
    EXPECT_TRUE(RunUntil([&] { return App<SelectedLobbyNavigationState>()->Value() == LobbyNavigation::Shop; }, 20));
    const std::vector<std::string> events = analytics.Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "Screen_Shown game=Journey screen=Shop {source=Lobby_Coins_Press}"), events.end());
}

// The profile button opens the profile settings; its close button closes them, and the button
// opens them again. The shown event keeps the game type of the mode its tree was built with
// (the first press); the interaction reports the mode of the moment.
TEST_F(LobbyHeaderTest, TheProfileButtonOpensTheProfileSettings) {
    Enter();
    analytics.Take();
    for (const GameMode mode : {GameMode::DailyChallenge, GameMode::Journey}) {
        App<GameModeState>()->SetValue(mode);
        const std::string now = mode == GameMode::Journey ? "Journey" : "Daily_Challenge";
        ASSERT_TRUE(eye.TapObject(Named(LobbyHeader::ProfileButtonName)));
        ASSERT_TRUE(RunUntil([&] { return Loaded(OpenSettingsPopupBehaviorTree::PopupScene); }, 20));
        EXPECT_EQ(analytics.Take(), (std::vector<std::string>{"Screen_Shown game=Daily_Challenge screen=Profile_Settings {source=Lobby}",
                                                              "Screen_Interaction screen_element=PlayerProfile game=" + now + " screen=Lobby {}"}));
        Frame();
        EXPECT_TRUE(eye.Shows("Profile"));
        ASSERT_TRUE(eye.TapText("Close"));
        ASSERT_TRUE(RunUntil([&] { return !Loaded(OpenSettingsPopupBehaviorTree::PopupScene); }, 20));
        EXPECT_EQ(analytics.Take(), (std::vector<std::string>{"Screen_Interaction screen_element=close game=" + now + " screen=Profile_Settings {}"}));
        Frame();
        ExpectScreenIsUsable();
    }
}

// From NoAdsUnlockLevel on the no-ads button opens the offer; a press while it is open does
// nothing.
TEST_F(LobbyHeaderTest, TheNoAdsButtonOpensTheOfferOnce) {
    Enter();
    const auto button = eye.TextsReading(LobbyHeader::NoAdsText);
    ASSERT_EQ(button.size(), 1u) << eye.TextsDrawn();
    analytics.Take();
    ASSERT_TRUE(eye.TapText(LobbyHeader::NoAdsText));
    ASSERT_TRUE(RunUntil([&] { return Loaded(NoAdsLobbyButtonHandlerBehaviorTree::NoAdsScene); }, 20));
    EXPECT_EQ(analytics.Take(), (std::vector<std::string>{"Screen_Interaction screen_element=Open_No_Ads game=Journey screen=Lobby {}"}));
    // The offer's own title reads the same; the header's button is pressed where it was drawn.
    eye.Tap(button.front().rect.center());
    Frame();
    EXPECT_TRUE(analytics.Take().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
