#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CloseWeeklyQuestsPopupBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;

// Four open quests and a claimed one list the open ones first in reverse map order, then the
// claimed one tinted, its bar hidden and its checkbox shown; the chests sit along the bar at
// their share of the last target; the countdown and the descriptions read as the player sees
// them.
TEST_F(WeeklyQuestsPopupTest, TheListTheChestsAndTheCountdownAsOpened) {
    SetWeek({{"A", 5, 10, 1, 1}, {"B"}, {"C"}, {"collect_chips", 300, 10, 0, 0, false, "Collect {n} chips"}, {"E", 5, 10, 5, 5, true}},
            Chests({10, 30, 60}), TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(1), {}, 10);
    Week().WeeklyRewards()[0]->Claimed = true; // E's stars: the first chest, taken at an earlier showing
    EnterLobby();
    OpenFromTheButton();
    Settle();
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"collect_chips", "C", "B", "A", "E"}));
    const auto claimed = Row("E");
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->BackgroundImages()[0]->GetColor(), claimed->CompletedQuestColor());
    EXPECT_FALSE(claimed->ProgressBar()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(claimed->CompleteCheckbox()->ActiveSelf());
    EXPECT_NE(Row("A")->BackgroundImages()[0]->GetColor(), claimed->CompletedQuestColor());
    EXPECT_FALSE(Row("A")->CompleteCheckbox()->ActiveSelf());

    const auto view = View();
    const float width = view->WeeklyRewardsProgressBar()->GetGameObject().GetComponent<Engine::RectTransform>()->SizeDelta().x;
    std::vector<float> xs;
    for (const auto& chest : view->WeeklyRewardViews()) xs.push_back(chest->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().x);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], -width / 3, 0.01f);
    EXPECT_NEAR(xs[1], 0.0f, 0.01f);
    EXPECT_NEAR(xs[2], width / 2, 0.01f);

    EXPECT_TRUE(eye.Shows("2d 5h"));
    EXPECT_TRUE(eye.Shows("Collect 300 chips"));
    EXPECT_TRUE(eye.Shows("1/5"));
    EXPECT_TRUE(eye.Shows("10/60"));
    ExpectScreenIsUsable();
    Close();
    EXPECT_EQ(Interactions("Weekly_Quests_Popup"), (std::vector<std::string>{"Close"}));
}

// With every quest claimed the list gives way to the all-claimed state: "Resets in", the bar
// full, the last target over itself.
TEST_F(WeeklyQuestsPopupTest, EveryQuestClaimedShowsTheResetState) {
    SetWeek({{"A", 5, 30, 5, 5, true}, {"B", 5, 30, 5, 5, true}}, Chests({10, 30, 60}), TimeSpan::FromDays(3), {}, 60);
    for (const auto& chest : Week().WeeklyRewards()) chest->Claimed = true;
    EnterLobby();
    OpenFromTheButton();
    Settle();
    const auto view = View();
    EXPECT_FALSE(view->QuestItemsParent()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->AllCompleted()->ActiveSelf());
    EXPECT_TRUE(eye.Shows(WeeklyQuestsPopupNames::ResetsInText));
    EXPECT_TRUE(eye.Shows("60/60"));
    EXPECT_FLOAT_EQ(view->WeeklyRewardsProgressBar()->Value(), 1.0f);
    ExpectScreenIsUsable();
}

// A week whose last chest asks for 0 stars (a week of very few stars) puts the chests at the
// bar's end and the bar full, with no NaN anywhere.
TEST_F(WeeklyQuestsPopupTest, ALastTargetOfZeroCountsAsReached) {
    SetWeek({{"A", 5, 1, 0, 0}}, Chests({0, 0, 0}));
    for (const auto& chest : Week().WeeklyRewards()) chest->Claimed = true;
    EnterLobby();
    OpenFromTheButton();
    Settle();
    const auto view = View();
    const float width = view->WeeklyRewardsProgressBar()->GetGameObject().GetComponent<Engine::RectTransform>()->SizeDelta().x;
    for (const auto& chest : view->WeeklyRewardViews())
        EXPECT_FLOAT_EQ(chest->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().x, width / 2);
    EXPECT_FLOAT_EQ(view->WeeklyRewardsProgressBar()->Value(), 1.0f);
    EXPECT_TRUE(eye.Shows("0/0"));
}

// The close is refused while the info panel is up (the popup stays); closing the panel lets
// it through.
TEST_F(WeeklyQuestsPopupTest, TheCloseIsRefusedUnderTheInfoPanel) {
    SetWeek({{"A"}}, Chests({10, 30, 60}));
    EnterLobby();
    OpenFromTheButton();
    Settle();
    ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::InfoText));
    Frame();
    ASSERT_TRUE(eye.Shows(WeeklyQuestsPopupScene::InfoCloseText));
    ExpectScreenIsUsable();
    auto& instruction = Engine::GameObject::Create("CloseProbe").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    instruction.Run(InPopup<CloseWeeklyQuestsPopupBehaviorTree>()->Execute());
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(instruction.Status(), BehaviorTree::NodeStatus::Failure);
    EXPECT_TRUE(Open());
    ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::InfoCloseText));
    Frame();
    Close();
    EXPECT_EQ(Interactions("Weekly_Quests_Popup"), (std::vector<std::string>{"ShowInfo", "CloseInfo", "Close"}));
}

// At the tutorial level, not yet introduced: the info panel comes first, before the carried
// chest; closing it unlocks the feature and reports the funnel once; then the carried chest is
// presented, claimed where drawn, and the coins are paid.
TEST_F(WeeklyQuestsPopupTest, TheIntroductionComesBeforeTheCarriedChestsOnce) {
    auto carried = std::make_shared<WeeklyRewardData>();
    carried->Target = 10;
    carried->Rewards = {{"coins", 70}};
    SetWeek({{"A"}}, Chests({10, 30, 60}), TimeSpan::FromDays(3), {carried});
    profile->WeeklyQuests()->Unlocked = false;
    profile->SetCurrentLevel(App<GameConfigurationProvider>()->Configuration()->WeeklyQuestsTutorialLevel);
    waitForLobbyFeatures = false;
    EnterLobby();
    OpenFromTheButton(); // the feature's tutorial points at the button
    ASSERT_TRUE(RunUntil([&] { return eye.Shows(WeeklyQuestsPopupScene::InfoCloseText); }, 100));
    EXPECT_FALSE(OverlayUp()) << "the carried chest waits for the introduction";
    EXPECT_FALSE(Week().Unlocked);
    ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::InfoCloseText));
    ASSERT_TRUE(RunUntil([&] { return OverlayUp() && eye.Shows(WeeklyQuestsPopupScene::ClaimText); }, 600));
    EXPECT_TRUE(Week().Unlocked);
    const int coins = profile->SoftCurrency();
    ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::ClaimText));
    ASSERT_TRUE(RunUntil([&] { return !OverlayUp(); }, 100));
    EXPECT_EQ(profile->SoftCurrency(), coins + 70);
    EXPECT_TRUE(carried->Claimed);
    int funnels = 0;
    for (const auto& event : analytics.outlets->platform)
        if (event.name == "User_Funnel" && event.argumentValue.value_or("") == "Weekly_Quests_Tutorial_Complete") ++funnels;
    EXPECT_EQ(funnels, 1);
}

// The countdown closes the popup once the week it showed has ended.
TEST_F(WeeklyQuestsPopupTest, TheCountdownClosesThePopupAtTheWeeksEnd) {
    SetWeek({{"A"}}, Chests({10, 30, 60}), TimeSpan::FromSeconds(3));
    EnterLobby();
    OpenFromTheButton();
    ASSERT_TRUE(RunUntil([&] { return !Open(); }, 1000)) << "the popup outlived its week";
}

} // namespace
} // namespace Client::Runtime::Testing
