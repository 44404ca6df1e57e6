/*
 * Drives LoadSegmentOfferCommand on a stepped clock: Execute fires a trigger and waits, and a
 * creative raised by the scripted client during that wait is shown as a popup and marks the
 * received state. The tests interleave Arrive with driver.StepFor to place a creative before,
 * during or after the wait, or to close, deactivate or destroy the command in between. The wait
 * ends between 1400 and 1550 ms, which is why 1600 ms is the usual step to let a request run out.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/SpecialOffer/LoadSegmentOfferCommand.h"
#include "tests/game/Sources/Runtime/Activities/SpecialOffer/OfferTest.h"

namespace Client::Runtime::Testing {
namespace {

// The base constructor has already bound the services when this one runs, so the container can
// build the command from them. The command lives on its own object, which lets a test deactivate
// or destroy it.
struct SegmentOffer : OfferTest {
    Engine::GameObject* object = &Engine::GameObject::Create("Offer");
    Engine::Ref<LoadSegmentOfferCommand> command;

    SegmentOffer() {
        command = Engine::Ref<LoadSegmentOfferCommand>(&runtime.ApplicationContext().InstantiateComponent<LoadSegmentOfferCommand>(*object));
        command->m_trigger = "creative_load";
    }
    // at() throws when no popup has been shown under that index, rather than reading past the end.
    RecordingOfferPopup& Popup(std::size_t i = 0) { return *creatives->Shown.at(i); }
};

TEST_F(SegmentOffer, TheRequestTakesTheFullTimeoutWhateverHappens) {
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    EXPECT_EQ(Triggers("creative_load"), 1);
    // The creative comes at 100 ms, yet the task is still open at 1400 ms and done at 1550 ms:
    // showing a creative does not shorten the wait.
    driver.StepFor(100ms);
    Arrive(NewCreative(1));
    driver.StepFor(1300ms);
    EXPECT_FALSE(task.IsCompleted());
    driver.StepFor(150ms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
}

TEST_F(SegmentOffer, ACreativeDuringTheWaitIsShownWithItsPartsAndReported) {
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    Arrive(NewCreative(4));
    EXPECT_TRUE(received->Value());
    ASSERT_EQ(creatives->Shown.size(), 1u);
    EXPECT_EQ(Popup().CreativeId, 4);
    EXPECT_EQ(Popup().PurchaseContainer, &runtime.ApplicationContext());
    EXPECT_EQ(Popup().CloseAdBreakBlock, adBreakBlocked);
    EXPECT_EQ(Popup().InAppStore, store);
    EXPECT_EQ(screensShown, (std::vector<std::string>{"Screen_Shown:Journey/Special_Offer/Lobby"}));
    EXPECT_FALSE(command->ListensForCreatives()); // one creative per request
    // Lets the request run to its end inside the test instead of leaving it pending at teardown.
    driver.StepFor(1600ms);
}

// After a time-out the handler is gone; after a cancelled wait it stays and a late creative shows.
struct LateCreative : SegmentOffer {
    void Check(bool cancel) {
        Engine::CancellationTokenSource source;
        Engine::Task<> task = command->Execute(source.Token());
        if (cancel) {
            driver.StepFor(200ms);
            source.Cancel();
            // Cancelling takes effect with the next step, so the task is checked after it.
            driver.Step();
        } else {
            driver.StepFor(1600ms);
        }
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        driver.StepFor(2s);
        Arrive(NewCreative(9));
        EXPECT_EQ(creatives->Shown.size(), cancel ? 1u : 0u);
        EXPECT_EQ(received->Value(), cancel);
    }
};

TEST_F(LateCreative, AfterTheTimeoutIsNotShown) { Check(false); }
TEST_F(LateCreative, AfterACancelledWaitIsShown) { Check(true); }

TEST_F(SegmentOffer, TwoRequestsKeepTheFirstCreativeAndShowItsPopupAgain) {
    Engine::Task<> first = command->Execute(Engine::CancellationToken::None());
    Arrive(NewCreative(1));
    driver.StepFor(1600ms);
    command->CloseOfferPopup();
    EXPECT_FALSE(Popup().IsActive());
    Engine::Task<> second = command->Execute(Engine::CancellationToken::None());
    Arrive(NewCreative(2));
    driver.StepFor(1600ms);
    EXPECT_EQ(Triggers("creative_load"), 2);
    // The second creative is ignored because one is already stored. The popup count stays at 1
    // while the screen event is sent again, so reopening reuses the popup but is reported like a
    // first showing.
    EXPECT_EQ(command->StoredCreative()->Id(), 1);
    ASSERT_EQ(creatives->Shown.size(), 1u);
    EXPECT_TRUE(Popup().IsActive());
    EXPECT_EQ(screensShown.size(), 2u);
}

TEST_F(SegmentOffer, WithoutAConnectionNothingIsShownAndTheCreativeIsKept) {
    connection->Connected = false;
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    Arrive(NewCreative(3));
    driver.StepFor(1600ms);
    EXPECT_TRUE(creatives->Shown.empty());
    ASSERT_TRUE(command->StoredCreative());
    EXPECT_EQ(command->StoredCreative()->Id(), 3);

    connection->Connected = true;
    // The kept creative is shown by this call alone: no new request, arrival or step is needed
    // once the connection is back.
    command->ShowOfferPopup();
    ASSERT_EQ(creatives->Shown.size(), 1u);
    EXPECT_EQ(Popup().CreativeId, 3);
}

// Ten checks 100 ms apart, then the handler is removed before the request's own time-out.
TEST_F(SegmentOffer, WithoutACreativeTheShowingGivesUpAfterTenChecks) {
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    command->ShowOfferPopup();
    // At 900 ms the checks are still running; at 1100 ms they have given up, while the request
    // itself is still waiting.
    driver.StepFor(900ms);
    EXPECT_TRUE(command->ListensForCreatives());
    driver.StepFor(200ms);
    EXPECT_FALSE(command->ListensForCreatives());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(creatives->Shown.empty());
    driver.StepFor(500ms);
}

TEST_F(SegmentOffer, ClosingAndEveryEndedPurchaseClearTheReceivedStateAndHideThePopup) {
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    Arrive(NewCreative(1));
    driver.StepFor(1600ms);
    ASSERT_TRUE(received->Value());
    Product offer;
    offer.Id = "offer";
    store->MakePurchase(offer, "", "", ""); // no store id: the purchase fails
    driver.StepFor(10ms);
    EXPECT_FALSE(received->Value());
    EXPECT_FALSE(Popup().IsActive());

    // The failed purchase has already cleared the state, so it is set again to prove that
    // deactivating the object clears it too.
    received->SetValue(true);
    object->SetActive(false);
    EXPECT_FALSE(received->Value());
}

TEST_F(SegmentOffer, DestroyedWhileTheRequestWaitsItHearsNothing) {
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    driver.StepFor(100ms);
    Engine::Object::Destroy(object);
    // Destruction is carried out in this step, after which the reference to the command tests
    // false.
    driver.Step();
    EXPECT_FALSE(command);
    Arrive(NewCreative(1));
    driver.StepFor(2s);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(creatives->Shown.empty());
    EXPECT_TRUE(screensShown.empty());
}

TEST_F(SegmentOffer, DestroyedWhileTheShowingWaitsForACreativeItShowsNothing) {
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    command->ShowOfferPopup();
    driver.StepFor(150ms);
    Engine::Object::Destroy(object);
    driver.StepFor(2s);
    Arrive(NewCreative(2));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(creatives->Shown.empty());
    EXPECT_TRUE(screensShown.empty());
}

TEST_F(SegmentOffer, DestroyedWhileThePopupOpensItAdoptsNothing) {
    // The delay keeps the popup opening for 300 ms, so destroying the object at 150 ms falls in
    // the middle of it.
    creatives->ShowDelay = 300ms;
    Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
    Arrive(NewCreative(2));
    driver.StepFor(150ms);
    Engine::Object::Destroy(object);
    driver.StepFor(2s);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(screensShown.empty());
}

} // namespace
} // namespace Client::Runtime::Testing
