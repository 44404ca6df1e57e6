#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/ClaimWeeklyRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CurrentWeeklyRewardState.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The texts a label read frame by frame until the display rests, each change once.
std::vector<std::string> Changes(const std::vector<std::string>& frames) {
    std::vector<std::string> changes;
    for (const std::string& text : frames)
        if (changes.empty() || changes.back() != text) changes.push_back(text);
    return changes;
}

struct WeeklyQuestsProgressTest : WeeklyQuestsPopupTest {
    // Opens the popup and records the label of `row` at every frame until the display rests.
    std::vector<std::string> OpenAndWatch(const std::string& row) {
        std::vector<std::string> seen;
        OpenFromTheButton();
        RunUntil([&] {
            if (const auto r = Row(row)) seen.push_back(r->ProgressText()->GetText());
            return DisplayIdle() || OverlayUp();
        }, 2000);
        Frame();
        return Changes(seen);
    }
};

// A quest last shown at 2 of 5 and now at 4 counts on to 4/5 at 0.8; one last shown at 3 and now
// at 6 runs full, ends at 6/5, is claimed, flies its star and grows the chest bar by its stars;
// one claimed at an earlier showing only shows its checkbox.
TEST_F(WeeklyQuestsProgressTest, BarsRunOnFromWhatWasLastShown) {
    SetWeek({{"A", 5, 10, 4, 2}, {"B", 5, 20, 6, 3}, {"E", 5, 15, 5, 5, true}}, Chests({40, 60, 90}), Engine::TimeSpan::FromDays(3), {}, 15);
    EnterLobby();
    const auto seen = OpenAndWatch("A");
    EXPECT_EQ(seen, (std::vector<std::string>{"2/5", "3/5", "4/5"}));
    EXPECT_NEAR(Row("A")->ProgressBar()->Value(), 0.8f, 1e-4f);
    EXPECT_EQ(Row("B")->ProgressText()->GetText(), "6/5");
    EXPECT_FLOAT_EQ(Row("B")->ProgressBar()->Value(), 1.0f);
    const WeeklyQuests& week = Week();
    EXPECT_EQ((*week.Quests().Find("A"))->PreviousQuestProgress(), 4);
    EXPECT_TRUE((*week.Quests().Find("B"))->Claimed());
    EXPECT_FALSE((*week.Quests().Find("A"))->Claimed());
    EXPECT_EQ(week.PreviousWeeklyRewardProgress(), 35);
    EXPECT_TRUE(eye.Shows("35/90")) << "the chest bar grew by B's stars";
    EXPECT_TRUE(Row("B")->CompleteCheckbox()->ActiveSelf());
    EXPECT_TRUE(Row("E")->CompleteCheckbox()->ActiveSelf());
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"A", "E", "B"})) << "the newly completed row moves to the end";
    EXPECT_FALSE(View()->WeeklyRewardClaimOverlay()->ActiveSelf());
    ExpectScreenIsUsable();
}

// Two quests completing in one showing, A's bar ending first: both rows move to the end, A
// then B; the open one stays first.
TEST_F(WeeklyQuestsProgressTest, RowsCompletedInOneShowingEndLastInCompletionOrder) {
    SetWeek({{"A", 5, 10, 5, 4}, {"B", 5, 10, 5, 0}, {"C", 5, 10, 1, 1}}, Chests({40, 60, 90}));
    EnterLobby();
    OpenFromTheButton();
    Settle();
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"C", "A", "B"}));
    for (const char* id : {"A", "B"}) {
        EXPECT_FALSE(Row(id)->ProgressBar()->GetGameObject().ActiveSelf()) << id;
        EXPECT_EQ(Row(id)->GetGameObject().GetTransform().Parent(), View()->QuestItemsParent().Get()) << id << " back in the list";
    }
}

// The chests the earned stars reach and not yet claimed are presented, each once: with 25
// stars and the first chest claimed none; with 35 the 30-star chest. The last open quest
// completed switches to the all-claimed state.
TEST_F(WeeklyQuestsProgressTest, EarnedChestsArePresentedOnceEach) {
    struct Case {
        int stars;
        int presented;
    };
    for (const Case c : {Case{25, 0}, Case{35, 1}}) {
        SCOPED_TRACE(c.stars);
        SetWeek({{"A", 1, c.stars, 1, 0}}, Chests({10, 30, 60}), Engine::TimeSpan::FromDays(3), {}, 0);
        Week().WeeklyRewards()[0]->Claimed = true;
        if (!Loaded("Lobby")) EnterLobby();
        OpenFromTheButton();
        int presented = 0;
        for (int round = 0; round < 3; ++round) {
            Settle();
            if (!OverlayUp()) break;
            ++presented;
            ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::ClaimText));
            RunUntil([&] { return !OverlayUp(); }, 100);
        }
        EXPECT_EQ(presented, c.presented);
        EXPECT_EQ(Week().WeeklyRewards()[1]->Claimed, c.presented == 1);
        EXPECT_TRUE(View()->AllCompleted()->ActiveSelf()) << "the last open quest was completed";
        Close();
    }
}

// A second opening with nothing new animates nothing, flies no star and presents no chest; a
// quest of 0 stars completes without holding the display, and the blocker goes off.
TEST_F(WeeklyQuestsProgressTest, ASecondOpeningShowsWhatWasShownAndZeroStarsDoNotHoldTheDisplay) {
    SetWeek({{"A", 2, 0, 2, 1}, {"B", 5, 10, 1, 0}}, Chests({40, 60, 90}));
    EnterLobby();
    OpenFromTheButton();
    Settle();
    EXPECT_TRUE(DisplayIdle());
    EXPECT_FALSE(InPopup<ShowWeeklyQuestsProgressBehaviorTree>()->m_inputBlocker->ActiveSelf());
    EXPECT_TRUE((*Week().Quests().Find("A"))->Claimed());
    Close();
    OpenFromTheButton();
    std::vector<std::string> seen;
    RunUntil([&] {
        seen.push_back(Row("B")->ProgressText()->GetText());
        return DisplayIdle();
    }, 500);
    EXPECT_EQ(Changes(seen), (std::vector<std::string>{"1/5"}));
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"B", "A"}));
}

// Each presented chest claimed where drawn pays once, with its analytics, and the coins
// counter takes the balance; "Event_Complete" "Weekly_Quests_Quest" follows the last chest only.
TEST_F(WeeklyQuestsProgressTest, EachClaimPaysOnceAndTheLastCompletesTheWeek) {
    SetWeek({{"A", 1, 60, 1, 0}}, {{10, {{"coins", 100}}}, {30, {{"coins", 200}}}, {60, {{"coins", 300}}}});
    EnterLobby();
    const int coins = profile->SoftCurrency();
    const auto completions = [&] {
        int n = 0;
        for (const auto& event : analytics.outlets->platform)
            if (event.name == "Event_Complete" && event.screenName.value_or("") != "") ++n;
        return n;
    };
    OpenFromTheButton();
    for (int chest = 0; chest < 3; ++chest) {
        SCOPED_TRACE(chest);
        Settle();
        ASSERT_TRUE(OverlayUp());
        EXPECT_EQ(completions(), 0);
        ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::ClaimText));
        RunUntil([&] { return !OverlayUp(); }, 100);
        EXPECT_TRUE(Week().WeeklyRewards()[static_cast<std::size_t>(chest)]->Claimed);
    }
    Settle();
    EXPECT_FALSE(OverlayUp()) << "a chest was presented twice";
    EXPECT_EQ(profile->SoftCurrency(), coins + 600);
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(Interactions("Weekly_Quests_Popup"), (std::vector<std::string>{"WeeklyRewardClaim", "WeeklyRewardClaim", "WeeklyRewardClaim"}));
    int transactions = 0;
    for (const auto& event : analytics.outlets->platform)
        if (event.name == "Currency_Transaction" && event.screenName.value_or("") == "Weekly_Quests_Popup") ++transactions;
    EXPECT_EQ(transactions, 3);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.ShowsAt("CoinsAmount", std::to_string(profile->SoftCurrency()))); }, 600))
        << "the coins counter never reached the balance";
}

// The claim with no chest presented pays nothing and still hides the overlay.
TEST_F(WeeklyQuestsProgressTest, AClaimWithoutAPresentedChestPaysNothingAndHidesTheOverlay) {
    SetWeek({{"A"}}, Chests({10, 30, 60}));
    EnterLobby();
    OpenFromTheButton();
    Settle();
    View()->WeeklyRewardClaimOverlay()->SetActive(true);
    const int coins = profile->SoftCurrency();
    auto& instruction = Engine::GameObject::Create("ClaimProbe").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    instruction.Run(InPopup<ClaimWeeklyRewardBehaviorTree>()->Execute());
    Frame();
    EXPECT_EQ(profile->SoftCurrency(), coins);
    EXPECT_FALSE(OverlayUp());
    for (const auto& chest : Week().WeeklyRewards()) EXPECT_FALSE(chest->Claimed);
}

} // namespace
} // namespace Client::Runtime::Testing
