#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/LobbyButton/LobbyButtonWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;
using DailyRewardsButtonRules = LobbyButtonWorld;
using DailyRewardsButtonLooksTest = LobbyButtonWorld;
using DailyRewardsOpenTest = LobbyButtonWorld;

Engine::DateTime At(int hour) { return Engine::DateTime(2026, 3, 10, hour, 0, 0, Engine::DateTimeKind::Utc); }

// The earlier reset time: either date alone when the other is unset, else the earlier (the
// free one on a tie).
TEST_F(DailyRewardsButtonRules, TheEarlierResetTimeSkipsUnsetDates) {
    struct Case {
        Engine::DateTime free, all, expected;
    };
    const Engine::DateTime unset = Engine::DateTime::MinValue();
    for (const Case& c : {Case{unset, unset, unset}, Case{At(18), unset, At(18)}, Case{unset, At(20), At(20)},
                          Case{At(18), At(20), At(18)}, Case{At(21), At(20), At(20)}, Case{At(19), At(19), At(19)}}) {
        SCOPED_TRACE(c.expected.ToString());
        Record().SetFreeRewardResetAt(c.free);
        Record().AllRewardsResetAt = c.all;
        EXPECT_EQ(DailyRewardsLobbyRules::EarlierResetTime(Record()), c.expected);
    }
}

// The button's look for a record, right after the lobby opens (one free item, five videos).
TEST_F(DailyRewardsButtonLooksTest, TheButtonCountsDownOrShowsTheOpenItems) {
    struct Case {
        const char* name;
        std::function<void(DailyRewardsData&)> record;
        const char* look;
    };
    const Case cases[] = {
        {"fresh", [](DailyRewardsData&) {}, "claim 6"},
        {"free claimed", [](DailyRewardsData& d) { d.SetFreeRewardResetAt(At(13)); }, "01:00:00 5"},
        {"free until 18:00, cycle until 20:00",
         [](DailyRewardsData& d) {
             d.SetFreeRewardResetAt(At(18));
             d.AllRewardsResetAt = At(20);
             d.SetCompletedRvRewardId(2);
         },
         "06:00:00 3"},
        {"every video claimed, free open",
         [](DailyRewardsData& d) {
             d.AllRewardsResetAt = At(14);
             d.SetCompletedRvRewardId(5);
         },
         "02:00:00 1"},
        {"everything claimed", 
         [](DailyRewardsData& d) {
             d.SetFreeRewardResetAt(At(15));
             d.AllRewardsResetAt = At(14);
             d.SetCompletedRvRewardId(5);
         },
         "02:00:00 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetDailyRewards(std::make_shared<DailyRewardsData>());
        c.record(Record());
        EnterLobby();
        EXPECT_EQ(Look(), c.look);
        scenes.UnloadSceneAsync(HostScene);
        Frames(2);
    }
}

// Without an active configuration the badge stays as it was; the looks still follow the record.
TEST_F(DailyRewardsButtonLooksTest, WithoutAConfigurationTheBadgeIsLeftAlone) {
    SetRow(-1);
    Record().SetFreeRewardResetAt(At(13));
    EnterLobby();
    EXPECT_EQ(Look(), "01:00:00 -");
    Later(std::chrono::hours(1) + std::chrono::seconds(1));
    EXPECT_EQ(Look(), "claim -");
}

// The countdown runs with the clock and gives way to the claim look, the badge counted again.
TEST_F(DailyRewardsButtonLooksTest, TheCountdownEndsInTheClaimLook) {
    Record().SetFreeRewardResetAt(At(13));
    EnterLobby();
    Later(std::chrono::minutes(59) + std::chrono::seconds(30));
    EXPECT_EQ(Look(), "00:00:30 5");
    Later(std::chrono::seconds(31));
    EXPECT_EQ(Look(), "claim 6");
}

// A change of the record during a countdown redraws the button at once (the running
// countdown is stopped, not left to refuse the refresh).
TEST_F(DailyRewardsButtonLooksTest, ARecordChangeDuringACountdownRedraws) {
    Record().SetFreeRewardResetAt(At(13));
    EnterLobby();
    ASSERT_EQ(Look(), "01:00:00 5");
    Record().SetCompletedRvRewardId(1);
    Frames(1);
    EXPECT_EQ(Look(), "01:00:00 4");
    Record().SetFreeRewardResetAt(Engine::DateTime::MinValue());
    Frames(1);
    EXPECT_EQ(Look(), "claim 5");
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 0u) << "a refused run";
}

// A press: Screen_Shown, then Screen_Interaction; the popup loaded and the header's coins and
// lives hidden while it is open; a press while it is open starts nothing; once it is unloaded
// the views come back.
TEST_F(DailyRewardsOpenTest, APressOpensThePopupAndHidesTheHeaderViewsUntilItCloses) {
    EnterLobby();
    button.button->GetComponent<Engine::Button>()->onClick.Invoke();
    for (int i = 0; i < 20 && !Loaded(OpenDailyRewardsTree::Scene); ++i) Frames(1);
    ASSERT_TRUE(Loaded(OpenDailyRewardsTree::Scene));
    Frames(1);
    EXPECT_EQ(Sent(), (Strings{"Screen_Shown | -=- | Journey | Daily_Rewards | source=\"Lobby\"",
                               "Screen_Interaction | screen_element=DailyRewards | Journey | Lobby | null"}));
    EXPECT_FALSE(coins->ActiveSelf());
    EXPECT_FALSE(lives->ActiveSelf());

    button.button->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Sent().size(), 2u) << "a press while open";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);

    BehaviorTree::NodePtr close = loader->UnloadScene(OpenDailyRewardsTree::Scene);
    close->OnStart();
    close->Execute();
    close->OnEnd();
    for (int i = 0; i < 20 && Loaded(OpenDailyRewardsTree::Scene); ++i) Frames(1);
    ASSERT_FALSE(Loaded(OpenDailyRewardsTree::Scene));
    Frames(2);
    EXPECT_TRUE(coins->ActiveSelf());
    EXPECT_TRUE(lives->ActiveSelf());
}

} // namespace
} // namespace Client::Runtime::Testing
