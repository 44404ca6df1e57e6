/*
 * Checks how a chest's rewards are laid out, labelled and revealed. The helpers for bend and
 * amount text are tested alone; ChestRewardTest builds the chest view, hands the result of Execute
 * to a yield instruction on the same object and steps frames of 10 ms. The reward views exist as
 * soon as Show returns, while the chest picture and the rewards' appearance are checked after
 * stepping the driver.
 */
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using namespace std::chrono_literals;

// The position i counts from 1, and expected is indexed by the number of rewards. The first half
// gets -1, the second half 1, and an odd count leaves 0 for the middle: 3 rewards give -1, 0, 1.
TEST(ChestRewardLayout, TheFlightsBendAwayFromTheMiddle) {
    const std::vector<std::vector<int>> expected = {{}, {0}, {-1, 1}, {-1, 0, 1}, {-1, -1, 1, 1}};
    for (int n = 0; n < static_cast<int>(expected.size()); ++n) {
        std::vector<int> multipliers;
        for (int i = 1; i <= n; ++i) multipliers.push_back(ShowChestRewardBehaviorTree::XOffsetMultiplier(i, n));
        EXPECT_EQ(multipliers, expected[static_cast<std::size_t>(n)]) << n << " rewards";
    }
}

// Amounts of infinite_life are seconds, so 3600 reads 1h; the other ids get an x before the
// number.
TEST(ChestRewardLayout, AmountsReadAsTimesForInfiniteLivesAndAsCountsOtherwise) {
    EXPECT_EQ(ShowChestRewardBehaviorTree::AmountText("infinite_life", 3600), TimeFormatterExtension::TimeToHoursOrMinutes(3600));
    EXPECT_EQ(ShowChestRewardBehaviorTree::AmountText("infinite_life", 3600), "1h");
    EXPECT_EQ(ShowChestRewardBehaviorTree::AmountText("coins", 5), "x5");
    EXPECT_EQ(ShowChestRewardBehaviorTree::AmountText("powerup_hammer", 12), "x12");
}

// The look's chest with the built-in icons, run on its own instruction; frames of 10 ms.
struct ChestRewardTest : Engine::Testing::EngineTest {
    // The scene and icons members are initialised before this body runs, so the canvas is made
    // with a scene in place and Chest receives loaded icons.
    ChestRewardTest() {
        Engine::GameObject& canvas = Look::Canvas("Canvas", nullptr, 0);
        chest = &SharedViewsLook::Chest(canvas, icons);
        instruction = &chest->GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    }
    void Show(ChestRewardData data) { instruction->Run(chest->Execute(std::move(data))); }
    // The views come in the order they were added. Pass false to get those hidden by a later chest
    // as well.
    std::vector<Engine::Ref<RewardClaimView>> Views(bool activeOnly = true) const {
        std::vector<Engine::Ref<RewardClaimView>> views;
        Engine::Transform& layout = *chest->m_rewardsLayout;
        for (int i = 0; i < layout.ChildCount(); ++i) {
            Engine::GameObject& child = layout.GetChild(i).GetGameObject();
            if (!activeOnly || child.ActiveSelf()) views.emplace_back(child.GetComponent<RewardClaimView>());
        }
        return views;
    }
    // Which views' rewards have appeared.
    std::vector<bool> Appeared() const {
        // Reads the reward's parent object, since a view is active from the start while its reward
        // is still hidden.
        std::vector<bool> shown;
        for (const auto& view : Views()) shown.push_back(view->RewardParent()->GetGameObject().ActiveSelf());
        return shown;
    }

    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    std::shared_ptr<RewardsIcons> icons = RewardsIcons::BuiltIn();
    ShowChestRewardBehaviorTree* chest = nullptr;
    BehaviorTree::Engine::BehaviorTreeYieldInstruction* instruction = nullptr;
};

TEST_F(ChestRewardTest, OneViewPerRewardInInsertionOrder) {
    ChestRewardData data;
    data.Rewards.Set("powerup_shuffle", 2); // inserted first, sorts last
    data.Rewards.Set("coins", 5);
    data.Rewards.Set("infinite_life", 3600);
    data.Rewards.Set("mystery", 1);
    data.ChestLevel = 1;
    Show(data);
    const auto views = Views();
    ASSERT_EQ(views.size(), 4u);
    std::vector<std::string> amounts;
    std::vector<int> bends;
    for (const auto& view : views) {
        amounts.push_back(view->Amount()->GetText());
        bends.push_back(view->MoveEffect()->m_xOffsetMultiplier);
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"x2", "x5", "1h", "x1"}));
    EXPECT_EQ(bends, (std::vector<int>{-1, -1, 1, 1}));
    EXPECT_EQ(views[0]->Icon()->GetSprite(), icons->Find("powerup_shuffle"));
    EXPECT_EQ(views[1]->Icon()->GetSprite(), icons->Find("coins"));
    ASSERT_NE(icons->Find("coins"), nullptr);
    EXPECT_EQ(views[3]->Icon()->GetSprite(), nullptr) << "an unknown id gets a view without a picture";
    // No frame has been stepped yet, so the rewards still stand at the start of their flight.
    for (const auto& view : views)
        EXPECT_EQ(view->RewardParent()->Position(), chest->m_rewardsFlyStart->Position()) << "each flies from the chest";
}

TEST_F(ChestRewardTest, TheChestOpensAndTheRewardsAppearOneAfterAnother) {
    ChestRewardData data;
    data.Rewards.Set("coins", 5);
    data.Rewards.Set("powerup_hammer", 1);
    data.Rewards.Set("powerup_hand", 1);
    data.ChestLevel = 2;
    Show(data);
    driver.Step(1, 10ms);
    EXPECT_TRUE(chest->m_rewardOverlay->ActiveSelf());
    std::vector<bool> chests;
    for (const auto& object : chest->m_chestObjects) chests.push_back(object->ActiveSelf());
    // ChestLevel is a zero-based index: 2 shows the third object.
    EXPECT_EQ(chests, (std::vector<bool>{false, false, true}));

    struct Moment {
        std::chrono::milliseconds at;
        std::vector<bool> appeared;
    };
    // One frame of 10 ms has already run and StepFor takes a difference, so the first moment steps
    // 990 - 10 = 980 ms. Each due time is checked 10 ms before and 100 ms after, which leaves room
    // for the late frames.
    auto elapsed = 10ms;
    // 1000 ms, then 200 ms apart (a frame or two late: each wait ends on the frame after its time).
    for (const Moment& m : {Moment{990ms, {false, false, false}}, Moment{1100ms, {true, false, false}},
                           Moment{1190ms, {true, false, false}}, Moment{1300ms, {true, true, false}},
                           Moment{1390ms, {true, true, false}}, Moment{1500ms, {true, true, true}}}) {
        driver.StepFor(m.at - elapsed, 10ms);
        elapsed = m.at;
        EXPECT_EQ(Appeared(), m.appeared) << "at " << m.at.count() << " ms";
    }
    EXPECT_TRUE(chest->m_rewardOverlay->ActiveSelf()) << "closing the overlay is the caller's";
}

TEST_F(ChestRewardTest, AChestLevelOutsideTheListShowsNoChest) {
    ChestRewardData data;
    // The size is the first index past the end; the tree still runs and merely leaves the chest
    // out.
    data.ChestLevel = static_cast<int>(chest->m_chestObjects.size());
    Show(data);
    driver.Step(1, 10ms);
    for (const auto& object : chest->m_chestObjects) EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(Views().empty());
}

TEST_F(ChestRewardTest, ASecondChestAddsItsViewsAfterTheHiddenOnes) {
    ChestRewardData first;
    first.Rewards.Set("coins", 5);
    first.Rewards.Set("powerup_hand", 2);
    Show(first);
    // Two rewards are due at 1000 and 1200 ms, so the first chest has revealed both before the
    // second starts.
    driver.StepFor(1500ms, 10ms);
    ChestRewardData second;
    second.Rewards.Set("powerup_hammer", 3);
    Show(second);
    const auto all = Views(false);
    ASSERT_EQ(all.size(), 3u) << "the first chest's views stay, hidden";
    EXPECT_FALSE(all[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(all[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(all[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(all[2]->Amount()->GetText(), "x3");
    // The bend counts the new chest's rewards alone: one of one gives 0, whereas counting the
    // three children would give 1 for the last.
    EXPECT_EQ(all[2]->MoveEffect()->m_xOffsetMultiplier, 0);
}

} // namespace
} // namespace Client::Runtime
