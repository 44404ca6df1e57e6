/*
 * Checks what an offer popup shows for each kind of sale, and how it reacts to store prices,
 * fonts, ad readiness and purchases. Small builders derive the sale items from one base item; a
 * test puts an item into the layout, shows the popup and reads the labels and visibility of the
 * copy. Store data and purchase results come from the fixture's process delegate, so prices must
 * be set before Show, and a purchase is completed by hand before a frame runs. The rounding
 * helpers behind the reward quantities are also tested directly, without a popup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "packages/liveops/Popup/ClampedConversion.h"

#include "tests/packages/liveops/Popup/Offer/OfferPopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// Two quantities against the fixture's three reward items, which leaves the third item unfilled.
ShopItem Gems() { return WithContents(StoreItem("gems", "com.game.gems", 4.99f), {100, 20}); }

// The sale price has its own product id, for which the fixture holds separate store metadata
// ("2.99 $"). The regular price stays on the item and becomes the previous price.
ShopItem PriceCut() {
    ShopItem item = Gems();
    item.SaleType = SaleType::PriceCut;
    item.Sale.emplace();
    item.Sale->Price = ShopItemPrice{"com.game.gems.sale", 2.99f};
    return item;
}

// The percentage is the new total, not the bonus: 130 turns 100 into 130 and 20 into 26, and the
// badge shows 130 - 100 = 30%.
ShopItem MoreValue(std::int32_t percents) {
    ShopItem item = Gems();
    item.SaleType = SaleType::MoreValue;
    item.Sale.emplace();
    item.Sale->Percents = percents;
    return item;
}

// The store price stays on the item; the price type alone decides that it is not shown.
ShopItem Ads() {
    ShopItem item = Gems();
    item.PriceType = PriceType::Ads;
    return item;
}

using OfferTest = OfferPopupTest;

TEST_F(OfferTest, EachSaleShowsItsOwnParts) {
    struct Case {
        const char* name;
        ShopItem item;
        bool price, previousPrice, badge, previousRewardsShown;
        std::string priceText, previousPriceText, badgeText, rewards, previousRewards;
    };
    // A "-" in the expected texts is the label's authored text, which proves that a part left out
    // of the sale was not written to, besides being hidden. In the "more value" row the single
    // previous reward item shows 100, the first quantity before the increase.
    const Case cases[] = {
        {"no sale", Gems(), true, false, false, false, "4.99 $", "-", "-", "100 20 -", "-"},
        {"price cut", PriceCut(), true, true, false, false, "2.99 $", "4.99 $", "-", "100 20 -", "-"},
        {"more value", MoreValue(130), true, false, true, true, "4.99 $", "-", "30%", "130 26 -", "100"},
        {"ads", Ads(), false, false, false, false, "-", "-", "-", "100 20 -", "-"},
    };
    // Each pass replaces the layout and shows a new creative from the same template, so state left
    // in the template by one case would show up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout({OfferElement("offer", c.item)});
        auto popup = Show(*MakeCreative());
        ASSERT_TRUE(popup);
        EXPECT_EQ(Shown(popup, "Price"), c.price);
        EXPECT_EQ(Shown(popup, "PreviousPrice"), c.previousPrice);
        EXPECT_EQ(Shown(popup, "Badge"), c.badge);
        EXPECT_EQ(Shown(popup, "PreviousRewards"), c.previousRewardsShown);
        EXPECT_TRUE(Shown(popup, "Rewards"));
        EXPECT_EQ(TextOf(popup, "Price"), c.priceText);
        EXPECT_EQ(TextOf(popup, "PreviousPrice"), c.previousPriceText);
        EXPECT_EQ(TextOf(popup, "Badge"), c.badgeText);
        EXPECT_EQ(TextOf(popup, "Rewards/Item0") + " " + TextOf(popup, "Rewards/Item1") + " " + TextOf(popup, "Rewards/Item2"), c.rewards)
            << "the third item keeps its authored text";
        EXPECT_EQ(TextOf(popup, "PreviousRewards/Item0"), c.previousRewards);
    }
}

// Halves go to the even neighbour: 7 x 150% = 10.5 falls to 10, while 5 x 150% = 7.5 rises to 8.
// Rounding halves up would break the first case and truncating would break the second. A negative
// quantity scales in the same way: -4 x 125% = -5.
TEST_F(OfferTest, MoreValueQuantitiesRoundInSinglePrecisionWithTiesToEvenAndStayInRange) {
    struct Case {
        std::int64_t quantity;
        std::int32_t percents;
        std::int64_t expected;
    };
    const Case cases[] = {
        {100, 130, 130},
        {7, 150, 10}, // 10.5
        {5, 150, 8},  // 7.5
        {1, 50, 0},   // 0.5
        {3, 50, 2},   // 1.5
        {1'000, 0, 0},
        {-4, 125, -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardOfferContainerComponent::MoreValueQuantity(c.quantity, c.percents), c.expected) << c.quantity << " x " << c.percents;
    // The largest quantity: the product wraps as 64-bit integers do, and stays defined.
    (void)RewardOfferContainerComponent::MoreValueQuantity(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max());
}

// Infinities and values beyond the target type end at its nearest limit, so -3.0 becomes 0 for an
// unsigned type. NaN has no nearest limit and gives the second argument, here 7.
TEST(RoundClampedTest, NonFiniteAndOutOfRangeValuesStayInTheTargetRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundClamped<std::int32_t>(inf), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundClamped<std::int32_t>(-inf), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundClamped<std::int32_t>(std::nan(""), 7), 7);
    EXPECT_EQ(RoundClamped<std::int64_t>(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundClamped<std::uint32_t>(-3.0), 0u);
    EXPECT_EQ(RoundClamped<std::int32_t>(2.5), 2);
    EXPECT_EQ(RoundClamped<std::int32_t>(-2.5), -2);
}

TEST_F(OfferTest, ALargeQuantityIsGroupedWithoutDecimals) {
    Layout({OfferElement("offer", WithContents(StoreItem("gold", "com.game.gems", 4.99f), {1'234'567}))});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup, "Rewards/Item0"), "1,234,567");
}

TEST_F(OfferTest, APriceTheFontCannotDrawFallsBackToTheCurrencyCode) {
    // The decimal is 499 with a scale of 2, that is 4.99. The store's own text uses a comma and
    // the euro sign (three bytes in UTF-8); the fallback is built from the currency code and this
    // decimal instead.
    processDelegate->metadata["com.game.gems"] = {"4,99 \xE2\x82\xAC", Engine::Decimal(499, 0, 0, false, 2), "EUR"};
    auto* label = FindObject(offerObject, "Price")->GetComponent<Engine::TextLabel>().Get();
    // The font is set on the template's label before Show, so that the copy is made with it.
    label->SetFont(Engine::FixedSetFont::Without(*Engine::FixedSetFont::Headless(), "\xE2\x82\xAC"));
    Layout({OfferElement("offer", Gems())});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup, "Price"), "EUR 4.99");
    // Entries are counted, not just searched for, so a warning logged twice would fail the test.
    std::size_t lines = 0;
    for (const auto& entry : log->Entries()) lines += entry.message == "Missing characters \xE2\x82\xAC in string EUR 4.99";
    EXPECT_EQ(lines, 1u);
}

// The euro sign is missing from this font at first, as in the fallback test, but the font can add
// it. The store text must then be kept and no warning logged.
TEST_F(OfferTest, AFontThatAddsGlyphsOnDemandKeepsTheStorePrice) {
    struct GrowingFont final : Engine::LabelFont {
        std::string added;
        // ASCII is present from the start; any other character counts only once its UTF-8 bytes
        // have been added.
        bool HasCharacter(char32_t c) const override { return c < 0x80 || added.find(Engine::ToUtf8(c)) != std::string::npos; }
        bool AddsGlyphsOnDemand() const noexcept override { return true; }
        void AddCharacters(std::string_view text) override { added += text; }
    };
    processDelegate->metadata["com.game.gems"] = {"4,99 \xE2\x82\xAC", Engine::Decimal(499, 0, 0, false, 2), "EUR"};
    FindObject(offerObject, "Price")->GetComponent<Engine::TextLabel>()->SetFont(std::make_shared<GrowingFont>());
    Layout({OfferElement("offer", Gems())});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup, "Price"), "4,99 \xE2\x82\xAC");
    EXPECT_FALSE(log->Contains("Missing characters"));
}

TEST_F(OfferTest, TheAdsButtonFollowsRewardedVideoReadinessFrameByFrame) {
    Layout({OfferElement("offer", Ads())});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    auto* button = FindIn<Engine::Button>(popup, "Offer/Buy");
    // Going from true to false and back checks both directions, and that the button keeps
    // following after the first change.
    for (const bool ready : {true, false, true}) {
        processDelegate->rewardedVideoReady = ready;
        Frames(1);
        EXPECT_EQ(button->Interactable(), ready);
    }
}

TEST_F(OfferTest, AStorePricedOfferLeavesItsButtonAlone) {
    Layout({OfferElement("offer", Gems())});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    // Frames are run so that any per-frame update of the button would have had its chance to
    // switch it off.
    Frames(2);
    EXPECT_TRUE(FindIn<Engine::Button>(popup, "Offer/Buy")->Interactable());
}

TEST_F(OfferTest, OnlyACompletedPurchaseReportsTheOffer) {
    Layout({OfferElement("offer", Gems())});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    auto* copy = FindIn<LiveOpsOfferContainerPopupComponent>(popup, "Offer");
    // Drops the entries made by the show itself, leaving only what the purchase adds.
    trace->clear();
    copy->OnBuyOfferUI();
    EXPECT_EQ(processDelegate->purchases, std::vector<std::string>{"gems"});
    processDelegate->CompletePurchase(false);
    Frames(1);
    EXPECT_TRUE(trace->empty()) << "a failed purchase changes nothing";
    // Buying again on the same copy also shows that a failed purchase does not block the next one.
    copy->OnBuyOfferUI();
    processDelegate->CompletePurchase(true);
    Frames(1);
    EXPECT_EQ(*trace, std::vector<std::string>{"offer/offer_container"});
}

// The purchase is still pending when the popup closes and a frame passes. Its later success must
// not touch the destroyed copy or report the offer, so "Closed" is the only entry.
TEST_F(OfferTest, APurchaseEndingAfterThePopupIsGoneReportsNothing) {
    Layout({OfferElement("offer", Gems())});
    auto creative = MakeCreative();
    auto popup = Show(*creative);
    ASSERT_TRUE(popup);
    FindIn<LiveOpsOfferContainerPopupComponent>(popup, "Offer")->OnBuyOfferUI();
    trace->clear();
    creative->Close();
    Frames(1);
    processDelegate->CompletePurchase(true);
    Frames(1);
    EXPECT_EQ(*trace, std::vector<std::string>{"Closed"});
}

TEST_F(OfferTest, NullAndDestroyedPartsAreSkipped) {
    // Placed at the front so that the parts behind the null reference must still be reached.
    offer.OfferContainerComponents.insert(offer.OfferContainerComponents.begin(), Engine::Ref<BaseOfferContainerComponent>());
    Engine::Object::DestroyImmediate(FindObject(offerObject, "Badge")->GetComponent<BadgeOfferContainerComponent>().Get());
    Layout({OfferElement("offer", MoreValue(150))});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup, "Badge"), "-");
    EXPECT_EQ(TextOf(popup, "Rewards/Item0"), "150");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
