/*
 * Checks how WeeklyQuestsService builds, replaces and pays out the week of quests kept in the
 * player's profile. The tests edit the fixture's configuration, hand it over with Serve, call the
 * service and read the outcome back through Week, the log and the analytics lines. The fixture's
 * week has the quests levels, hammer and row, worth 10, 20 and 30 stars, and chests at 20, 50 and
 * 100 percent of the week's stars; the expected numbers below build on these.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsFixture.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

using ::testing::HasSubstr;
using Engine::TimeSpan;

struct WeeklyQuestsServiceTest : WeeklyQuestsFixture {
    // The ids keep the order of the week's list, so a comparison checks the order as well as the
    // choice.
    std::vector<std::string> ConfigIds() {
        std::vector<std::string> ids;
        for (const auto& quest : Week().QuestsList()) ids.push_back(quest->ConfigId);
        return ids;
    }
    // Find takes the quest type, such as use_hammer, not the configuration id hammer. The quest
    // must be in the current week, because the result is used unchecked.
    void Complete(const std::string& type) {
        const auto& quest = *Week().Quests().Find(type);
        Week().SetProgress(type, quest->Target);
    }
};

TEST_F(WeeklyQuestsServiceTest, ChestTargetsRoundThePercentageHalfToEvenThenToFives) {
    struct Case {
        int percent, stars, target;
    };
    // 25% of 50 is 12.5, which goes to the even 12 and then to 10; rounding half up would give 13
    // and then 15. In the same way 50% of 5 is 2.5, then 2, then 0.
    for (const Case& c : std::vector<Case>{{20, 60, 10}, {30, 60, 20}, {25, 50, 10}, {50, 5, 0}, {50, 60, 30}, {100, 60, 60}, {0, 60, 0}}) {
        SCOPED_TRACE(std::to_string(c.percent) + "% of " + std::to_string(c.stars));
        EXPECT_EQ(WeeklyQuestsService::RoundRewardTarget(c.percent, c.stars), c.target);
    }
}

TEST_F(WeeklyQuestsServiceTest, AStartWeekTakesItsListInReverseWithItsChestsAndOverrides) {
    // An entry is an id, an optional target and an optional star reward, and empty braces keep the
    // template's value. Hammer gets target 7 but keeps its 20 stars, while levels gets 15 stars.
    configuration.StartQuests.Set(1, {{"row", {}, {}}, {"hammer", 7, {}}, {"levels", {}, 15}});
    Serve();
    service->GenerateNewWeek();
    EXPECT_EQ(ConfigIds(), (std::vector<std::string>{"levels", "hammer", "row"}));
    const auto& hammer = *Week().Quests().Find("use_hammer");
    EXPECT_EQ(hammer->Target, 7);
    EXPECT_EQ(hammer->StarReward, 20);
    EXPECT_EQ((*Week().Quests().Find("complete_levels"))->StarReward, 15);
    EXPECT_EQ(Week().CurrentWeekIndex(), 1);
    EXPECT_EQ(Week().EndDate(), Now() + TimeSpan::FromDays(7));
    EXPECT_EQ(Week().Version(), 3);
    ASSERT_EQ(Week().WeeklyRewards().size(), 3u);
    std::vector<int> targets;
    for (const auto& chest : Week().WeeklyRewards()) targets.push_back(chest->Target);
    // The stars are 15 + 20 + 30. 20% is 13, which goes to 15; 50% is 32.5, which goes to 32 and
    // then 30, where 33 would have given 35.
    EXPECT_EQ(targets, (std::vector<int>{15, 30, 65})) << "of 65 stars";
    EXPECT_EQ(Week().WeeklyRewards()[1]->Rewards, (RewardsMap{{"powerup_shuffle", 1}})) << "the tier becomes its booster";
    EXPECT_EQ(Week().WeeklyRewards()[2]->ChestLevel, 2);
}

TEST_F(WeeklyQuestsServiceTest, WeeksAfterTheStartWeeksDrawByRankWithDistinctGroups) {
    configuration.StartQuests = {};
    // Lists for weeks 1 to 3 make week 4 the first one that is drawn.
    for (int week = 1; week <= 3; ++week) configuration.StartQuests.Set(week, {{"levels", {}, {}}});
    configuration.WeeklyQuests.Set("chips", Template("collect_chips", 50, 10, "easy", "collect"));
    configuration.WeeklyQuests.Set("chips2", Template("merge_3_blocks", 9, 10, "easy", "collect"));
    configuration.WeeklyQuests.Set("revive", Template("use_revive", 1, 40, "hard", "boost"));
    configuration.WeeklyQuests.Set("hand", Template("use_hand", 2, 40, "hard", "boost2"));
    configuration.QuestsNumberByRank = {{"easy", 2}, {"hard", 1}};
    Serve();
    for (int week = 1; week <= 3; ++week) service->GenerateNewWeek();
    EXPECT_EQ(ConfigIds(), (std::vector<std::string>{"levels"})) << "week 3 is still a start week";

    // easy: levels hammer row chips chips2 -> index 3 (chips, group collect); then levels
    // hammer row (chips2 shares the group) -> index 1 (hammer); hard: revive hand -> index 1.
    TestSupport::ScopedScriptedRandom random{3, 1, 1};
    // The script begins after the start weeks, so its three numbers go to this week's draws: two
    // easy, then one hard. Each number is an index into the candidates still left, so adding or
    // reordering templates changes what 3, 1, 1 pick.
    service->GenerateNewWeek();
    EXPECT_EQ(Week().CurrentWeekIndex(), 4);
    EXPECT_EQ(ConfigIds(), (std::vector<std::string>{"chips", "hammer", "hand"}));
}

TEST_F(WeeklyQuestsServiceTest, OfTwoStartQuestsOfOneTypeTheFirstListedStaysAndAloneCountsItsStars) {
    // The shipped first week lists an easy and a medium level quest.
    configuration.WeeklyQuests.Set("levels2", Template("complete_levels", 5, 40));
    // levels and levels2 share the type complete_levels, and a week holds one quest of a type.
    configuration.StartQuests.Set(1, {{"levels", {}, {}}, {"hammer", {}, {}}, {"levels2", {}, {}}});
    Serve();
    service->GenerateNewWeek();
    EXPECT_EQ(Week().CurrentWeekIndex(), 1);
    EXPECT_EQ(ConfigIds(), (std::vector<std::string>{"levels", "hammer"}));
    // Two ids of one type are accepted silently; the same id listed twice is an error, as the next
    // test shows.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    std::vector<int> targets;
    for (const auto& chest : Week().WeeklyRewards()) targets.push_back(chest->Target);
    // The targets come to 5, 15 and 30. If the 40 stars of levels2 counted as well, the total of
    // 70 would give 15, 35 and 70.
    EXPECT_EQ(targets, (std::vector<int>{WeeklyQuestsService::RoundRewardTarget(20, 30), WeeklyQuestsService::RoundRewardTarget(50, 30),
                                         WeeklyQuestsService::RoundRewardTarget(100, 30)}))
        << "of the 10 + 20 stars the week holds";
}

TEST_F(WeeklyQuestsServiceTest, AConfigurationThatCannotMakeAWeekLeavesTheSavedWeekByteForByte) {
    service->GenerateNewWeek();
    // Progress on a quest gives the saved text something that a half-built week would lose.
    Week().SetProgress("use_hammer", 2);
    const std::string saved = PlayerProfileJson::ToText(*profile);
    struct Case {
        const char* what;
        void (*breakIt)(WeeklyQuestsConfiguration&);
    };
    // Week 2 is due in every case. The first case adds an entry for week 3 only, which leaves a
    // gap at week 2.
    const std::vector<Case> cases{
        {"no start list for the week", [](WeeklyQuestsConfiguration& c) { c.StartQuests.Set(3, {}); }},
        {"a start quest not configured", [](WeeklyQuestsConfiguration& c) { c.StartQuests.Set(2, {{"nothing", {}, {}}}); }},
        {"a start quest twice", [](WeeklyQuestsConfiguration& c) { c.StartQuests.Set(2, {{"levels", {}, {}}, {"levels", {}, {}}}); }},
        {"too few candidates of a rank",
         [](WeeklyQuestsConfiguration& c) {
             // Week 2 has no start list here, so it is drawn by rank, and three quests cannot fill
             // four easy places.
             c.QuestsNumberByRank = {{"easy", 4}};
         }},
        {"two chest rewards of one id after the tier mapping",
         [](WeeklyQuestsConfiguration& c) {
             c.StartQuests.Set(2, {{"levels", {}, {}}});
             // powerup_medium turns into powerup_hammer, so the chest would hold that id twice.
             c.WeeklyRewards[0].Rewards = RewardsMap{{"powerup_medium", 1}, {"powerup_hammer", 2}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a fresh configuration keeps one case's damage out of the next.
        configuration = ThreeQuestWeek();
        c.breakIt(configuration);
        Serve();
        log->Clear();
        service->GenerateNewWeek();
        // The second try meets the same configuration and must stay silent; serving another one
        // lets the next case log its own error.
        service->GenerateNewWeek();
        EXPECT_EQ(PlayerProfileJson::ToText(*profile), saved);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u) << "one error for two tries";
    }
    // After ten refused tries a usable configuration still makes week 2, so a refusal neither uses
    // up an index nor blocks later weeks.
    configuration = ThreeQuestWeek();
    configuration.StartQuests.Set(2, {{"levels", {}, {}}});
    Serve();
    service->GenerateNewWeek();
    EXPECT_EQ(Week().CurrentWeekIndex(), 2);
}

TEST_F(WeeklyQuestsServiceTest, EarnedUnclaimedChestsAreCarriedAndUnearnedOnesDropped) {
    configuration.StartQuests.Set(2, {{"hammer", {}, {}}, {"row", {}, {}}});
    configuration.StartQuests.Set(3, {{"hammer", {}, {}}});
    Serve();
    service->GenerateNewWeek();
    Complete("use_hammer"); // 20 of 60 stars: the 10-star chest is earned, the 30- and 60-star ones not
    // The pointer is kept because the next week replaces the list. The comparisons below are by
    // identity, so the carried chest must be the same object and not a copy.
    const auto earned = Week().WeeklyRewards()[0];
    service->GenerateNewWeek();
    ASSERT_EQ(Week().UnclaimedWeeklyRewards().size(), 1u);
    EXPECT_EQ(Week().UnclaimedWeeklyRewards()[0], earned);
    // Nothing was earned in week 2, so this shows that chests already carried move on too, not
    // just those of the week that ends.
    service->GenerateNewWeek();
    EXPECT_EQ(Week().UnclaimedWeeklyRewards(), (std::vector<std::shared_ptr<WeeklyRewardData>>{earned})) << "carried again";
    service->ClaimWeeklyReward(earned);
    configuration.StartQuests.Set(4, {{"row", {}, {}}});
    Serve();
    service->GenerateNewWeek();
    EXPECT_TRUE(Week().UnclaimedWeeklyRewards().empty()) << "a claimed chest is not carried";
}

TEST_F(WeeklyQuestsServiceTest, TryGenerateNewWeekWaitsForTheEndOfTheWeek) {
    service->TryGenerateNewWeek();
    EXPECT_EQ(Week().CurrentWeekIndex(), 1) << "a new record ends at the earliest date";
    configuration.StartQuests.Set(2, {{"levels", {}, {}}});
    Serve();
    // One second before the end date nothing happens, and at exactly the end date the next week
    // starts, so the bound is inclusive.
    clock->Advance(TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
    service->TryGenerateNewWeek();
    EXPECT_EQ(Week().CurrentWeekIndex(), 1);
    clock->Advance(TimeSpan::FromSeconds(1));
    service->TryGenerateNewWeek();
    EXPECT_EQ(Week().CurrentWeekIndex(), 2);
}

TEST_F(WeeklyQuestsServiceTest, AChestClaimPaysReportsAndCompletesTheWeekOnceAllAreClaimed) {
    service->GenerateNewWeek();
    const int coins = profile->SoftCurrency();
    const int shuffles = profile->ShufflePowerupsNumber();
    // A claimed chest stays in the list with its flag set, so the list can be walked while
    // claiming and read again below. A claim that removed its chest would break this loop.
    for (const auto& chest : Week().WeeklyRewards()) service->ClaimWeeklyReward(chest);
    EXPECT_EQ(profile->SoftCurrency(), coins + 250);
    EXPECT_EQ(profile->ShufflePowerupsNumber(), shuffles + 1);
    for (const auto& chest : Week().WeeklyRewards()) EXPECT_TRUE(chest->Claimed);
    const auto currency = Sent("Currency_Transaction");
    ASSERT_EQ(currency.size(), 2u);
    EXPECT_THAT(currency[0], HasSubstr("Weekly_Quests_Popup"));
    EXPECT_THAT(currency[0], HasSubstr("type=\"weekly_quests\""));
    const auto complete = Sent("Event_Complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_THAT(complete[0], HasSubstr("Event_Complete | event_id= | "));
    EXPECT_THAT(complete[0], HasSubstr("type=\"Weekly_Quests_Quest\""));
}

TEST_F(WeeklyQuestsServiceTest, NoChestOrAClaimedOnePaysNothing) {
    service->GenerateNewWeek();
    const auto chest = Week().WeeklyRewards()[0];
    service->ClaimWeeklyReward(chest);
    const int coins = profile->SoftCurrency();
    // Counted after the first claim, so a report from either refused claim would show. The repeat
    // and the null chest log one error each.
    const std::size_t sent = outlets.platform.size();
    log->Clear();
    service->ClaimWeeklyReward(chest);
    service->ClaimWeeklyReward(nullptr);
    EXPECT_EQ(profile->SoftCurrency(), coins);
    EXPECT_EQ(outlets.platform.size(), sent);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u);
}

TEST_F(WeeklyQuestsServiceTest, AQuestClaimMarksItAndAnUnknownOneIsLogged) {
    service->GenerateNewWeek();
    service->ClaimQuest("use_hammer");
    EXPECT_TRUE((*Week().Quests().Find("use_hammer"))->Claimed());
    service->ClaimQuest("use_hand");
    EXPECT_TRUE(log->Contains("Trying to claim non existing quest use_hand"));
}

} // namespace
} // namespace Client::Runtime::Testing
