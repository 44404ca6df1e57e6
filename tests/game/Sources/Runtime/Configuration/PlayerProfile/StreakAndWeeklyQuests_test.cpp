/*
 * Checks which operations on streaks, weekly quests and the winners wheel raise change events, how
 * often and in what order. The streak tests count raises or read the state back through getters
 * and StreakExtensions properties. The weekly quest tests mostly share the fixture's week and
 * event list, clearing the list after setup so that a comparison sees only the step under test.
 * Set connects the week to its quests, so a change made directly on a quest then also appears as a
 * raise by the week.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/StreakExtensions.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::ProfileTest;
using StreakTest = ProfileTest;

TEST_F(StreakTest, OperationsRaiseProgressChangedAsTheirTableSays) {
    struct Case {
        const char* name;
        std::function<void(Streak&)> operation;
        bool raises;
    };
    // The names are no guide: SetPrevProgress raises while SetProgress and Reset stay silent, so
    // code that relies on the event won't hear of those two.
    const std::vector<Case> cases = {
        {"Set", [](Streak& s) { s.Set("7", {}, 60, false); }, true},
        {"SetProgress", [](Streak& s) { s.SetProgress(3); }, false},
        {"SetPrevProgress", [](Streak& s) { s.SetPrevProgress(2); }, true},
        {"SetPrevLobbyButtonProgress", [](Streak& s) { s.SetPrevLobbyButtonProgress(2); }, false},
        {"SetStreakRewardClaimed", [](Streak& s) { s.SetStreakRewardClaimed(5); }, true},
        {"Join", [](Streak& s) { s.Join(); }, true},
        {"Finish", [](Streak& s) { s.Finish(); }, true},
        {"SetCongratsWasShown", [](Streak& s) { s.SetCongratsWasShown(); }, false},
        {"Reset", [](Streak& s) { s.Reset(); }, false},
    };
    for (const Case& c : cases) {
        // A new streak for each operation, so no case depends on what an earlier one left behind.
        Streak streak;
        int raised = 0;
        const auto connection = streak.StreakProgressChanged.Connect([&] { ++raised; });
        c.operation(streak);
        EXPECT_EQ(raised, c.raises ? 1 : 0) << c.name;
    }
}

TEST_F(StreakTest, SetStartsAnEventAndResetChangesOnlyTheId) {
    Streak streak;
    // Progress, the joined flag and the auto-show number are made non-default first, so that the
    // checks below show Set clearing them.
    streak.SetProgress(4);
    streak.Join();
    streak.LteAutoShowNumber = 2;
    streak.Set("t1", OrderedMap<int, bool>{{3, false}, {5, true}}, 3600, true);
    EXPECT_EQ(streak.Id(), "t1");
    EXPECT_EQ(streak.Progress(), 0);
    EXPECT_FALSE(streak.Joined());
    EXPECT_FALSE(streak.Finished());
    EXPECT_FALSE(streak.CongratsWasShown());
    EXPECT_EQ(streak.LteAutoShowNumber, 0);
    EXPECT_EQ(streak.EndDate(), Engine::DateTime::UtcNow() + Engine::TimeSpan::FromSeconds(3600));
    // The last argument decides where the id is remembered. True adds it to the started time-based
    // events, once even when t1 is set twice; false stores it as the previous non-time-based id.
    streak.Set("t1", {}, 60, true);
    streak.Set("n1", {}, 60, false);
    EXPECT_EQ(streak.TimeBasedEventsStarted(), std::vector<std::string>{"t1"});
    EXPECT_EQ(streak.PrevNonTimeBasedStreakId(), "n1");

    streak.SetProgress(6);
    // The last Set gave no rewards, so claiming 3 adds that key as true, and it becomes the single
    // entry checked below.
    streak.SetStreakRewardClaimed(3);
    streak.Join();
    // Only the id goes. Progress 6, the joined flag and the claimed reward survive until a later
    // Set replaces them.
    streak.Reset();
    EXPECT_FALSE(streak.Id().has_value());
    EXPECT_EQ(streak.Progress(), 6);
    EXPECT_TRUE(streak.Joined());
    EXPECT_EQ(streak.Rewards()->size(), 1u);
    EXPECT_TRUE(*streak.Rewards()->Find(3));
    EXPECT_EQ(streak.PrevNonTimeBasedStreakId(), "n1");

    streak.SetPrevLobbyButtonProgress(5);
    // Finishing also returns the lobby button progress from 5 to 0.
    streak.Finish();
    EXPECT_EQ(streak.PrevLobbyButtonProgress(), 0);
    EXPECT_TRUE(streak.Finished());
}

TEST_F(StreakTest, Properties) {
    auto streak = std::make_shared<Streak>();
    const auto autoShow = StreakExtensions::StreakAutoShowNumber(streak);
    int raised = 0;
    const auto connection = streak->StreakProgressChanged.Connect([&] { ++raised; });
    // The property writes straight through to the streak's field and raises no progress event.
    autoShow->SetValue(3);
    EXPECT_EQ(streak->LteAutoShowNumber, 3);
    EXPECT_EQ(raised, 0);
    // Before the first Set the rewards read as an empty collection, so callers need no special
    // case.
    EXPECT_EQ(StreakExtensions::Rewards(streak)->Value().Count(), 0u);
    streak->Set("1", OrderedMap<int, bool>{{3, false}}, 1, false);
    EXPECT_EQ(StreakExtensions::Id(streak)->Value(), "1");
    const auto rewards = StreakExtensions::Rewards(streak)->Value();
    using Pairs = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(Testing::ToVector(rewards), (Pairs{{3, false}}));
    EXPECT_FALSE(StreakExtensions::Finished(streak)->Value());
}

std::shared_ptr<WeeklyQuestData> Quest(const std::string& id) { return std::make_shared<WeeklyQuestData>(id, 10, 1, "d"); }

// Records raises of the week and of watched quests in one list, so their relative order can be
// compared.
struct WeeklyQuestsTest : ProfileTest {
    WeeklyQuests week;
    std::vector<std::string> events;
    std::vector<Engine::Connection> connections;

    void Watch(const std::shared_ptr<WeeklyQuestData>& quest, const std::string& name) {
        connections.push_back(quest->Changed.Connect([this, name] { events.push_back(name + ".Changed"); }));
    }
    WeeklyQuestsTest() {
        // Connected to the week itself, so these handlers outlast each replacement of the quests.
        connections.push_back(week.QuestsUpdated.Connect([this] { events.push_back("QuestsUpdated"); }));
        connections.push_back(week.QuestsProgressUpdated.Connect([this] { events.push_back("QuestsProgressUpdated"); }));
    }
    void Install(OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests) {
        // The 2 and the 5 come back as CurrentWeekIndex and Version. The single reward is the one
        // claimed by index 0 later.
        week.Set(std::move(quests), {std::make_shared<WeeklyRewardData>()}, Engine::DateTime::MaxValue(), 2, {}, 5);
    }
};

TEST_F(WeeklyQuestsTest, SetRaisesOnceAndDisconnectsTheOldQuests) {
    auto old = Quest("old");
    Install({{"old", old}});
    // State tied to the first set of quests, which the next Set must clear.
    week.StartLevelQuestId = "old";
    week.SetPreviousWeeklyRewardProgress(9);
    // The first Install raised as well, so its line is dropped before the second one is measured.
    events.clear();
    auto fresh = Quest("new");
    Install({{"new", fresh}});
    EXPECT_EQ(events, std::vector<std::string>{"QuestsUpdated"});
    EXPECT_FALSE(week.StartLevelQuestId.has_value());
    EXPECT_EQ(week.PreviousWeeklyRewardProgress(), 0);
    EXPECT_EQ(week.Version(), 5);
    EXPECT_EQ(week.CurrentWeekIndex(), 2);
    events.clear();
    // The test still holds the replaced quest, so it can change, but the week must no longer hear
    // of it.
    old->SetClaimed(true);
    EXPECT_TRUE(events.empty());
    fresh->SetClaimed(true); // connected to OnQuestUpdated
    EXPECT_EQ(events, std::vector<std::string>{"QuestsUpdated"});
}

TEST_F(WeeklyQuestsTest, ProgressAndClaimEventOrder) {
    auto quest = Quest("q");
    Watch(quest, "q"); // before the week's own connection
    Install({{"q", quest}});
    events.clear();
    // The first QuestsUpdated comes through the quest's connection and the second from SetProgress
    // itself, with the progress event last. Claiming gives the same sequence without the progress
    // event.
    week.SetProgress("q", 4);
    // The quest's Changed also reaches QuestsUpdated through the connection made by Set.
    EXPECT_EQ(events, (std::vector<std::string>{"q.Changed", "QuestsUpdated", "QuestsUpdated", "QuestsProgressUpdated"}));
    EXPECT_EQ(quest->QuestProgress(), 4);
    events.clear();
    week.SetQuestClaimed("q");
    EXPECT_EQ(events, (std::vector<std::string>{"q.Changed", "QuestsUpdated", "QuestsUpdated"}));
    EXPECT_TRUE(quest->Claimed());

    events.clear();
    // Neither call raises or adds a quest for an unknown id, but only the claim logs an error.
    week.SetQuestClaimed("unknown");
    week.SetProgress("unknown", 3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(week.Quests().size(), 1u);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Trying to claim non existing quest unknown"});

    // The list is still empty from the calls above, so the one line expected below belongs to this
    // claim.
    week.SetWeeklyRewardClaimed(week.WeeklyRewards().at(0));
    EXPECT_TRUE(week.WeeklyRewards().at(0)->Claimed);
    EXPECT_EQ(events, std::vector<std::string>{"QuestsUpdated"});
}

TEST_F(WeeklyQuestsTest, AWeekReadFromTheFileIsConnectedOnlyByTheNextSet) {
    WeeklyQuests loaded;
    // A week without quests must survive writing and reading too, before one with a quest is read
    // into the same object.
    ASSERT_TRUE(RecordJson::ReadRecord(RecordJson::WriteRecord(week), loaded, "WeeklyQuests"));
    Install({{"q", Quest("q")}});
    ASSERT_TRUE(RecordJson::ReadRecord(RecordJson::WriteRecord(week), loaded, "WeeklyQuests"));
    std::vector<std::string> seen;
    const auto connection = loaded.QuestsUpdated.Connect([&] { seen.push_back("QuestsUpdated"); });
    const auto quest = *loaded.Quests().Find("q");
    // Reading a record connects nothing, so a change made directly on the quest goes unheard by
    // the week.
    quest->SetClaimed(true);
    EXPECT_TRUE(seen.empty());
    // One raise here, against two for a week filled by Set, because the quest's own change isn't
    // passed on.
    loaded.SetQuestClaimed("q"); // raises by itself
    EXPECT_EQ(seen, std::vector<std::string>{"QuestsUpdated"});
}

TEST_F(StreakTest, WinnersWheelProperties) {
    auto wheel = std::make_shared<WinnersWheelData>();
    std::vector<int> raised;
    const auto connection = wheel->WinnersWheelProgressChanged.Connect([&](int v) { raised.push_back(v); });
    const auto progress = WinnersWheelExtensions::WinnersWheelProgress(wheel);
    // Setting the same value again is silent, so 3, 3, 4 raises only 3 and 4, unlike the profile's
    // setters, which raise for unchanged values too.
    progress->SetValue(3);
    progress->SetValue(3);
    progress->SetValue(4);
    EXPECT_EQ(raised, (std::vector<int>{3, 4}));
    WinnersWheelExtensions::RewardId(wheel)->SetValue(2);
    EXPECT_EQ(wheel->RewardId, 2);
    // A new wheel starts at -1, which keeps it apart from a reward id of 0.
    EXPECT_EQ(std::make_shared<WinnersWheelData>()->RewardId, -1);
}

} // namespace
} // namespace Client::Runtime
