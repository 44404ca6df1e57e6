#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyQuestsProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/ShowWeeklyChestRewardTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupScene.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The week as a player lives it: a won level completes "complete_levels" (target 1, 10 stars);
// back in the lobby the button's badge reads 1 (the 10-star chest waits); the button tapped
// where drawn opens the popup, whose bar fills, whose star lands on the chest bar and whose
// chest is presented; its claim, a chest (its tooltip) and the close are tapped where drawn;
// the drawn coins grow by the chest; the profile keeps the claimed quest and chest.
struct WeeklyQuestsVisitTest : GameFieldRunTest {
    Engine::Ref<WeeklyQuestsPopupView> View() { return Scenes().FindObjectOfType<WeeklyQuestsPopupView>(true); }
    bool Overlay() { return View() && View()->WeeklyRewardClaimOverlay()->ActiveSelf(); }
    // The button's badge is drawn and reads `count`.
    bool BadgeReads(const std::string& count) {
        const auto badge = Scenes().FindObjectOfType<WeeklyQuestsButtonNotificationBehaviorTree>(true);
        return badge && badge->m_notificationObject->ActiveInHierarchy() && eye.DrawnArea(*badge->m_notificationObject) &&
               badge->m_countText->GetText() == count && eye.Shows(count);
    }
    bool DisplayOver() {
        const auto display = Scenes().FindObjectOfType<ShowWeeklyQuestsProgressBehaviorTree>(true);
        return display && display->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>()->Status() !=
                              BehaviorTree::NodeStatus::Running;
    }
};

TEST_F(WeeklyQuestsVisitTest, AWonLevelsQuestIsSeenClaimedAndPaidInThePopup) {
    auto profile = App<PlayerProfile>();
    profile->NameChanged = true;
    profile->WeeklyQuests()->Unlocked = true;
    OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
    quests.Set("complete_levels", std::make_shared<WeeklyQuestData>("complete_levels_easy", 1, 10, "Complete {n} levels"));
    quests.Set("use_hammer", std::make_shared<WeeklyQuestData>("use_hammer_easy", 3, 20, "Use {n} hammers"));
    std::vector<std::shared_ptr<WeeklyRewardData>> chests;
    for (int target : {10, 20, 30}) {
        auto chest = std::make_shared<WeeklyRewardData>();
        chest->Target = target;
        chest->Rewards = {{"coins", 150}};
        chest->ChestLevel = static_cast<int>(chests.size());
        chests.push_back(chest);
    }
    profile->WeeklyQuests()->Set(std::move(quests), chests, clock->UtcNow() + Engine::TimeSpan::FromDays(4), 1, {}, 1);

    EnterLobby();
    profile->SetCurrentLevel(5);
    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ContinueOnLevelWonPopup();
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && LobbyFeaturesFinished(); })) << "the lobby never came back";
    const WeeklyQuestData& levels = **profile->WeeklyQuests()->Quests().Find("complete_levels");
    ASSERT_EQ(levels.QuestProgress(), 1);
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Quests") && BadgeReads("1"); }, 100)) << "the badge never read 1";
    ExpectScreenIsUsable();

    const int coinsBefore = profile->SoftCurrency();
    ASSERT_TRUE(eye.TapText("Quests"));
    ASSERT_TRUE(RunUntil([&] { return Loaded(WeeklyQuestsPopupNames::Scene) && eye.Shows(WeeklyQuestsPopupScene::Title); }, 200));
    EXPECT_TRUE(eye.Shows("Complete 1 levels"));
    ASSERT_TRUE(RunUntil([&] { return Overlay() && eye.Shows(WeeklyQuestsPopupScene::ClaimText); }, 1000)) << "the chest was never presented";
    EXPECT_TRUE(eye.Shows("1/1"));
    EXPECT_TRUE(eye.Shows("10/30"));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::ClaimText));
    ASSERT_TRUE(RunUntil([&] { return !Overlay() && DisplayOver(); }, 1000)) << "the display never ended";
    Frame();
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapObject(View()->WeeklyRewardViews()[1]->GetGameObject()));
    Frame();
    EXPECT_TRUE(eye.Shows("x150")) << "the tooltip of the 20-star chest";

    // The settled frame: every drawn counter reads what the profile holds (the completed row,
    // moved down, shows its checkbox instead of its bar).
    EXPECT_TRUE(eye.Shows("Done"));
    EXPECT_FALSE(eye.Shows("1/1"));
    EXPECT_TRUE(eye.Shows("0/3"));
    EXPECT_TRUE(eye.Shows("10/30"));
    EXPECT_TRUE(View()->WeeklyRewardViews()[0]->UnlockedChestIcon()->ActiveSelf());
    EXPECT_TRUE(View()->WeeklyRewardViews()[1]->LockedChestIcon()->ActiveSelf());
    ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(WeeklyQuestsPopupNames::Scene); }, 200));

    EXPECT_EQ(profile->SoftCurrency(), coinsBefore + 150);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(std::to_string(profile->SoftCurrency()))); }, 600))
        << "the drawn coins never reached the balance";
    EXPECT_TRUE(levels.Claimed());
    EXPECT_TRUE(chests[0]->Claimed);
    EXPECT_FALSE(chests[1]->Claimed);
    EXPECT_EQ(profile->WeeklyQuests()->PreviousWeeklyRewardProgress(), 10);
    Frame();
    EXPECT_FALSE(BadgeReads("1")) << "the badge still counts the claimed chest";
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
