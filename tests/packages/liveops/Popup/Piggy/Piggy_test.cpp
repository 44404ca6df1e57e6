/*
 * Builds a bank popup template in code, shows it through the popup fixture and checks what the
 * shown copy displays for given amounts. The PiggyTest constructor wires the bank's parts onto the
 * template; a test then sets a layout, calls Show and reads the copy by object path. Template
 * edits have to come before Show, because the checks look at the copy. A purchase test adds a
 * second element beside the bank and drives the buy through the scripted process delegate, which
 * holds the result back until the test completes it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Ui/Button.h"
#include "packages/liveops/Popup/Piggy/PiggyBankComponents.h"
#include "packages/liveops/Popup/Piggy/PiggyOfferComponents.h"
#include "tests/packages/liveops/Popup/Offer/OfferPopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// The three amounts share one type, so a swapped pair compiles without a warning: the order is
// accumulated, maximum, minimum, the same as in the layout value. The name "bank" has to equal the
// internal name the fixture gives its component, otherwise the layout and the component do not
// meet.
ElementLayoutPtr Bank(bool required, bool optedIn, std::uint32_t accumulated, std::uint32_t maximum, std::uint32_t minimum) {
    return std::make_shared<ElementLayout<OptInPiggyBankContainerLayoutValue>>(
        "piggy_bank_container", "bank",
        OptInPiggyBankContainerLayoutValue(PiggyBankOptIn{required, optedIn}, PiggyBankContainerLayoutValue{accumulated, maximum, minimum}));
}

// A bank with its amounts, break and opt-in buttons, a slider and two fill ranges.
struct PiggyTest : PopupTest {
    // Initialised after the PopupTest base, so the popup root already exists when the bank is
    // added beneath it, and before the constructor body, which hangs the parts on it.
    PiggyBankContainerComponent& bank = Element<PiggyBankContainerComponent>("Bank", "bank");

    PiggyTest() {
        Engine::GameObject& breakObject = Child("Break", &bank.GetGameObject());
        auto& breakPart = breakObject.AddComponent<ButtonPiggyBankComponent>();
        // The part drives the button on its own object; the first test reads Interactable from
        // that button to see whether the bank can be broken.
        breakPart.selectable = Engine::Ref<Engine::Selectable>(breakObject.AddComponent<Engine::Button>());
        Engine::GameObject& optIn = Child("OptIn", &bank.GetGameObject());
        optIn.AddComponent<Engine::Button>();
        // Names the child created just above by its path, so renaming that object means changing
        // this string too.
        bank.OptInClick.SetPath("OptIn");
        Engine::GameObject& amount = Child("Accumulated", &bank.GetGameObject());
        auto& accumulated = amount.AddComponent<AccumulatedAmountPiggyComponent>();
        accumulated.text = Engine::Ref<Engine::TextGraphic>(amount.AddComponent<Engine::TextLabel>());
        Engine::GameObject& sliderObject = Child("Slider", &bank.GetGameObject());
        auto& slider = sliderObject.AddComponent<SliderProgressPiggyComponent>();
        // The ends the slider moves between. With 500 of 1000 the value is 0.2 + 0.5 * 0.6 = 0.5,
        // which the progress test reads back from the slider.
        slider.Interpolation = {0.2f, 0.8f};
        slider.slider = Engine::Ref<Engine::Slider>(sliderObject.AddComponent<Engine::Slider>());
        bank.PiggyBankContainerComponents = {Engine::Ref<BasePiggyBankContainerComponent>(breakPart),
                                             Engine::Ref<BasePiggyBankContainerComponent>(optIn.AddComponent<OptInButtonPiggyComponent>()),
                                             Engine::Ref<BasePiggyBankContainerComponent>(accumulated),
                                             Engine::Ref<BasePiggyBankContainerComponent>(slider), Range("Upper", 50, 100), Range("Lower", 0, 50)};
    }
    // Adds a child under the bank that is shown while the fill percentage lies in the range. The
    // object name is what Shown later searches for, so it must be unique among the bank's
    // children.
    Engine::Ref<BasePiggyBankContainerComponent> Range(const std::string& name, float from, float to) {
        auto& range = Child(name, &bank.GetGameObject()).AddComponent<ProgressionPiggyComponent>();
        range.PercentRange = {from, to};
        return Engine::Ref<BasePiggyBankContainerComponent>(range);
    }
    // The name must exist below "Bank" in the copy, since the found object is dereferenced without
    // a check.
    static bool Shown(const Engine::Ref<LiveOpsPopupComponent>& copy, const std::string& name) {
        return FindObject(copy->GetGameObject(), "Bank/" + name)->ActiveSelf();
    }
};

TEST_F(PiggyTest, OptInDecidesWhichButtonIsShownAndTheMinimumWhetherTheBankBreaks) {
    struct Case {
        bool required, optedIn;
        std::uint32_t accumulated;
        bool breakShown, optInShown, breakable;
    };
    // Opt-in and breakability are independent. With required, not opted in and 500 accumulated,
    // the break button is hidden yet interactable, because 500 reaches the minimum of 300. The
    // last two rows pin the limit: 299 is too little, 300 is enough.
    const Case cases[] = {
        {true, false, 500, false, true, true}, {true, true, 500, true, false, true}, {false, false, 500, true, false, true},
        {true, true, 299, true, false, false}, {true, true, 300, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.required << c.optedIn << " " << c.accumulated);
        // Replaces the layout and shows a new copy of the same template on each pass, so no case
        // sees the button states of the one before.
        Layout({Bank(c.required, c.optedIn, c.accumulated, 1000, 300)});
        auto popup = Show(*MakeCreative());
        ASSERT_TRUE(popup);
        EXPECT_EQ(Shown(popup, "Break"), c.breakShown);
        EXPECT_EQ(Shown(popup, "OptIn"), c.optInShown);
        EXPECT_EQ(FindIn<Engine::Button>(popup, "Bank/Break")->Interactable(), c.breakable);
        EXPECT_EQ(FindIn<Engine::TextLabel>(popup, "Bank/Accumulated")->GetText(), std::to_string(c.accumulated));
    }
}

TEST_F(PiggyTest, ProgressAndFillRangesFollowTheAmountsAndAnEmptyMaximumStaysDefined) {
    struct Case {
        std::uint32_t accumulated, maximum;
        float progress;
        std::int32_t percentage;
    };
    // Percentage and progress treat overflow differently: 2000 of 1000 gives 200 percent, while
    // progress is held at 0.8. With a maximum of 0 nothing may be divided: any amount above zero
    // counts as overfull (largest int32, progress 0.8) and zero counts as empty (0 and 0.2).
    const Case cases[] = {
        {500, 1000, 0.5f, 50},
        {1000, 1000, 0.8f, 100},
        {2000, 1000, 0.8f, 200}, // progress stops at the To end
        {0, 1000, 0.2f, 0},
        {10, 0, 0.8f, std::numeric_limits<std::int32_t>::max()},
        {0, 0, 0.2f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.accumulated << " of " << c.maximum);
        EXPECT_EQ(ProgressionPiggyComponent::FillPercentage({c.accumulated, c.maximum, 0}), c.percentage);
        EXPECT_FLOAT_EQ(BaseProgressPiggyComponent::Progress({c.accumulated, c.maximum, 0}, {0.2f, 0.8f}), c.progress);
    }
    Layout({Bank(false, false, 500, 1000, 0)});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    // The lower bound belongs to a range and the upper does not, so at exactly 50 percent one of
    // two adjoining ranges is shown, not both.
    EXPECT_TRUE(Shown(popup, "Upper")) << "50 in [50, 100)";
    EXPECT_FALSE(Shown(popup, "Lower")) << "50 not in [0, 50)";
    EXPECT_FLOAT_EQ(FindIn<Engine::Slider>(popup, "Bank/Slider")->Value(), 0.5f);
}

TEST_F(PiggyTest, ARangeWhoseToIsNotAboveItsFromIsOpenUpwardsAndBoundsRoundTiesToEven) {
    auto& open = *FindObject(bank.GetGameObject(), "Upper")->GetComponent<ProgressionPiggyComponent>().Get();
    // Set on the template before Show, so that the copy carries it. Rounding halves upwards would
    // give 101 and 3 instead, and a bank at 100 percent would then fall below the range.
    open.PercentRange = {100.5f, 2.5f}; // 100 and 2
    EXPECT_EQ(open.FromPercent(), 100);
    EXPECT_EQ(open.ToPercent(), 2);
    // 1000 of 1000 is 100 percent. The fixture's own range of 50 to 100 would exclude it; here To
    // (2) is not above From (100), so the upper bound no longer applies.
    Layout({Bank(false, false, 1000, 1000, 0)});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown(popup, "Upper")) << "100 % in the open range from 100";
    EXPECT_FALSE(Shown(popup, "Lower"));
}

TEST_F(PiggyTest, TheOptInButtonInteracts) {
    Layout({Bank(true, false, 0, 1000, 300)});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    // Showing the popup may already have written to the trace, for example "Displayed"; clearing
    // it leaves just what the click adds.
    trace->clear();
    FindIn<Engine::Button>(popup, "Bank/OptIn")->onClick.Invoke();
    EXPECT_EQ(*trace, std::vector<std::string>{"bank/piggy_bank_container"});
}

TEST_F(PiggyTest, ThePiggyOfferShowsItsPriceAndRewardsAndReportsOnlyACompletedPurchase) {
    auto& piggyOffer = Element<PiggyOfferContainerComponent>("PiggyOffer", "piggy_offer");
    Engine::GameObject& priceObject = Child("Price", &piggyOffer.GetGameObject());
    auto& price = priceObject.AddComponent<PricePiggyComponent>();
    price.text = Engine::Ref<Engine::TextGraphic>(priceObject.AddComponent<Engine::TextLabel>());
    Engine::GameObject& rewardObject = Child("Reward", &piggyOffer.GetGameObject());
    auto& reward = rewardObject.AddComponent<CurrentRewardPiggyComponent>();
    reward.text = Engine::Ref<Engine::TextGraphic>(rewardObject.AddComponent<Engine::TextLabel>());
    Engine::GameObject& badgeObject = Child("Badge", &piggyOffer.GetGameObject());
    auto& badge = badgeObject.AddComponent<BadgeOfferContainerComponent>();
    badge.percentText = Engine::Ref<Engine::TextGraphic>(badgeObject.AddComponent<Engine::TextLabel>());
    auto& offers = Child("Offers", &piggyOffer.GetGameObject()).AddComponent<RewardOffersPiggyComponent>();
    // The empty reference in front is passed over: the badge behind it still gets its text. The
    // bank's part list is stricter, as the last test shows.
    offers.OfferContainerComponents = {Engine::Ref<BaseOfferContainerComponent>(), Engine::Ref<BaseOfferContainerComponent>(badge)};
    piggyOffer.PiggyOfferContainerComponents = {Engine::Ref<BasePiggyOfferContainerComponent>(price), Engine::Ref<BasePiggyOfferContainerComponent>(reward),
                                                Engine::Ref<BasePiggyOfferContainerComponent>(offers)};
    // The key must equal the store id passed to StoreItem below, because the delegate returns
    // default metadata for an unknown id. The decimal is 999 with scale 2, that is 9.99; the price
    // label shows the text form.
    processDelegate->metadata["com.game.piggy"] = {"9.99 $", Engine::Decimal(999, 0, 0, false, 2), "USD"};

    PiggyOfferContainerLayoutValue value;
    // Assigns through the base type, so the shop item fields are filled and the fields the layout
    // value adds keep their defaults.
    static_cast<ShopItem&>(value) = StoreItem("piggy", "com.game.piggy", 2.5f);
    value.SaleType = SaleType::MoreValue;
    value.Sale.emplace();
    // For MoreValue the badge shows what exceeds 100: 120 becomes "20%". The expected reward of
    // 3.75 equals the item's 2.5 plus the ExtraAmount of 1.25.
    value.Sale->Percents = 120;
    value.Sale->ExtraAmount = 1.25f;
    Layout({std::make_shared<ElementLayout<PiggyOfferContainerLayoutValue>>("piggy_offer_container", "piggy_offer", value)});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(FindIn<Engine::TextLabel>(popup, "PiggyOffer/Price")->GetText(), "9.99 $");
    EXPECT_EQ(FindIn<Engine::TextLabel>(popup, "PiggyOffer/Reward")->GetText(), "3.75");
    EXPECT_EQ(FindIn<Engine::TextLabel>(popup, "PiggyOffer/Badge")->GetText(), "20%");

    auto* copy = FindIn<PiggyOfferContainerComponent>(popup, "PiggyOffer");
    trace->clear();
    copy->OnBuyOfferUI();
    // Completes the oldest pending purchase, so it has to follow a buy. The frame after it lets
    // the waiting code continue; without it the empty trace would prove nothing.
    processDelegate->CompletePurchase(false);
    Frames(1);
    EXPECT_TRUE(trace->empty());
    // Buying again after the failed attempt also checks that a purchase that did not go through
    // leaves the element usable.
    copy->OnBuyOfferUI();
    processDelegate->CompletePurchase(true);
    Frames(1);
    EXPECT_EQ(*trace, std::vector<std::string>{"piggy_offer/piggy_offer_container"});
}

TEST_F(PiggyTest, AnEmptyBankPartFailsTheShow) {
    // An empty reference among the bank's parts makes Show return an empty popup instead of being
    // skipped.
    bank.PiggyBankContainerComponents.push_back(Engine::Ref<BasePiggyBankContainerComponent>());
    Layout({Bank(false, false, 0, 1000, 300)});
    EXPECT_FALSE(Show(*MakeCreative()));
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
