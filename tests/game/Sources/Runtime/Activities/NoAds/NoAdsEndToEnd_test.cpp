/*
 * Plays the ad-free offer through the running game twice, once to a completed purchase and once to
 * a store cancellation. The fixture builds a one-item catalogue and hands it to NoAdsRun, whose
 * Open() fetches it, enters the lobby and waits for the header's button. From there each test taps
 * what is drawn and waits a bounded number of frames for the result. Screen text, the loaded scene
 * and the player's profile are then checked against each other.
 */
#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/NoAds/NoAdsPopupTrees.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/game/Sources/Runtime/Activities/NoAds/NoAdsRun.h"
#include "tests/packages/liveops/ShopItems.h"

namespace Client::Runtime::Testing {
namespace {

// The ad-free offer in a scripted catalogue (2.99, sold by the store stand-in in USD).
struct NoAdsEndToEndTest : NoAdsRun {
    NoAdsEndToEndTest() : NoAdsRun(Client()) {}

    // Static because it runs as an argument to the base constructor, before any member of the
    // fixture exists.
    static std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> Client() {
        auto client = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
        auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
        shop->ConfigRef = "e2e";
        auto item = SolVendar::LiveOpsSdk::Testing::StoreItem("noads_7", "com.hexgame.noads", 2.99f);
        // Leaves the entry pushed below as the product's only content, whatever the helper put
        // there.
        item.ItemProduct.ItemContent.clear();
        SolVendar::LiveOpsSdk::CachedItemContent content;
        content.ItemType = "noads";
        // Matches the NoAdsDays of 7 that Open() configures, so the offer's text and the expected
        // end date agree; change them together.
        content.Quantity = 7;
        item.ItemProduct.ItemContent.push_back(content);
        shop->Sections["noads"].Items.push_back(item);
        client->CatalogShop = shop;
        return client;
    }
};

TEST_F(NoAdsEndToEndTest, TheHeadersButtonOpensTheOfferAndBuyingItEndsTheAdsAndClosesIt) {
    Open();
    ASSERT_TRUE(eye.TapText("No Ads"));
    ASSERT_TRUE(RunUntil([&] { return Loaded(NoAdsSceneName) && eye.Shows("Remove ads for 7 days"); }, 200));
    EXPECT_TRUE(eye.Shows("USD 2.99"));
    // The popups are modal (their backdrops cover the lobby): their controls are checked by the
    // taps that use them.

    ASSERT_TRUE(eye.TapText("Buy"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PurchasePopups::SuccessTitle)); }, 300))
        << "the success popup never showed";
    // Read with no further wait: the grant has to be in the profile by the time the success popup
    // is drawn.
    EXPECT_TRUE(App<PlayerProfile>()->HasNoAds());
    EXPECT_EQ(App<PlayerProfile>()->NoAdsEndDate(), Engine::DateTime::Today().AddDays(7));
    EXPECT_EQ(App<PlayerProfile>()->PurchaseCount, 1);
    ASSERT_TRUE(RunUntil([&] { return !Loaded(NoAdsSceneName); }, 100)) << "the purchase did not close the offer";

    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::SuccessTitle); }, 50));
    EXPECT_TRUE(RunUntil([&] { return !eye.Shows("No Ads"); }, 100)) << "the header still offers the ad-free period";
    ExpectScreenIsUsable();
}

// The store cancels: the failed popup over the offer, nothing granted, the cancellation
// reported, no process panel or blocker left; closed where drawn, the offer and the lobby usable.
TEST_F(NoAdsEndToEndTest, ACancelledPurchaseShowsTheFailedPopupGrantsNothingAndLeavesTheScreenUsable) {
    // Must precede Open(), since the script has to be bound before the store service is made.
    ScriptStore(R"({"default": {"outcome": "cancel", "delay_ms": 300}})");
    Open();
    // Taken after Open(), so only a change made by the purchase attempt can fail the comparison
    // below.
    const int coins = App<PlayerProfile>()->SoftCurrency();
    ASSERT_TRUE(eye.TapText("No Ads"));
    ASSERT_TRUE(RunUntil([&] { return Loaded(NoAdsSceneName) && eye.Shows("USD 2.99"); }, 200));

    ASSERT_TRUE(eye.TapText("Buy"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PurchasePopups::FailedText)); }, 300))
        << "the failed popup never showed";
    EXPECT_FALSE(eye.Shows(PurchasePopups::SuccessTitle));
    EXPECT_FALSE(eye.Shows(PurchasePopups::ProcessText));
    EXPECT_FALSE(App<ShopInputBlockedState>()->Value());
    EXPECT_FALSE(App<PlayerProfile>()->HasNoAds());
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins);
    EXPECT_EQ(App<PlayerProfile>()->PurchaseCount, 0);
    // Compares the whole list, so a second report of the same cancellation fails too.
    EXPECT_EQ(FailureReasons(), std::vector<std::string>{"UserCancelled"}) << ::testing::PrintToString(analytics.Lines());
    EXPECT_TRUE(Loaded(NoAdsSceneName)) << "a failure leaves the offer open";

    // Both popups draw "Close": the failed popup's is pressed by its object.
    const auto processor = Scenes().FindObjectOfType<ShopPurchasesProcessor>(true);
    ASSERT_TRUE(processor);
    Engine::GameObject* close = nullptr;
    // Keeps the last button found; with none, the pointer stays null and the next assertion stops
    // the test.
    for (const auto& button : processor->m_failedPopup->GetComponentsInChildren<Engine::Button>(true)) close = &button->GetGameObject();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(eye.TapObject(*close));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::FailedText); }, 50));

    // The failed popup is gone by now, so this text can only mean the offer's own button.
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(NoAdsSceneName); }, 100));
    eye.Wait(); // a frame drawn without the unloaded popup
    EXPECT_TRUE(eye.Shows("No Ads")) << "the header still offers the ad-free period";
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
