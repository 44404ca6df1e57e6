/*
 * Checks how the lasting offer's icon opens and closes its popup, and what that does to the
 * ad-break flag, the loading panel and the screen events. The fixture sets the processor's
 * references while the icon is inactive; each test adjusts the creatives first, then calls Enable,
 * then asks for the popup. Opening is a task that may need driver steps to finish, while closing
 * takes effect within the call. The popup is created once and reused by later openings.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferProcessor.h"
#include "tests/game/Sources/Runtime/Activities/SpecialOffer/OfferTest.h"

namespace Client::Runtime::Testing {
namespace {

// The icon of a lasting offer whose references are set as the icon loader sets them; the
// object is activated last, so OnEnable sees them.
struct LastingOffer : OfferTest {
    Engine::GameObject* icon = &Engine::GameObject::Create("Icon");
    Engine::GameObject* loadingPanel = &Engine::GameObject::Create("Loading");
    Engine::Ref<SpecialOfferProcessor> processor;

    LastingOffer() {
        icon->SetActive(false);
        loadingPanel->SetActive(false);
        auto& p = icon->AddComponent<SpecialOfferProcessor>();
        p.m_inApps = store;
        p.m_liveOps = client;
        p.m_shopActive = shopActive;
        p.m_loadingPanel = Engine::Ref<Engine::GameObject>(loadingPanel);
        p.m_analytics = runtime.ApplicationContext().Resolve<Analytics::SendGenericAnalyticsEventCommand>();
        p.m_container = &runtime.ApplicationContext();
        p.m_lastingCreative = std::make_shared<SolVendar::LiveOpsSdk::LastingCreative>(
            std::make_shared<SolVendar::LiveOpsSdk::LastingCreativeModel>());
        // The offer and the icon get different creatives, so the popup's id of 20 proves that it
        // was built from the offer and not from the icon's 21.
        p.m_lastingCreative->SetCreative(NewCreative(20));
        p.m_lastingCreative->SetIcon(NewCreative(21));
        p.m_adBreakBlocked = adBreakBlocked;
        p.m_creatives = creatives;
        creatives->ValidTo = Engine::DateTime(2026, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
        processor = Engine::Ref<SpecialOfferProcessor>(&p);
    }
    void Enable() { icon->SetActive(true); }
    // Returns the first popup shown and throws if there is none. Later openings reuse that popup,
    // so it is also the current one.
    RecordingOfferPopup& Popup() { return *creatives->Shown.at(0); }
};

TEST_F(LastingOffer, EnablingClosesEveryHeldCreativeFromTheLast) {
    // The held creatives are set before Enable because the processor closes them as it is enabled.
    client->HeldCreatives = {NewCreative(1), NewCreative(2), NewCreative(3)};
    Enable();
    EXPECT_EQ(creatives->Closed, (std::vector<std::int64_t>{3, 2, 1}));
}

TEST_F(LastingOffer, TheTapShowsThePopupWithItsPartsAndTheEndTime) {
    Enable();
    Engine::Task<> shown = processor->ShowOfferPopup();
    driver.Step();
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_EQ(creatives->Shown.size(), 1u);
    EXPECT_EQ(Popup().CreativeId, 20);
    EXPECT_EQ(Popup().TimerTime, creatives->ValidTo);
    EXPECT_EQ(Popup().PurchaseContainer, &runtime.ApplicationContext());
    EXPECT_EQ(Popup().CloseAdBreakBlock, adBreakBlocked);
    EXPECT_EQ(Popup().InAppStore, store);
    EXPECT_TRUE(adBreakBlocked->Value());
    EXPECT_FALSE(loadingPanel->ActiveSelf());
    EXPECT_EQ(screensShown, (std::vector<std::string>{"Screen_Shown:Journey/Special_Offer/Lobby"}));

    processor->CloseOfferPopup();
    // The second opening adds nothing to Shown and needs no driver step: the existing popup is
    // active again as soon as the call returns.
    Engine::Task<> again = processor->ShowOfferPopup();
    EXPECT_EQ(creatives->Shown.size(), 1u);
    EXPECT_TRUE(Popup().IsActive());
}

TEST_F(LastingOffer, WithoutAnOfferCreativeThePanelIsHiddenAndNothingOpens) {
    processor->m_lastingCreative->SetCreative(nullptr);
    Enable();
    Engine::Task<> shown = processor->ShowOfferPopup();
    // The task is already complete without a step, so the call returned early, before blocking the
    // ad break or reporting a screen.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(creatives->Shown.empty());
    EXPECT_FALSE(loadingPanel->ActiveSelf());
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_TRUE(screensShown.empty());
}

// The ad-break scene stays blocked while the shop is open; an ended purchase closes the same way.
TEST_F(LastingOffer, ClosingReleasesTheAdBreakOnlyWhileTheShopIsClosed) {
    struct Case {
        bool shopOpen;
        bool byPurchase;
        bool blockedAfter;
    };
    // Each outcome depends on the shop alone: open leaves the ad break blocked, closed releases
    // it, and both ways of closing give the same result.
    const Case table[] = {{true, false, true}, {false, false, false}, {true, true, true}, {false, true, false}};
    Enable();
    for (const Case& c : table) {
        shopActive->SetValue(c.shopOpen);
        Engine::Task<> shown = processor->ShowOfferPopup();
        driver.Step();
        // Opening has to block the ad break again in every row, since the rows with a closed shop
        // leave it released. Without this check a row expecting false could pass on an old value.
        ASSERT_TRUE(adBreakBlocked->Value());
        if (c.byPurchase) {
            Product offer;
            offer.Id = "offer";
            store->MakePurchase(offer, "", "", ""); // no store id: the purchase fails
            // Gives the failed purchase time to report its end, which is what closes the popup
            // here.
            driver.StepFor(10ms);
        } else {
            processor->CloseOfferPopup();
        }
        EXPECT_EQ(adBreakBlocked->Value(), c.blockedAfter) << c.shopOpen << c.byPurchase;
        EXPECT_FALSE(Popup().IsActive());
    }
}

TEST_F(LastingOffer, DestroyedWhileThePopupOpensItDoesNothingMore) {
    creatives->ShowDelay = 300ms;
    Enable();
    Engine::Task<> shown = processor->ShowOfferPopup();
    // Stops 100 ms into the 300 ms opening, so the icon is destroyed while the task is still
    // waiting. The further second runs well past the delay: the task must complete, but no screen
    // event may follow.
    driver.StepFor(100ms);
    Engine::Object::Destroy(icon);
    driver.StepFor(1s);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(screensShown.empty());
}

} // namespace
} // namespace Client::Runtime::Testing
