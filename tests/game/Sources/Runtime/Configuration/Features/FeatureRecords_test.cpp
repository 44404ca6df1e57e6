/*
 * Checks how the feature records are read from JSON text. A table of cases parses literals through
 * one template and compares the fields, with keys in varied letter case, unknown keys and missing
 * ones. Further tests cover a number outside its field's range and text that holds no object, and
 * the last one checks the starting values of records built in code.
 */
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::ProfileTest;

// A failed read throws, because ASSERT cannot be used in a helper that returns a value; the
// exception carries the parser's message.
template <typename T>
T Read(std::string_view text) {
    std::string error;
    std::optional<T> record = FeatureRecord::Parse<T>(text, error);
    if (!record) throw std::runtime_error("does not read: " + error);
    return *record;
}

struct RecordCase {
    const char* name;
    std::function<void()> check;
};

using FeatureRecords = ProfileTest;

// Keys in other letter case, an unknown key, and missing keys at their defaults.
TEST_F(FeatureRecords, ReadWithAnyCaseKeysAndDefaults) {
    // An ASSERT inside a case leaves just that lambda, so the remaining records are still checked,
    // while an exception from Read ends the whole loop.
    const std::vector<RecordCase> cases = {
        {"bot behaviour", [] {
             const auto c = Read<BotsBehaviorConfiguration>(
                 R"({"botsbehavior":{"casual":{"bottype":"casual","BOTDAYLEVELS":6,"botlevelwinrate":0.5,"extra":1}},
                     "racebottypes":{"default":{"casual":{"botweight":2,"botsmin":1}}},"Unknown":[1]})");
             ASSERT_EQ(c.BotsBehavior.size(), 1u);
             EXPECT_EQ(c.BotsBehavior.front().second.BotDayLevels, 6);
             EXPECT_FLOAT_EQ(c.BotsBehavior.front().second.BotLevelWinrate, 0.5f);
             // The text has no such key, so the field shows its default of 0.
             EXPECT_FLOAT_EQ(c.BotsBehavior.front().second.BotDistBeta, 0.0f);
             // Two maps are nested here: default leads to casual, and casual to the mix.
             const auto& mix = c.RaceBotTypes.front().second.front().second;
             EXPECT_EQ(mix.BotWeight, 2);
             EXPECT_EQ(mix.BotsMax, 0);
         }},
        {"bot names (lower-case keys)", [] {
             const auto c = Read<BotNamesConfiguration>(R"({"NAMES":{"12":{"Full_Name":"Alex Morgan","NICKNAME":"am"}}})");
             const auto* entry = c.Names.Find("12");
             ASSERT_NE(entry, nullptr);
             EXPECT_EQ(entry->full_name, "Alex Morgan");
             EXPECT_EQ(entry->nickname, "am");
             EXPECT_EQ(entry->birthyear, "");
         }},
        {"name weights keep their order", [] {
             const auto c = Read<BotNamesGenerationConfiguration>(R"({"weights":{"nickname":2,"full_name":0.5}})");
             ASSERT_EQ(c.Weights.size(), 2u);
             // Sorting by key would put full_name first; the order of the text has to survive.
             EXPECT_EQ(c.Weights[0].first, "nickname");
             EXPECT_FLOAT_EQ(c.Weights[1].second, 0.5f);
         }},
        {"global leaderboard", [] {
             const auto c = Read<GlobalLeaderboardConfiguration>(R"({"maxlevel":3000,"dailyupdatebotspercent":[10,30]})");
             EXPECT_EQ(c.MaxLevel, 3000);
             EXPECT_EQ(c.DailyUpdateBotsPercent, (std::vector<int>{10, 30}));
             // An absent list reads as empty, not as a failure.
             EXPECT_TRUE(c.DailyUpdateBotsLevel.empty());
         }},
        {"leagues", [] {
             const auto c = Read<LeaguesConfiguration>(
                 R"({"leaguesset":{"b":{"leagues":[{"leagueid":"x","leagueplacerewards":{"1":{"coins":5}}}],"startlevelmax":-1},
                     "a":{}},"version":2})");
             ASSERT_EQ(c.LeaguesSet.size(), 2u);
             // b stays ahead of a, as in the text, and the empty object under a still yields a
             // record.
             EXPECT_EQ(c.LeaguesSet[0].first, "b");
             EXPECT_EQ(c.LeaguesSet[0].second.StartLevelMax, -1);
             EXPECT_EQ(c.LeaguesSet[0].second.Leagues.at(0).LeagueId, "x");
             // The place is a string key in JSON and the integer 1 in the map.
             EXPECT_EQ(*c.LeaguesSet[0].second.Leagues.at(0).LeaguePlaceRewards.Find(1)->Find("coins"), 5);
             EXPECT_FALSE(c.LeaguesSet[0].second.Leagues.at(0).LeagueName.has_value());
             EXPECT_EQ(c.Version, 2);
         }},
        {"streaks", [] {
             const auto c = Read<StreaksConfiguration>(
                 R"({"streaks":[{"id":"5","timebased":true,"endat":null,"winstreak":{"3":{"coins":50},"5":{"coins":9}}}],"streaksbreakinterval":60})");
             ASSERT_EQ(c.Streaks.size(), 1u);
             EXPECT_EQ(c.Streaks[0].Id, "5");
             EXPECT_TRUE(c.Streaks[0].TimeBased);
             // An explicit null reads as no value in an optional field.
             EXPECT_FALSE(c.Streaks[0].EndAt.has_value());
             // The keys become integers and keep their order, so index 1 is the entry for 5.
             EXPECT_EQ(c.Streaks[0].WinStreak[1].first, 5);
             EXPECT_EQ(c.StreaksBreakInterval, 60);
         }},
        {"weekly quests", [] {
             const auto c = Read<WeeklyQuestsConfiguration>(
                 R"({"weeklyquests":{"q":{"objective":10,"reward":2,"type":"collect_chips"}},"startquests":{"1":[{"questid":"q","overrideobjective":20}]},
                     "weeklyrewards":[{"target":30,"rewards":{"coins":1}}],"questsnumberbyrank":{"easy":2},"version":3})");
             const auto& predefined = c.StartQuests.Find(1)->at(0);
             EXPECT_EQ(predefined.OverrideObjective, 20);
             EXPECT_FALSE(predefined.OverrideReward.has_value());
             // Resolve starts from the quest that the id names and lays the overrides over it:
             // objective 10 becomes 20, while the absent reward override leaves 2.
             const auto quest = c.Resolve(predefined);
             ASSERT_TRUE(quest.has_value());
             EXPECT_EQ(quest->Objective, 20);
             EXPECT_EQ(quest->Reward, 2); // the configured reward is kept
             EXPECT_EQ(quest->Type, "collect_chips");
             // An id that names no quest gives no value instead of an empty quest.
             EXPECT_FALSE(c.Resolve({"missing", std::nullopt, std::nullopt}).has_value());
             EXPECT_EQ(c.Version, 3);
         }},
        {"daily rewards, enums as numbers", [] {
             const auto c = Read<DailyRewardsConfiguration>(
                 R"({"freetimeoutseconds":60,"items":[{"rewardid":1,"isfree":true,"rewardtype":1,"rewardvalue":3600},{"rewardtype":2,"booster":2}]})");
             ASSERT_EQ(c.Items.size(), 2u);
             // Reward type 1 reads as InfinityLife and booster 2 as Hand. A missing booster stays
             // without a value, so it cannot be mistaken for a real one.
             EXPECT_EQ(c.Items[0].RewardType, DailyRewardType::InfinityLife);
             EXPECT_EQ(c.Items[0].RewardValue, 3600);
             EXPECT_FALSE(c.Items[0].Booster.has_value());
             EXPECT_EQ(c.Items[1].Booster, BoosterType::Hand);
             EXPECT_EQ(c.RvTimeoutSeconds, 0);
         }},
        {"race stage defaults", [] {
             const auto c = Read<RaceConfiguration>(R"({"ftuestage":{"wincompletelevels":5},"regularstages":[{}],"VERSION":4})");
             ASSERT_TRUE(c.FtueStage.has_value());
             ASSERT_TRUE(c.RegularStages.has_value());
             // A stage with one key and a stage from an empty object have to show the same
             // defaults. Several are not 0: four bots, speed factors of 1 and a cooldown of -1, so
             // a zeroed stage would behave differently.
             for (const StageConfiguration& stage : {*c.FtueStage, c.RegularStages->at(0)}) {
                 EXPECT_EQ(stage.BotsNumber, 4);
                 EXPECT_FLOAT_EQ(stage.BotsSpeedUp, 1.0f);
                 EXPECT_FLOAT_EQ(stage.BotsSpeedUpRepeatMultiplier, 1.0f);
                 EXPECT_EQ(stage.LevelPopUpActiveCooldown, -1);
                 EXPECT_FALSE(stage.WinReward.has_value());
             }
             EXPECT_EQ(c.FtueStage->WinCompleteLevels, 5);
             EXPECT_EQ(c.Version, 4);
             EXPECT_FALSE(c.EventId.has_value());
         }},
        {"winners wheel", [] {
             const auto c = Read<WinnersWheelConfiguration>(
                 R"({"Winner_Wheel_Rewards":[{"id":"w","progressamount":5,"rewards":[{"name":"coins_ww_high","amount":50,"weight":0.5}]}]})");
             // The level count is not in this text and defaults to 1; the text at the end of the
             // case shows a given 3 replacing it.
             EXPECT_EQ(c.WinnerWheelLevelCount, 1);
             const auto& section = c.WinnerWheelRewards.at(0).Rewards.at(0);
             EXPECT_EQ(section.Name(), "coins_ww_high");
             EXPECT_EQ(section.Amount(), 50);
             EXPECT_FLOAT_EQ(section.Weight(), 0.5f);
             EXPECT_EQ(section.Fallback(), 0u);
             EXPECT_FALSE(section.Special());
             EXPECT_EQ(Read<WinnersWheelConfiguration>(R"({"winner_wheel_level_count":3})").WinnerWheelLevelCount, 3);
         }},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST_F(FeatureRecords, WheelSectionFallbackOutsideItsRangeIsLoggedAndKeepsZero) {
    const auto c = Read<WinnersWheelConfiguration>(
        R"({"winner_wheel_rewards":[{"rewards":[{"name":"a","fallback":-1},{"name":"b","fallback":4294967295}]}]})");
    // Forced into an unsigned 32-bit field, -1 would turn into 4294967295, which is the valid
    // value of section b. The bad number therefore has to end as 0 with a log entry, while the
    // largest valid one is kept.
    EXPECT_EQ(c.WinnerWheelRewards.at(0).Rewards.at(0).Fallback(), 0u);
    EXPECT_EQ(c.WinnerWheelRewards.at(0).Rewards.at(1).Fallback(), 4294967295u);
    EXPECT_FALSE(log->Entries().empty()); // the -1 is reported
}

TEST_F(FeatureRecords, TextThatIsNoObjectIsAFailure) {
    // The list mixes broken text with valid JSON of another kind, such as an array or a number;
    // both give no record and a message.
    for (const char* text : {"", "[1]", "null", "{\"Version\":", "7"}) {
        // Declared inside the loop, so the message for one text cannot satisfy the check of the
        // next.
        std::string error;
        EXPECT_FALSE(FeatureRecord::Parse<LeaguesConfiguration>(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(FeatureRecords, WheelSectionConstructorsAndNewRacer) {
    // The constructor gets a name and an amount; the other members take their defaults.
    const WinnersWheelRewardConfig section("infinite_life", 1800);
    EXPECT_FLOAT_EQ(section.Weight(), 0.0f);
    EXPECT_EQ(section.Fallback(), 0u);
    EXPECT_FALSE(section.Special());
    const RacerData racer;
    // A new racer starts with the largest int as its place and the latest time, not with 0, so a
    // smaller place compares as ahead of it.
    EXPECT_EQ(racer.MyPlace, 2147483647);
    EXPECT_EQ(racer.LastPositionUpdateTime, Engine::DateTime::MaxValue());
    // Empty gives an object without items rather than null, so its members can be read directly.
    EXPECT_TRUE(DailyRewardsConfiguration::Empty()->Items.empty());
    EXPECT_EQ(DailyRewardsConfiguration::Empty()->Version, 0);
}

} // namespace
} // namespace Client::Runtime
