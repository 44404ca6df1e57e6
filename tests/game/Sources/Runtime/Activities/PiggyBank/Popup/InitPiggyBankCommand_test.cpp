/*
 * Runs the popup's init command on unshown templates and reads back the labels, slider and buttons
 * it filled. The bank's amounts come from the template, while the prices come first from the
 * catalogue item and then from the scripted store. Most cases set the in-app service, execute the
 * command and step the driver until its task ends; the failure case goes through the behaviour
 * tree instead.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyPopupTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

struct InitPiggyBankCommandTest : PiggyPopupTest {
    // The 1000 ms leave time for a store fetch that the command may start. A failed ASSERT leaves
    // just this helper, so the test's own checks still run afterwards.
    void Fill(PiggyPopupTemplate& popup) {
        popup.init->m_inApps = inApps;
        Engine::Task<> task = popup.init->Execute(piggyItem, Engine::CancellationToken::None());
        driver.StepFor(1000ms);
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_FALSE(task.IsFaulted());
    }
};

// Expected results by amounts. The bank is full when accumulated equals maximum: 10 of 0 is not
// full, though 10 is larger, while 0 of 0 is. It can be broken from accumulated >= minimum, so 50
// with a minimum of 50 passes and 10 with 20 does not.
struct BankCase {
    std::uint32_t accumulated, maximum, minimum;
    bool full;
    const char* description;
    // The minimum's share of the maximum, not the fill level: 50 / 100 gives 0.5 for 30, 60 and
    // 100 coins alike.
    float slider;
    bool breakable;
};

TEST_F(InitPiggyBankCommandTest, TheBanksAmountsDecideTheMarkerTextSliderAndButton) {
    const BankCase cases[] = {
        {30, 100, 50, false, "Win levels to fill it!", 0.5f, false},
        {100, 100, 50, true, "Ready to break!", 0.5f, true},
        {60, 100, 50, false, "Win levels to fill it!", 0.5f, true},
        {50, 100, 50, false, "Win levels to fill it!", 0.5f, true}, // the minimum itself breaks
        {10, 0, 20, false, "Win levels to fill it!", 0.0f, false},  // a maximum of 0 shows 0
        {0, 0, 0, true, "Ready to break!", 0.0f, true},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accumulated << "/" << c.maximum << " min " << c.minimum);
        // A new template for each row, so no label or active state carries over from the row
        // before.
        PiggyPopupTemplate popup(piggyItem, c.accumulated, c.maximum, c.minimum);
        Fill(popup);
        EXPECT_EQ(popup.init->m_fullMarker->ActiveSelf(), c.full);
        EXPECT_EQ(popup.init->m_descriptionText->GetText(), c.description);
        EXPECT_FLOAT_EQ(popup.init->m_minimumBreakSlider->Value(), c.slider);
        EXPECT_EQ(popup.init->m_enabledBuyButton->ActiveSelf(), c.breakable);
        EXPECT_EQ(popup.init->m_disabledBuyButton->ActiveSelf(), !c.breakable);
        EXPECT_EQ(popup.init->m_shopItemState->Value().ProductId, piggyItem.ProductId);
    }
}

// The catalogue number is 2.99 too, so the currency in front is what proves that the text came
// from the store.
TEST_F(InitPiggyBankCommandTest, BothPricesShowTheStoresPriceOfTheItem) {
    Script(R"({"products": {"com.game.piggy": {"currency": "EUR", "price": "2.99"}}})");
    PiggyPopupTemplate popup(piggyItem, 30, 100, 50);
    Fill(popup);
    EXPECT_EQ(popup.init->m_enabledPriceText->GetText(), "EUR 2.99");
    EXPECT_EQ(popup.init->m_disabledPriceText->GetText(), "EUR 2.99");
    EXPECT_TRUE(liveOps->CallNames().empty()) << "a ready store is not fetched";
}

// The scripted store knows just the coins product, so even a completed fetch yields no price for
// the piggy item.
TEST_F(InitPiggyBankCommandTest, WithoutStoreDataTheCatalogueNumberGivesWayToNA) {
    Script(R"({"ready": false, "products": {"com.game.coins": {"currency": "EUR", "price": "4.99"}}})");
    liveOps->CatalogAnswer.after = 300ms;
    PiggyPopupTemplate popup(piggyItem, 30, 100, 50);
    popup.init->m_inApps = inApps;
    // Executed directly and not through Fill, because the labels have to be read before the 300 ms
    // fetch ends.
    Engine::Task<> task = popup.init->Execute(piggyItem, Engine::CancellationToken::None());
    EXPECT_EQ(popup.init->m_enabledPriceText->GetText(), "2.99") << "the catalogue number while the store fetches";
    EXPECT_EQ(popup.init->m_disabledPriceText->GetText(), "2.99");
    driver.StepFor(1000ms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(liveOps->CallNames().size(), 1u) << "one fetch while the store is not ready";
    EXPECT_EQ(popup.init->m_enabledPriceText->GetText(), "N/A");
    EXPECT_EQ(popup.init->m_disabledPriceText->GetText(), "N/A");
}

TEST_F(InitPiggyBankCommandTest, AFetchThatFailsFailsTheInitTreeWithALogLine) {
    Script(R"({"ready": false})");
    liveOps->CatalogAnswer.error = std::make_exception_ptr(std::runtime_error("catalogue down"));
    PiggyPopupTemplate popup(piggyItem, 30, 100, 50);
    popup.init->m_inApps = inApps;
    BehaviorTree::NodePtr tree = popup.initTree->Execute();
    tree->OnStart();
    BehaviorTree::NodeStatus status = tree->Execute();
    // At most ten frames, so a tree that stays Running fails the status check instead of hanging
    // the test.
    for (int i = 0; i < 10 && status == BehaviorTree::NodeStatus::Running; ++i) {
        driver.Step();
        status = tree->Execute();
    }
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Failure);
    EXPECT_TRUE(Logged("the piggy popup was not filled")) << "catalogue down";
    // The catalogue number written before the fetch stays; a failed fetch does not turn it into
    // N/A.
    EXPECT_EQ(popup.init->m_enabledPriceText->GetText(), "2.99");
}

// The command is never executed here, so the closing depends on nothing but the creative it was
// given.
TEST_F(InitPiggyBankCommandTest, DestroyingTheCommandClosesItsCreativeOnce) {
    PiggyPopupTemplate popup(piggyItem, 30, 100, 50);
    auto creative = SolVendar::LiveOpsSdk::Testing::NewCreative(77);
    int closed = 0;
    // Declared after the counter it increments, so the connection is destroyed first.
    Engine::Connection watch = creative->Closed.Connect([&](SolVendar::LiveOpsSdk::Creative&) { ++closed; });
    popup.init->m_creative = creative;
    popup.root->SetActive(true);
    Engine::Object::Destroy(popup.root);
    driver.Step();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace Client::Runtime::Testing
