#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Lobby/NoAdsButton/NoAdsLobbyButtonPresenceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyPlusBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/Header/ProfileTreeTest.h"

namespace Client::Runtime::Testing {
namespace {

// NoAdsUnlockLevel 15 (the fixture's configuration); the button starts shown.
struct NoAdsPresenceTest : ProfileTreeTest {
    Engine::GameObject& button = Engine::GameObject::Create("NoAds");
    void Start() {
        auto& tree = Started<NoAdsLobbyButtonPresenceBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_gameConfigurationProvider = configuration;
        tree.m_button = Engine::Ref<Engine::GameObject>(&button);
        Frames(2);
    }
};

TEST_F(NoAdsPresenceTest, BelowTheUnlockLevelTheButtonStaysHiddenForTheRun) {
    profile->SetCurrentLevel(14);
    Start();
    EXPECT_FALSE(button.ActiveSelf());
    profile->SetCurrentLevel(15);
    Frames(5);
    EXPECT_FALSE(button.ActiveSelf()) << "the level is checked again only at the next run";
}

// A dated ad-free period ending while the lobby is open brings the button back within a tick;
// a new one hides it again.
TEST_F(NoAdsPresenceTest, TheButtonFollowsTheAdFreePeriod) {
    profile->SetCurrentLevel(15);
    profile->UpdateNoAds(1); // ad-free through tomorrow
    Start();
    EXPECT_FALSE(button.ActiveSelf());
    clock->SetUtcNow(clock->UtcNow().AddDays(2));
    Frames(2); // the wait ends, the loop starts again
    EXPECT_TRUE(button.ActiveSelf());
    profile->UpdateNoAds(3);
    Frames(2);
    EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(ProfileTreeTest, ThePlusHidesWhileTheShopIsOpen) {
    Engine::GameObject& plus = Engine::GameObject::Create("Plus");
    auto& view = Engine::GameObject::Create("Coins").AddComponent<SoftCurrencyView>();
    view.m_plus = Engine::Ref<Engine::GameObject>(&plus);
    auto shop = std::make_shared<ShopActiveState>();
    auto& tree = Started<SoftCurrencyPlusBehaviorTree>();
    tree.m_shopActiveState = shop;
    tree.m_softCurrencyView = Engine::Ref<SoftCurrencyView>(&view);
    Frames(1);
    EXPECT_TRUE(plus.ActiveSelf());
    shop->SetValue(true);
    Frames(1);
    EXPECT_FALSE(plus.ActiveSelf());
    shop->SetValue(false);
    Frames(1);
    EXPECT_TRUE(plus.ActiveSelf());
}

} // namespace
} // namespace Client::Runtime::Testing
