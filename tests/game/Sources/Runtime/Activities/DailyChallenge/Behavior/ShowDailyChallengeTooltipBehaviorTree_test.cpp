#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Sprite.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipRunner.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/WindowOverlaysWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Entry = std::pair<std::string, std::shared_ptr<Engine::Sprite>>;

// The window with icons for "coins" and "infinite_life" only.
struct MilestoneTooltipTest : WindowOverlaysWorld {
    std::shared_ptr<Engine::Sprite> coins = Look::Shapes::Circle();
    std::shared_ptr<Engine::Sprite> life = Look::Shapes::Star();

    void OpenWithIcons() {
        Open();
        auto icons = std::make_shared<RewardsIcons>();
        icons->Icons = {{"coins", coins}, {"infinite_life", life}, {"coins", Look::Shapes::RoundedBox()}};
        Tree()->m_rewardsIcons = icons;
    }
    Engine::Ref<ShowDailyChallengeTooltipBehaviorTree> Tree() { return Find<ShowDailyChallengeTooltipBehaviorTree>(); }
    Engine::GameObject& Tooltip() { return *Tree()->m_tooltip; }
    bool TooltipShown() { return Tooltip().ActiveInHierarchy(); }
    // The entries under the rewards' row but the template, as (amount, icon).
    std::vector<Entry> Entries() {
        std::vector<Entry> entries;
        Engine::Transform& row = *Tree()->m_rewardsParent;
        for (int i = 0; i < row.ChildCount(); ++i) {
            const auto entry = row.GetChild(i).GetGameObject().GetComponent<TooltipRewardView>();
            if (!entry || entry == Tree()->m_rewardTemplate) continue;
            entries.emplace_back(entry->Amount()->GetText(), entry->Icon()->GetSprite());
        }
        return entries;
    }
    float PivotX() { return Tree()->m_rewardsParent->Pivot().x; }
};

// A milestone's tap shows its chest's rewards in the map's order with the first icon of each id
// ("x{amount}", infinite lives as hours) at the milestone's place, plays its haptic, and hides
// the tooltip after 2000 ms.
TEST_F(MilestoneTooltipTest, ATapShowsTheChestsRewardsAtTheMilestoneForTwoSeconds) {
    OpenWithIcons();
    TapMilestone(0);
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"x50", coins}, {"1h", life}}));
    const Engine::Vector3 place = Tree()->m_placePositions[0]->Position();
    EXPECT_EQ(Tooltip().GetTransform().Position(), place);
    EXPECT_EQ(haptics->Calls(), Strings{"PlayPreset 5"});
    Frames(18);
    EXPECT_TRUE(TooltipShown()) << "hidden before its time";
    Frames(2);
    EXPECT_FALSE(TooltipShown()) << "still shown after 2000 ms";
    EXPECT_TRUE(Errors().empty());
}

// The last place pivots the row at x 0.8 so it stays on the panel; the others at 0.5; y kept.
// A reward without an icon gets an entry without a picture.
TEST_F(MilestoneTooltipTest, TheLastMilestonePivotsTheRowAndAnIdWithoutIconHasNoPicture) {
    OpenWithIcons();
    const float y = Tree()->m_rewardsParent->Pivot().y;
    const struct {
        int milestone;
        float pivot;
        std::vector<Entry> entries;
    } cases[] = {{2, 0.8f, {{"x300", coins}}}, {1, 0.5f, {{"x2", nullptr}}}, {0, 0.5f, {{"x50", coins}, {"1h", life}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milestone);
        TapMilestone(c.milestone);
        EXPECT_FLOAT_EQ(PivotX(), c.pivot);
        EXPECT_FLOAT_EQ(Tree()->m_rewardsParent->Pivot().y, y);
        EXPECT_EQ(Entries(), c.entries);
    }
}

// A claimed chest's milestone shows nothing and plays nothing; the next one still shows.
TEST_F(MilestoneTooltipTest, AClaimedMilestoneShowsNothing) {
    OpenWithIcons();
    Data().ReceivedRewardsNum = 1;
    TapMilestone(0);
    EXPECT_FALSE(TooltipShown());
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(haptics->Calls().empty());
    TapMilestone(1);
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(Entries().size(), 1u);
}

// A tap during a tooltip replaces its content and place at once and shows the new one for a
// full 2000 ms; the earlier entries are gone.
TEST_F(MilestoneTooltipTest, ATapDuringATooltipShowsTheNewOneForAFreshTwoSeconds) {
    OpenWithIcons();
    TapMilestone(0);
    Frames(14); // 1.5 s in
    TapMilestone(2);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"x300", coins}}));
    EXPECT_EQ(Tooltip().GetTransform().Position(), Tree()->m_placePositions[2]->Position());
    Frames(14); // 3 s after the first tap
    EXPECT_TRUE(TooltipShown()) << "the first tap's timer hid the second tooltip";
    Frames(6);
    EXPECT_FALSE(TooltipShown());
    EXPECT_EQ(Plays(), (Strings{"PlayPreset 5", "PlayPreset 5"}));
}

// A track longer than the window: the milestones past its views have no button and no place;
// the tree asked for one shows nothing and logs nothing (the window logs the mismatch once).
TEST_F(MilestoneTooltipTest, AnIndexPastTheWindowsMilestonesShowsNothing) {
    Track({{3, {{"coins", 10}}}, {7, {{"coins", 20}}}, {15, {{"coins", 30}}}, {20, {{"coins", 40}}}, {30, {{"coins", 50}}}});
    OpenWithIcons();
    EXPECT_EQ(Tree()->m_placePositions.size(), 3u);
    for (const int index : {3, 4, -1}) {
        SCOPED_TRACE(index);
        const BehaviorTree::NodePtr node = Tree()->Execute(index);
        node->OnStart();
        EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
        node->OnEnd();
        Frames(1);
        EXPECT_FALSE(TooltipShown());
    }
    EXPECT_TRUE(haptics->Calls().empty());
    EXPECT_TRUE(Errors().empty());
    TapMilestone(2);
    EXPECT_FLOAT_EQ(PivotX(), 0.8f) << "the last drawn milestone";
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"x30", coins}}));
}

// The runner listens only while enabled, once per button.
TEST_F(MilestoneTooltipTest, TheRunnerListensWhileEnabled) {
    OpenWithIcons();
    Engine::Ref<ShowDailyChallengeTooltipRunner> runner = Find<ShowDailyChallengeTooltipRunner>();
    ASSERT_TRUE(runner);
    runner->SetEnabled(false);
    TapMilestone(0);
    EXPECT_FALSE(TooltipShown());
    runner->SetEnabled(true);
    TapMilestone(0);
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(haptics->Calls(), Strings{"PlayPreset 5"}) << "one run per tap";
}

} // namespace
} // namespace Client::Runtime::Testing
