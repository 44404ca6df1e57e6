/*
 * Checks the coin count that follows a granted break, first its speed rule as a plain function and
 * then the whole tree over simulated 50 ms frames. The profile already holds the granted coins, so
 * the count starts at the balance minus the bank's amount and ends at the balance. The tree
 * finishes when it destroys the popup, while the count goes on after that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyPopupTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

// Up to the threshold the speed is used as it is; beyond it the speed grows with the distance, so
// 120 at threshold 30 gives 120 / 30 * 15 = 60. The sign does not matter, and a threshold of 0
// gives the plain speed instead of a division by zero.
TEST(FinalizePiggyBankCountSpeed, IsTheUpdateSpeedUpToTheThresholdAndScalesBeyond) {
    struct Case {
        int distance;
        float threshold, speed, expected;
    } cases[] = {
        {120, 30, 15, 60}, {20, 30, 15, 15}, {30, 30, 15, 15}, {-120, 30, 15, 60}, {0, 30, 15, 15}, {50, 0, 15, 15},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FinalizePiggyBankPurchaseBehaviorTree::CountSpeed(c.distance, c.threshold, c.speed), c.expected)
            << c.distance << " at threshold " << c.threshold;
}

// The finalize tree after a grant: the label kept outside the destroyed popup so that the
// whole count can be read.
struct FinalizeTest : PiggyPopupTest {
    FinalizeTest() {
        finalize = &treeObject.AddComponent<FinalizePiggyBankPurchaseBehaviorTree>();
        finalize->m_popupObject = Engine::Ref<Engine::GameObject>(&popupObject);
        finalize->m_coinsText = Engine::Ref<Engine::TextGraphic>(&labelObject.AddComponent<Engine::TextLabel>());
        finalize->m_piggyBankContainer = Engine::Ref<ZorvikPiggyBankContainerComponent>(&bank);
        finalize->m_playerProfile = profile;
        // A marker text that shows whether the count has written to the label yet.
        finalize->m_coinsText->SetText("before");
    }
    void Bank(std::uint32_t accumulated) {
        bank.Populate(SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue(
                          {}, SolVendar::LiveOpsSdk::PiggyBankContainerLayoutValue{accumulated, 1000, 10}),
                      nullptr);
    }
    // Ticks the tree once per 50 ms frame for `duration`.
    void Run(std::chrono::milliseconds duration) {
        // Frames go on after the tree has ended, because the label is still counting then.
        for (auto passed = 0ms; passed < duration; passed += 50ms) {
            if (status == BehaviorTree::NodeStatus::Running) status = tree->Execute();
            driver.Step(1, 50ms);
        }
    }
    void Start() {
        tree = finalize->Execute();
        tree->OnStart();
        status = tree->Execute();
    }
    // Throws on text that is not a number, so call it once the count has begun.
    int Shown() const { return std::stoi(finalize->m_coinsText->GetText()); }

    Engine::GameObject& treeObject = Engine::GameObject::Create("Finalize");
    Engine::GameObject& popupObject = Engine::GameObject::Create("PiggyPopup");
    // Turns false when the popup is destroyed, which the plain reference above cannot tell.
    Engine::Ref<Engine::GameObject> popupRef{&popupObject};
    Engine::GameObject& labelObject = Engine::GameObject::Create("Coins");
    ZorvikPiggyBankContainerComponent& bank = Engine::GameObject::Create("Bank").AddComponent<ZorvikPiggyBankContainerComponent>();
    FinalizePiggyBankPurchaseBehaviorTree* finalize = nullptr;
    BehaviorTree::NodePtr tree;
    BehaviorTree::NodeStatus status = BehaviorTree::NodeStatus::Running;
};

// 500 - 120 = 380 is the start. After the one-second wait, 120 coins at 60 per second take two
// seconds, so the count ends at 3000 ms; the runs add up to 3100. The tolerance of 3 is one
// frame's progress, 60 * 0.05.
TEST_F(FinalizeTest, ABreakOf120CountsFrom380To500At60PerSecondAndThePopupGoes) {
    profile->SetSoftCurrency(500);
    Bank(120);
    Start();
    Run(950ms);
    EXPECT_EQ(finalize->m_coinsText->GetText(), "before") << "the count waits a second";
    Run(100ms);
    EXPECT_NEAR(Shown(), 380, 3);
    Run(650ms); // 1700 ms
    EXPECT_TRUE(popupRef);
    Run(150ms); // 1850 ms
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Success);
    EXPECT_FALSE(popupRef) << "destroyed after 1750 ms";
    Run(150ms); // 2000 ms: one second of counting
    EXPECT_NEAR(Shown(), 440, 3);
    Run(1100ms);
    EXPECT_EQ(Shown(), 500);
}

// From 480, 15 per second reach 495 at 2000 ms and 500 at about 2333, within the 2400 run.
TEST_F(FinalizeTest, ABreakOf20CountsAt15PerSecond) {
    profile->SetSoftCurrency(500);
    Bank(20);
    Start();
    Run(2000ms); // one second of counting
    EXPECT_NEAR(Shown(), 495, 1);
    Run(400ms);
    EXPECT_EQ(Shown(), 500);
}

TEST_F(FinalizeTest, ACountOfNothingAfterAFinishedCountChangesNothing) {
    finalize->Count(10, 20);
    driver.StepFor(2000ms, 50ms);
    EXPECT_EQ(Shown(), 20);
    finalize->m_coinsText->SetText("kept");
    // Start equals end, so the label must not be rewritten, not even with the same number.
    finalize->Count(20, 20);
    driver.StepFor(200ms, 50ms);
    EXPECT_EQ(finalize->m_coinsText->GetText(), "kept");
}

} // namespace
} // namespace Client::Runtime::Testing
