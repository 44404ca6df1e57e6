#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonTimerBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;

struct WeeklyQuestsLobbyButtonTest : WeeklyQuestsPopupTest {
    Engine::Ref<WeeklyQuestsButtonNotificationBehaviorTree> Badge() { return Scenes().FindObjectOfType<WeeklyQuestsButtonNotificationBehaviorTree>(true); }
    // What the badge shows: "" when off, else the count and the icon shown ("chest<i>", "star").
    std::string Shown() {
        const auto badge = Badge();
        if (!badge->m_notificationObject->ActiveInHierarchy()) return "";
        std::string icon = "none";
        for (std::size_t i = 0; i < badge->m_chestIcons.size(); ++i)
            if (badge->m_chestIcons[i]->GetGameObject().ActiveSelf()) icon = "chest" + std::to_string(i);
        if (badge->m_starIcon->GetGameObject().ActiveSelf()) icon = "star";
        return badge->m_countText->GetText() + " " + icon;
    }
};

// Chests at 10, 25 and 50 stars: waiting chests count with the highest's icon; else completed
// quests whose stars wait count with the star; else the badge is off. A fourth chest has no
// icon of its own: the count without one, logged.
TEST_F(WeeklyQuestsLobbyButtonTest, TheBadgeCountsWaitingChestsElseWaitingStars) {
    struct Case {
        const char* what;
        std::vector<QuestSpec> quests;
        std::vector<int> chests;
        int claimedChests;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"30 stars, none claimed", {{"A", 1, 30, 1}}, {10, 25, 50}, 0, "2 chest1"},
        {"the first two claimed, a quest uncollected", {{"A", 1, 30, 1}}, {10, 25, 50}, 2, "1 star"},
        {"the first two claimed, its stars collected", {{"A", 1, 30, 1, 1, true}}, {10, 25, 50}, 2, ""},
        {"nothing done", {{"A", 1, 30, 0}}, {10, 25, 50}, 0, ""},
        {"a fourth chest", {{"A", 1, 60, 1, 1, true}}, {10, 25, 50, 60}, 3, "1 none"},
    };
    EnterLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWeek(c.quests, Chests(c.chests));
        for (int i = 0; i < c.claimedChests; ++i) Week().WeeklyRewards()[static_cast<std::size_t>(i)]->Claimed = true;
        Week().OnQuestUpdated();
        RunUntil([] { return false; }, 2);
        EXPECT_EQ(Shown(), c.shown);
        if (!c.shown.empty()) {
            EXPECT_TRUE(eye.Shows(c.shown.substr(0, 1)));
        }
    }
    EXPECT_TRUE(log->Contains("the lobby button has no icon for chest 3"));
}

// A week ended and not rolled over keeps the badge as it was until the next week exists.
TEST_F(WeeklyQuestsLobbyButtonTest, AnEndedWeekKeepsTheBadgeUntilTheNextOne) {
    SetWeek({{"A", 1, 30, 1}}, Chests({10, 25, 50}), TimeSpan::FromSeconds(600));
    EnterLobby();
    EXPECT_EQ(Shown(), "2 chest1");
    clock->Advance(Engine::TimeSpan::FromSeconds(1200));
    Week().OnQuestUpdated();
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Shown(), "2 chest1") << "the ended week's badge changed";
    SetWeek({{"B", 1, 10, 0}}, Chests({10, 25, 50}));
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Shown(), "");
}

// The button's timer: days and hours, then hours, minutes and seconds; a passed end reads zero.
TEST_F(WeeklyQuestsLobbyButtonTest, TheTimerReadsTheTimeLeftAndNeverANegativeOne) {
    EnterLobby();
    const auto timer = Scenes().FindObjectOfType<WeeklyQuestsButtonTimerBehaviorTree>(true);
    ASSERT_TRUE(timer);
    struct Case {
        TimeSpan left;
        const char* text;
    };
    for (const Case& c : {Case{TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30), "2d 5h"},
                          Case{TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(9.5), "05:03:09"},
                          Case{TimeSpan::FromHours(-1), "00:00:00"}}) {
        SCOPED_TRACE(c.text);
        SetWeek({{"A"}}, Chests({10, 25, 50}), c.left);
        const auto show = timer->ShowTimer();
        show->OnStart();
        show->Execute();
        Frame();
        EXPECT_EQ(timer->m_timerText->GetText(), c.text);
        EXPECT_TRUE(eye.Shows(c.text));
    }
}

} // namespace
} // namespace Client::Runtime::Testing
