/*
 * Feeds hand-built event lists to the event service and checks what the race and streak providers
 * hold afterwards. Each test builds JSON events with the helpers, wraps them in an answer, has the
 * service process it and then reads the providers or the error log. The two kinds combine
 * differently: a later race event replaces an earlier one, while streak events add their
 * activities to one list.
 */
#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/System/LiveOps/LiveOpsTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace Events;

// Keeps an absent reward ("none") apart from a present but empty one (an empty text). Each entry
// ends with a space, which is why the expected texts do too, as in "coins=50 hammer=1 ".
std::string Text(const std::optional<RewardsMap>& rewards) {
    if (!rewards) return "none";
    std::string text;
    for (const auto& [id, amount] : *rewards) text.append(id).append("=").append(std::to_string(amount)).append(" ");
    return text;
}

TEST_F(LiveOpsTest, AnAbsentAnswerOrEventListChangesNothing) {
    service->ProcessLiveOpsEvents(nullptr);
    // A response whose event list was never set counts like no response: the providers keep what
    // they had.
    service->ProcessLiveOpsEvents(std::make_shared<EventsCurrentResponse>());
    EXPECT_EQ(race->Configuration(), nullptr);
    EXPECT_EQ(Streaks()->StreaksBreakInterval, 77); // the built-in one
}

TEST_F(LiveOpsTest, WithoutRaceEventTheRaceProviderGetsTheEmptyConfiguration) {
    // A race event of version 0 or 3 is passed over although its activity is well formed; the
    // tests that expect stages use version 4.
    for (const int version : {0, 3}) {
        SCOPED_TRACE(version);
        service->ProcessLiveOpsEvents(Answer({J{{"event_id", 5}, {"type_key", "weekly_quests"}}, RaceEvent(8, version, {RaceActivity("r", StageSettings(1), 10)})}));
        // Unlike an absent answer, a list without a usable race still writes to the providers: the
        // race gets an empty configuration, and the streak interval drops from 77 to 0.
        ASSERT_NE(race->Configuration(), nullptr);
        EXPECT_FALSE(race->Configuration()->EventId.has_value());
        EXPECT_EQ(race->Configuration()->Version, 0);
        EXPECT_FALSE(race->Configuration()->FtueStage.has_value());
        EXPECT_TRUE(Streaks()->Streaks.empty());
        EXPECT_EQ(Streaks()->StreaksBreakInterval, 0);
    }
}

TEST_F(LiveOpsTest, ARaceEventGivesTheFirstTimeStageAndTheRegularStages) {
    service->ProcessLiveOpsEvents(Answer({
        RaceEvent(41, 4, {RaceActivity("old", StageSettings(9), 1)}),
        RaceEvent(42, 4, {RaceActivity("ftue", StageSettings(1), 100), RaceActivity("second", StageSettings(2), 200),
                          RaceActivity("third", StageSettings(3), 300)}),
    }));
    const auto configuration = race->Configuration();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->EventId, "42"); // the later event replaces the earlier one
    EXPECT_EQ(configuration->Duration, 604800);
    EXPECT_EQ(configuration->CooldownInterval, 3600);
    EXPECT_EQ(configuration->Version, 4);
    ASSERT_TRUE(configuration->FtueStage && configuration->RegularStages);
    // Three activities give one first-time stage, taken from the first, and two regular stages in
    // the order sent.
    ASSERT_EQ(configuration->RegularStages->size(), 2u);
    // These pointers lead into the configuration, so the local that holds it must stay alive while
    // they are used.
    const std::vector<const StageConfiguration*> stages{&*configuration->FtueStage, &(*configuration->RegularStages)[0],
                                                        &(*configuration->RegularStages)[1]};
    const std::vector<std::string> refs{"ftue", "second", "third"};
    // The helper derives its values from n with a different offset for most fields, so mixed-up
    // fields show. For n = 2 the duration is 7200, the repeat flag true, the levels to win 12 and
    // the bots 6.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const StageConfiguration& stage = *stages[n - 1];
        EXPECT_EQ(stage.ConfigRef, refs[n - 1]);
        EXPECT_EQ(stage.StageDuration, 3600 * n);
        EXPECT_EQ(stage.StageRepeat, n % 2 == 0);
        EXPECT_EQ(stage.LevelPopUpActiveCooldown, 60 + n);
        EXPECT_EQ(stage.WinCompleteLevels, 10 + n);
        EXPECT_EQ(stage.BotsNumber, 4 + n);
        EXPECT_FLOAT_EQ(stage.BotsSpeedUp, 1.5f + n);
        EXPECT_FLOAT_EQ(stage.BotsSpeedUpRepeatMultiplier, 0.25f + n);
        EXPECT_FLOAT_EQ(stage.BotsSpeedUpRepeatAdd, 0.5f + n);
        EXPECT_EQ(stage.BotsCheckPeriod, 30 + n);
        EXPECT_EQ(stage.BotsHandicapSize, 2 + n);
        EXPECT_FLOAT_EQ(stage.BotsHandicapPart, 0.125f + n);
        EXPECT_EQ(stage.BotType, "bot-" + std::to_string(n));
        EXPECT_EQ(Text(stage.StartReward), "coins=50 hammer=1 ");
        EXPECT_EQ(Text(stage.WinReward), "coins=" + std::to_string(100 * n) + " gems=1 "); // the first ranked entry
    }
}

TEST_F(LiveOpsTest, StartRewardTexts) {
    struct Case {
        const char* text;
        const char* reward;
        bool logged;
    };
    // "{}" is a reward with nothing in it, not a missing one. The long number is 2^64 - 1, beyond
    // a signed 64-bit integer; like plain text or a string amount, it makes the whole reward
    // absent and is logged.
    const std::vector<Case> cases{{"{}", "", false}, {"", "none", false}, {"coins", "none", true}, {R"({"coins":"many"})", "none", true},
                                {R"({"coins":18446744073709551615})", "none", true}, {R"({"coins":5,"gems":2})", "coins=5 gems=2 ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each row, so that an error from an earlier text cannot satisfy this one.
        log->Clear();
        service->ProcessLiveOpsEvents(Answer({RaceEvent(1, 4, {RaceActivity("a", StageSettings(1, c.text), 10)})}));
        // The stage is kept even when its start reward could not be read.
        ASSERT_TRUE(race->Configuration()->FtueStage);
        EXPECT_EQ(Text(race->Configuration()->FtueStage->StartReward), c.reward);
        EXPECT_EQ(Logged(Errors(), std::string("Exception when parsing start reward string: ") + c.text), c.logged);
    }
}

// Fault mended: a start reward (or payload) that did not read was logged whole (megabytes,
// with its NULs and line breaks).
TEST_F(LiveOpsTest, AnUnreadablePayloadIsLoggedCutAndEscaped) {
    // The length 23 is given because the literal holds a NUL; without it the string would end
    // after "broken".
    const std::string huge = std::string("broken\0\n[Error] forged ", 23) + std::string(1u << 20, 'x');
    service->ProcessLiveOpsEvents(Answer({RaceEvent(1, 4, {RaceActivity("a", StageSettings(1, huge), 10)})}));
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The NUL and the line break appear as visible escapes, so the payload cannot start a log line
    // of its own. The failure message is cut for the same reason.
    EXPECT_NE(errors[0].find("broken\\0\\n[Error] forged xxx"), std::string::npos) << errors[0].substr(0, 300);
    // The full size, 23 + 1048576 = 1048599 bytes, is still reported although the text itself is
    // cut.
    EXPECT_NE(errors[0].find(std::to_string(huge.size()) + " bytes, sha256 "), std::string::npos);
    EXPECT_LT(errors[0].size(), 8u * 1024u);
}

TEST_F(LiveOpsTest, StreakEventsAddTheirActivitiesAndTheLastBreakIntervalCounts) {
    service->ProcessLiveOpsEvents(Answer({
        StreakEvent(10, 600, {StreakActivity("s-a", 1700000000, 1700086400, 501, {{3, {{"coins", 30}}}, {5, {{"coins", 50}, {"hammer", 1}}}}, "First"),
                              StreakActivity("s-b", 1700100000, std::nullopt, 502, {{2, {{"gems", 1}}}})}),
        RaceEvent(11, 4, {RaceActivity("r", StageSettings(1), 10)}),
        StreakEvent(12, 900, {StreakActivity("s-c", 1700200000, std::nullopt, 503, {}), StreakActivity("s-d", 1700300000, std::nullopt, 504, {})}),
    }));
    const auto configuration = Streaks();
    // Two activities from each streak event; the race event between them does not start the list
    // anew.
    ASSERT_EQ(configuration->Streaks.size(), 4u);
    EXPECT_EQ(configuration->StreaksBreakInterval, 900);
    const StreakConfiguration& first = configuration->Streaks[0];
    EXPECT_EQ(first.Id, "10");
    EXPECT_EQ(first.ConfigRef, "s-a");
    EXPECT_EQ(first.ObjectiveId, "501");
    EXPECT_EQ(first.Title, "First");
    // Derived from the two timestamps: 1700086400 - 1700000000 = 86400 seconds, one day.
    EXPECT_EQ(first.Duration, 86400);
    EXPECT_TRUE(first.TimeBased);
    EXPECT_EQ(first.StartAt, Engine::DateTime(2023, 11, 14, 22, 13, 20, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(first.StartAt.Kind(), Engine::DateTimeKind::Utc);
    ASSERT_TRUE(first.EndAt);
    EXPECT_EQ(first.EndAt->ToUnixTimeSeconds(), 1700086400);
    ASSERT_EQ(first.WinStreak.size(), 2u);
    EXPECT_EQ(Text(*first.WinStreak.Find(3)), "coins=30 ");
    EXPECT_EQ(Text(*first.WinStreak.Find(5)), "coins=50 hammer=1 ");
    EXPECT_EQ(first.StreakAutoShowNumberOnExitToLobby, 2);
    EXPECT_EQ(first.StreakAutoShowNumberOnGameStart, 3);
    EXPECT_EQ(first.Version, 7);
    // The second activity was sent without an end, which stays absent and is not replaced by some
    // default.
    EXPECT_FALSE(configuration->Streaks[1].EndAt);
    std::vector<std::string> order;
    for (const auto& streak : configuration->Streaks) order.push_back(streak.Id + "/" + streak.ConfigRef);
    // Events keep their order, and so do the activities within each. The id before the slash is
    // the event's, so both activities of event 10 share it.
    EXPECT_EQ(order, (std::vector<std::string>{"10/s-a", "10/s-b", "12/s-c", "12/s-d"}));
}

// Activities of a type the client does not know are left out: they are neither stages nor
// streaks.
TEST_F(LiveOpsTest, ActivitiesOfUnknownTypesAreLeftOut) {
    // Placed first in its event on purpose: if it counted, it would take the first-time stage and
    // push "ftue" into the regular ones.
    J unknown = RaceActivity("unknown", StageSettings(5), 1);
    unknown["type"] = "treasure_hunt";
    // A missing type is treated like an unknown one.
    J untyped = StreakActivity("untyped", 1700000000, std::nullopt, 9, {});
    untyped.erase("type");
    service->ProcessLiveOpsEvents(Answer({RaceEvent(3, 4, {unknown, RaceActivity("ftue", StageSettings(1), 10), RaceActivity("next", StageSettings(2), 20)}),
                                          StreakEvent(4, 60, {untyped, StreakActivity("kept", 1700000000, std::nullopt, 8, {})})}));
    const auto configuration = race->Configuration();
    ASSERT_TRUE(configuration && configuration->FtueStage && configuration->RegularStages);
    EXPECT_EQ(configuration->FtueStage->ConfigRef, "ftue");
    ASSERT_EQ(configuration->RegularStages->size(), 1u);
    EXPECT_EQ((*configuration->RegularStages)[0].ConfigRef, "next");
    ASSERT_EQ(Streaks()->Streaks.size(), 1u);
    EXPECT_EQ(Streaks()->Streaks[0].ConfigRef, "kept");
}

} // namespace
} // namespace Client::Runtime::Testing
