/*
 * Taps chests in the opened popup and reads back the tooltip that each tap brings up. The fixture
 * struct reaches the tooltips through the tree component found in the popup, and turns a tooltip's
 * children into pairs that compare directly with the expected amounts and sprites. The one test
 * makes its three taps in a single popup session, so each step starts from the tooltip state the
 * step before left behind, and their order matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/ShowWeeklyChestRewardTooltipBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

struct WeeklyChestTooltipTest : WeeklyQuestsPopupTest {
    Engine::Ref<ShowWeeklyChestRewardTooltipBehaviorTree> Tree() { return InPopup<ShowWeeklyChestRewardTooltipBehaviorTree>(); }
    // The index is the chest's place in the week, the same one TapChest uses on WeeklyRewardViews,
    // so both lists must keep the same chest order.
    Engine::Ref<WeeklyRewardTooltipView> Tooltip(int chest) { return Tree()->m_tooltips[static_cast<std::size_t>(chest)]; }
    // The tooltip's rows but the template, as (amount, icon).
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>> Rows(int chest) {
        std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>> rows;
        Engine::Transform& parent = *Tooltip(chest)->RewardsParent();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const auto row = parent.GetChild(i).GetGameObject().GetComponent<TooltipRewardView>();
            // A child without the row component is passed over, so other objects under the parent
            // do not count as rewards.
            if (!row || row == Tooltip(chest)->RewardTemplate()) continue;
            rows.emplace_back(row->Amount()->GetText(), row->Icon()->GetSprite());
        }
        return rows;
    }
    ::testing::AssertionResult TapChest(int chest) {
        Frame();
        return eye.TapObject(View()->WeeklyRewardViews()[static_cast<std::size_t>(chest)]->GetGameObject());
    }
};

// A chest's tap shows its rewards with their icons ("x{amount}", hours for infinite lives) at
// its place; a tap on another chest hides the first; a tooltip shown again holds one row per
// reward; it hides after 2000 ms.
TEST_F(WeeklyChestTooltipTest, ATapShowsTheChestsRewardsAndTheNextTapReplacesIt) {
    SetWeek({{"A"}}, {{10, {{"coins", 100}, {"powerup_hammer", 1}}}, {30, {{"infinite_life", 3600}}}, {60, {{"coins", 500}}}});
    EnterLobby();
    OpenFromTheButton();
    Settle();
    // The expected sprites come from the tree's own icon set, and shared pointers compare by
    // identity, so an equal-looking sprite from elsewhere would not match.
    const auto icons = Tree()->m_rewardsIcons;
    ASSERT_TRUE(TapChest(0));
    Frame();
    EXPECT_TRUE(Tooltip(0)->GetGameObject().ActiveSelf());
    EXPECT_EQ(Rows(0), (std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>>{{"x100", icons->Find("coins")},
                                                                                              {"x1", icons->Find("powerup_hammer")}}));
    EXPECT_TRUE(eye.Shows("x100"));
    EXPECT_TRUE(eye.Shows("x1"));
    ExpectScreenIsUsable();

    ASSERT_TRUE(TapChest(1));
    Frame();
    EXPECT_FALSE(Tooltip(0)->GetGameObject().ActiveSelf()) << "the first tooltip stays up";
    EXPECT_TRUE(Tooltip(1)->GetGameObject().ActiveSelf());
    // The amount of 3600 is in seconds: 3600 / 3600 gives "1h", without the "x" of a counted
    // reward.
    EXPECT_TRUE(eye.Shows("1h"));

    ASSERT_TRUE(TapChest(0));
    Frame();
    // Chest 0 is shown for the second time here: rows added to those of the first showing would
    // make four instead of two.
    EXPECT_EQ(Rows(0).size(), 2u) << "the rows of the earlier showing stay";
    RunUntil([&] { return !Tooltip(0)->GetGameObject().ActiveSelf(); }, 400);
    EXPECT_FALSE(Tooltip(0)->GetGameObject().ActiveSelf()) << "the tooltip never hid";
}

} // namespace
} // namespace Client::Runtime::Testing
