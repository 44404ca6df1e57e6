#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopup.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/ShopRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/StoreWorldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The shop and the game-over popup over the client the game builds, talking to the store
// world: the platform's game server and rewards manager started against the fake, live
// operations ready, the catalogue fetched into ShopState and "Activity_Shop" loaded, as the
// start-up leaves them.
struct ShopStoreWorldTest : StoreWorldRun<ShopRun> {
    void StartStore() {
        ASSERT_NO_FATAL_FAILURE(StartPlatform());
        auto inApps = App<LiveOpsInApps>();
        Engine::Task<> fetched = inApps->FetchCatalog();
        ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, 1000)) << "the catalogue never came";
        ASSERT_TRUE(inApps->ShopResult().Shop) << "the store world served no catalogue";
        App<ShopState>()->SetValue(inApps->ShopResult().Shop);
        LoadShop();
    }
};

// The Shop tab, the store world's 500 coins card bought where drawn: "+500" on the success
// popup, the lobby's counter drawing the new balance and the profile file holding it.
TEST_F(ShopStoreWorldTest, TheShopTabsCoinsCardBoughtGrantsTheCoinsShowsThemAndSavesThem) {
    ASSERT_NO_FATAL_FAILURE(StartStore());
    EnterLobby();
    Settle();
    const int coins = App<PlayerProfile>()->SoftCurrency();
    ASSERT_TRUE(eye.TapText("Shop"));
    ASSERT_TRUE(RunUntil([&] { return CardShowing<ShopItemView>("500") != nullptr; }, 300)) << eye.TextsDrawn();
    Settle();
    Engine::GameObject* card = CardShowing<ShopItemView>("500");
    ASSERT_TRUE(card);
    EXPECT_TRUE(CardDraws(*card, {"500", "USD 1.99"}));
    ExpectScreenIsUsable();

    ASSERT_TRUE(ScrollShopToBuy(*card)) << "the coins card cannot be scrolled to";
    ExpectScreenIsUsable();
    ASSERT_TRUE(TapBuy(*card));
    ASSERT_TRUE(UntilShown(PurchasePopups::SuccessTitle, 600)) << "the success popup never showed";
    Frame();
    EXPECT_TRUE(eye.Shows("+500"));
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + 500);
    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::SuccessTitle); }, 50));
    Settle();
    const Engine::Ref<SoftCurrencyView> counter = Scenes().FindObjectOfType<SoftCurrencyView>();
    ASSERT_TRUE(counter);
    EXPECT_TRUE(eye.ShowsAt(counter->CoinsAmount()->GetGameObject().Name(), std::to_string(coins + 500)));
    ASSERT_TRUE(RunUntil([&] { return !gameServer.ConsumedIds().empty(); }, 1000)) << "the reward never reached the game server";
    const std::shared_ptr<PlayerProfile> saved = SavedProfile();
    ASSERT_TRUE(saved) << "the profile file reads as none";
    EXPECT_EQ(saved->SoftCurrency(), coins + 500);
    ExpectScreenIsUsable();
}

// A level lost with coins short of the play-on: the game-over popup offers the store world's
// play-on card; bought where drawn, its coins come, "Play on" is paid with them and the level
// goes on.
TEST_F(ShopStoreWorldTest, ALevelLostShortOfCoinsIsPlayedOnWithTheCoinsOfABoughtOffer) {
    constexpr int PlayOnCost = 40;
    ASSERT_NO_FATAL_FAILURE(StartStore());
    PlayLevelOne(RowLevel(PlayOnCost));
    App<PlayerProfile>()->SetSoftCurrency(PlayOnCost - 30);
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Lost->Value()) << "the level was not lost";
    const GameOverPopup& popup = root->Parts.GameOver;
    ASSERT_TRUE(RunUntil([&] { return popup.View->m_content->ActiveInHierarchy(); })) << "the game-over popup never showed";
    ASSERT_TRUE(RunUntil([&] { return CardShowing<BundleItemView>("USD 0.99") != nullptr; }, 300))
        << "no play-on offer is drawn:" << eye.TextsDrawn();
    Settle();
    Engine::GameObject* offer = CardShowing<BundleItemView>("USD 0.99");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(CardDraws(*offer, {"300", "USD 0.99"}));
    ExpectScreenIsUsable();

    ASSERT_TRUE(TapBuy(*offer));
    ASSERT_TRUE(UntilShown(PurchasePopups::SuccessTitle, 600)) << "the success popup never showed";
    Frame();
    EXPECT_TRUE(eye.Shows("+300"));
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), PlayOnCost - 30 + 300);
    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::SuccessTitle); }, 50));
    Settle();
    EXPECT_TRUE(popup.View->m_content->ActiveInHierarchy()) << "the purchase closed the game-over popup";

    ASSERT_TRUE(eye.TapText("Play on"));
    ASSERT_TRUE(RunUntil([&] { return !root->Play->PlayOnUsed->Value() && !root->Play->Lost->Value() && root->Play->Idle(); }))
        << "the play-on never ended";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 300 - 30);
    EXPECT_GT(EmptyOpenCells(), 0);
    EXPECT_FALSE(App<ShopActiveState>()->Value()) << "the paid play-on opened the shop";
    ExpectLevelIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
