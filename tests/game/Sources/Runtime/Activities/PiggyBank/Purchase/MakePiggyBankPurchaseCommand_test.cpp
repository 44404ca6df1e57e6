/*
 * Presses the buy button of an open popup and follows the break through connection check,
 * catalogue fetch, purchase and outcome. The command locks its button and remembers the item for
 * the length of the attempt, and each ending has to undo both. Success goes to the profile, the
 * live-ops trigger and analytics, while the offline, failed and throwing paths also close the
 * popup. Since the processor listens to the same store, the tests check its icon and shared states
 * alongside the command.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyProcessorTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

// The break from the shown popup's buy button, the processor's popup open.
struct BreakTest : PiggyProcessorTest {
    // Opening here means that the two screen events are already recorded when a test body starts.
    BreakTest() { Open(); }

    MakePiggyBankPurchaseCommand& Command() { return Shown<MakePiggyBankPurchaseCommand>(); }
    // Presses the shown popup's buy button (its tree runs the command).
    void Buy() { Shown<BuyPiggyBankBehaviorTree>().m_button->onClick.Invoke(); }
    // Keeps the events whose name starts with the prefix and joins name and screen, which drops
    // the screen events of the opening. An event without a screen ends in a bare slash.
    std::vector<std::string> PurchaseReports() const {
        std::vector<std::string> names;
        for (const auto& event : outlets.platform)
            if (event.name.rfind("Store_Product_Purchase", 0) == 0)
                names.push_back(event.name + "/" + event.screenName.value_or(""));
        return names;
    }
    bool PopupShown() { return processor->Popup() && processor->Popup()->GetGameObject().ActiveSelf(); }
};

TEST_F(BreakTest, ASuccessCountsMarksTheBankBrokenTellsTheServiceAndReports) {
    Buy();
    // Read before any frame is stepped: the button locks within the click, so a second press
    // cannot start another purchase.
    EXPECT_FALSE(Command().m_purchaseButton->IsInteractable());
    EXPECT_TRUE(Command().m_loadingPanel->ActiveSelf());
    EXPECT_FALSE(Command().m_coinsGroup->ActiveSelf());
    EXPECT_EQ(Command().m_coinsText->GetText(), "380");
    driver.Step(3);
    // After three frames the fetch is done and the purchase has started but not finished, hence a
    // remembered item and a Started report without a Success.
    EXPECT_TRUE(Command().RemembersItem());
    EXPECT_EQ(shopState->Value(), liveOps->CatalogShop);
    EXPECT_EQ(PurchaseReports(), std::vector<std::string>{"Store_Product_Purchase_Started/Piggy_Bank"});

    driver.StepFor(1000ms);
    EXPECT_EQ(profile->PurchaseCount, 1);
    EXPECT_FALSE(profile->PiggyBankData()->IsAvailable);
    ASSERT_EQ(Triggers("piggy_break_success"), 1);
    for (const auto& call : liveOps->Calls) {
        if (call.name == "Trigger") {
            // The trigger carries the creative's numeric id, the same 77 that the command holds as
            // text.
            EXPECT_EQ(call.value.dump(), R"({"id":77})");
        }
    }
    EXPECT_EQ(PurchaseReports(), (std::vector<std::string>{"Store_Product_Purchase_Started/Piggy_Bank",
                                                           "Store_Product_Purchase_Success/Piggy_Bank"}));
    EXPECT_TRUE(Command().m_coinsGroup->ActiveSelf());
    EXPECT_TRUE(Command().m_purchaseButton->IsInteractable());
    EXPECT_FALSE(Command().m_loadingPanel->ActiveSelf());
    // Forgotten once the break is over, so that a later sale of the same product is not taken for
    // another break.
    EXPECT_FALSE(Command().RemembersItem());
    EXPECT_FALSE(icon->ActiveSelf()) << "the processor hides the broken bank's icon";
    EXPECT_FALSE(piggyActive->Value());
    EXPECT_FALSE(adBreakBlocked->Value());
}

TEST_F(BreakTest, OfflineWritesTheConnectionLostRequestsNothingAndClosesThePopup) {
    connection->connected = false;
    Buy();
    driver.Step(2);
    EXPECT_TRUE(connectionLost->Value());
    EXPECT_TRUE(liveOps->CallNames().empty()) << "no fetch";
    EXPECT_EQ(Triggers("piggy_break_success"), 0);
    EXPECT_TRUE(PurchaseReports().empty());
    // The same copy is shown at the next opening, so a button left locked here would stay locked.
    EXPECT_TRUE(Command().m_purchaseButton->IsInteractable());
    EXPECT_FALSE(Command().m_loadingPanel->ActiveSelf());
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(piggyActive->Value());
    // No purchase reached the store either.
    EXPECT_EQ(store->PendingCount(), 0u);
}

TEST_F(BreakTest, AFailureIsReportedWithItsReasonAndClosesThePopup) {
    Script(R"({"default": {"outcome": "failure", "reason": "PaymentDeclined", "delay_ms": 200}})");
    Buy();
    driver.StepFor(1000ms);
    // Asserted because the entries are indexed below. It also ensures that the loop over the
    // events finds a failure to check.
    ASSERT_EQ(PurchaseReports().size(), 2u);
    EXPECT_EQ(PurchaseReports()[0], "Store_Product_Purchase_Started/Piggy_Bank");
    EXPECT_EQ(PurchaseReports()[1].rfind("Store_Product_Purchase_Failure/", 0), 0u);
    for (const auto& event : outlets.platform) {
        if (event.name == "Store_Product_Purchase_Failure") {
            ASSERT_TRUE(event.payload && event.payload->Find("error"));
            EXPECT_EQ(Analytics::SendGenericAnalyticsEventCommand::TextOf(*event.payload->Find("error")), "PaymentDeclined");
        }
    }
    EXPECT_EQ(Triggers("piggy_break_success"), 0);
    EXPECT_EQ(profile->PurchaseCount, 0);
    EXPECT_TRUE(profile->PiggyBankData()->IsAvailable);
    EXPECT_TRUE(Command().m_purchaseButton->IsInteractable());
    EXPECT_FALSE(Command().m_loadingPanel->ActiveSelf());
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(piggyActive->Value());
    EXPECT_TRUE(icon->ActiveSelf());
}

// The attempt dies before a purchase exists, so there is neither a Started nor a Failure report,
// just the log line.
TEST_F(BreakTest, AFetchThatThrowsReleasesEverythingAndALaterShopPurchaseBreaksNothing) {
    liveOps->CatalogAnswer.error = std::make_exception_ptr(std::runtime_error("catalogue down"));
    Buy();
    driver.Step(3);
    EXPECT_TRUE(Logged("catalogue down"));
    EXPECT_TRUE(Command().m_purchaseButton->IsInteractable());
    EXPECT_FALSE(Command().m_loadingPanel->ActiveSelf());
    EXPECT_FALSE(Command().RemembersItem());
    EXPECT_TRUE(PurchaseReports().empty());
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(piggyActive->Value());
    EXPECT_FALSE(adBreakBlocked->Value());

    // The shop then sells coins, and even the piggy product: the bank is not broken by them.
    liveOps->CatalogAnswer.error = nullptr;
    // A working fetch is needed again before the shop can sell; the error was cleared for it.
    FetchCatalogue();
    BuyElsewhere(otherItem);
    BuyElsewhere(piggyItem);
    driver.StepFor(1500ms);
    // Shows that the sales succeeded, so the untouched bank below is not due to a purchase that
    // never happened.
    EXPECT_EQ(sold, (std::vector<std::string>{"com.game.coins", StoreId})) << "both were sold";
    EXPECT_EQ(Triggers("piggy_break_success"), 0);
    EXPECT_EQ(profile->PurchaseCount, 0);
    EXPECT_TRUE(profile->PiggyBankData()->IsAvailable);
    EXPECT_TRUE(PurchaseReports().empty());
    EXPECT_TRUE(icon->ActiveSelf());
}

// Covers two risks at once: a foreign success arriving during the break, and an earlier attempt
// leaving a listener behind that would count the break twice.
TEST_F(BreakTest, WhileTheBreakRunsOnlyTheBanksOwnOutcomeActsAndOnlyOnce) {
    // The bank's product takes 800 ms and others 100, so the coins sale overtakes the running
    // break.
    Script(R"({"purchases": {"com.game.piggy": [{"outcome": "success", "delay_ms": 800}]},
               "default": {"outcome": "success", "delay_ms": 100}})");
    connection->connected = false;
    Buy();
    driver.Step(2);
    connection->connected = true;
    // The offline attempt closed the popup, so it has to be opened again before the second press.
    processor->ShowPiggyPopup().Forget();
    driver.Step();
    Buy(); // a second run after an offline one
    driver.Step(3);
    BuyElsewhere(otherItem);
    // At 300 ms the coins are sold and the bank's purchase is still pending.
    driver.StepFor(300ms);
    EXPECT_EQ(sold, std::vector<std::string>{"com.game.coins"});
    EXPECT_EQ(Triggers("piggy_break_success"), 0) << "a shop purchase during the break";
    EXPECT_TRUE(Command().RemembersItem());
    driver.StepFor(1000ms);
    // One trigger and one counted purchase, although the command ran twice.
    EXPECT_EQ(Triggers("piggy_break_success"), 1);
    EXPECT_EQ(profile->PurchaseCount, 1);
    EXPECT_EQ(PurchaseReports(), (std::vector<std::string>{"Store_Product_Purchase_Started/Piggy_Bank",
                                                           "Store_Product_Purchase_Success/Piggy_Bank"}));
}

} // namespace
} // namespace Client::Runtime::Testing
