/*
 * Checks how a player profile applies rewards, raises its change events and counts ad-free days,
 * along with the award id mapping and the shared daily rewards default. The fixture tests take a
 * stopped clock and a captured log from ProfileTest, and attach an EventLog only after the setup
 * they don't want recorded. The ad-free calendar test replaces both the clock and the process time
 * zone for each case, because the answer depends on the local date.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <atomic>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Time/SystemTimeZone.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

struct PlayerProfileTest : ProfileTest {
    // Due times are compared for exact equality with this, which works only because the clock
    // stands still unless a test advances it.
    DateTime Now() { return clock->UtcNow(); }
};

TEST_F(PlayerProfileTest, AddRewards) {
    struct Case {
        const char* name;
        OrderedMap<std::string, int> rewards;
        int coinsBefore;
        std::optional<TimeSpan> runningFor; // infinite lives on, ending this long from now (negative: passed)
        std::vector<std::string> events;
        // Totals after the call. Each case starts from a new profile, so the booster numbers are
        // also the amounts added.
        int hammer, shuffle, hand, coins;
        std::optional<TimeSpan> endsIn; // infinite lives on afterwards, ending this long from now
        std::vector<std::string> errors;
    };
    const auto h = [](double hours) { return TimeSpan::FromHours(hours); };
    // Coin events carry the new total, not the amount added: 1, 2, 3 and 4 coins are reported as
    // 1, 3, 6 and 10. Infinite life is given in seconds and extends a running period, so 3600 with
    // half an hour left ends in 1.5 hours. A period that passed two hours ago counts from now
    // instead and ends in one hour. The InfiniteLives event comes only when the flag was off. A
    // coin sum outside int stops at the limit and is logged, and an unknown id doesn't keep later
    // rewards from being applied.
    const std::vector<Case> cases{
        {"tiers become boosters", {{"powerup_low", 2}, {"powerup_medium", 3}, {"powerup_high", 4}}, 0, {},
         {"Shuffle 2", "Hammer 3", "Hand 4"}, 3, 2, 4, 0, {}, {}},
        {"the four coin ids", {{"coins", 1}, {"coins_ww_low", 2}, {"coins_ww_medium", 3}, {"coins_ww_high", 4}}, 0, {},
         {"SoftCurrency 1", "SoftCurrency 3", "SoftCurrency 6", "SoftCurrency 10"}, 0, 0, 0, 10, {}, {}},
        {"boosters", {{"powerup_hammer", 1}, {"powerup_shuffle", 2}, {"powerup_hand", 3}}, 0, {},
         {"Hammer 1", "Shuffle 2", "Hand 3"}, 1, 2, 3, 0, {}, {}},
        {"tier and coins together", {{"powerup_low", 2}, {"coins_ww_high", 50}}, 0, {}, {"Shuffle 2", "SoftCurrency 50"}, 0, 2, 0,
         50, {}, {}},
        {"infinite life, period off", {{"infinite_life", 3600}}, 0, {}, {"InfiniteLives true"}, 0, 0, 0, 0, h(1), {}},
        {"infinite life, period running", {{"infinite_life", 3600}}, 0, h(0.5), {}, 0, 0, 0, 0, h(1.5), {}},
        {"infinite life, flagged but expired", {{"infinite_life", 3600}}, 0, h(-2), {}, 0, 0, 0, 0, h(1), {}},
        {"unknown id", {{"gems", 5}, {"coins", 5}}, 0, {}, {"SoftCurrency 5"}, 0, 0, 0, 5, {}, {"Reward gems not implemented"}},
        {"store id", {{"powerup_erase", 1}}, 0, {}, {}, 0, 0, 0, 0, {}, {"Reward powerup_erase not implemented"}},
        {"coins past the int range", {{"coins", 100}}, INT_MAX - 10, {}, {"SoftCurrency 2147483647"}, 0, 0, 0, INT_MAX, {},
         {"Reward coins: 2147483637 + 100 is beyond the int range; stopped at 2147483647"}},
        {"coins below the int range", {{"coins", -100}}, INT_MIN + 10, {}, {"SoftCurrency -2147483648"}, 0, 0, 0, INT_MIN, {},
         {"Reward coins: -2147483638 + -100 is beyond the int range; stopped at -2147483648"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        PlayerProfile p("P");
        // The starting state is set before the EventLog connects, as these setters raise events
        // too.
        p.SetSoftCurrency(c.coinsBefore);
        if (c.runningFor) {
            p.SetHasInfiniteLives(true);
            p.SetInfiniteLivesDueTime(Now() + *c.runningFor);
        }
        // Cases without an infinite life reward must leave the due time exactly as it was.
        const DateTime dueBefore = p.InfiniteLivesDueTime();
        EventLog events(p);
        p.AddRewards(c.rewards);
        EXPECT_EQ(events.lines, c.events);
        EXPECT_EQ(p.HammerPowerupsNumber(), c.hammer);
        EXPECT_EQ(p.ShufflePowerupsNumber(), c.shuffle);
        EXPECT_EQ(p.HandPowerupsNumber(), c.hand);
        EXPECT_EQ(p.SoftCurrency(), c.coins);
        // The flag stays on even when its period had already passed, so a case that set it
        // beforehand expects it on.
        EXPECT_EQ(p.HasInfiniteLives(), c.endsIn.has_value() || c.runningFor.has_value());
        EXPECT_EQ(p.InfiniteLivesDueTime(), c.endsIn ? Now() + *c.endsIn : dueBefore);
        EXPECT_EQ(Errors(), c.errors);
    }
}

// A raise doesn't prove that the value differs from the one before, so handlers must cope with
// repeats.
TEST_F(PlayerProfileTest, TheNineEventsFireAfterEveryAssignmentAlsoOfAnUnchangedValue) {
    PlayerProfile p("P");
    EventLog events(p);
    p.SetSoftCurrency(0);
    p.SetSoftCurrency(0);
    p.SetPlayerName("P");
    p.SetAvatarId(std::nullopt);
    p.SetPlayerLives(5);
    p.SetHasInfiniteLives(false);
    p.SetCurrentLevelLoseNumber(1);
    p.SetHammerPowerupsNumber(0);
    p.SetShufflePowerupsNumber(0);
    p.SetHandPowerupsNumber(0);
    p.SetLeagueScore(10); // silent
    // Ten lines for nine events, since the soft currency is set twice. The whole list is compared,
    // so a line from the league score would fail the test.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"SoftCurrency 0", "SoftCurrency 0", "PlayerName P", "AvatarId null",
                                                      "PlayerLives 5", "InfiniteLives false", "LoseNumber 1", "Hammer 0",
                                                      "Shuffle 0", "Hand 0"}));
}

TEST_F(PlayerProfileTest, HandlersMayConnectAndDisconnectFromOtherThreadsDuringRaises) {
    PlayerProfile p("P");
    std::atomic<int> calls{0};
    // The counter is atomic and this handler stays connected throughout, so it must see each raise
    // exactly once whatever the other thread does to the listener list.
    auto kept = p.SoftCurrencyChanged.Connect([&](int) { ++calls; });
    std::atomic<bool> stop{false};
    std::thread other([&] {
        while (!stop.load()) {
            auto c = p.SoftCurrencyChanged.Connect([&](int) {});
            c.Disconnect();
        }
    });
    for (int i = 0; i < 20000; ++i) p.SetSoftCurrency(i);
    // The other thread loops until it sees this flag, so joining first would wait forever.
    stop = true;
    other.join();
    EXPECT_EQ(calls.load(), 20000);
    // Each pass of the loop disconnects its handler before testing the flag again, which leaves
    // only the kept one.
    EXPECT_EQ(p.SoftCurrencyChanged.ListenerCount(), 1u);
}

// The process zone set by a POSIX TZ string for a test's lifetime, with a clock that moves
// only when told to.
class ZoneClock final : public Engine::IClock {
public:
    explicit ZoneClock(DateTime utc) : m_utc(utc) {}
    DateTime UtcNow() const override { return m_utc; }
    // The offset is looked up for the current instant. In the first zone below, 05:30 UTC on 10
    // March 2024 is five hours ahead of local time and reads 00:30.
    DateTime Now() const override { return DateTime::SpecifyKind(m_utc + UtcOffset(m_utc), DateTimeKind::Local); }
    // Stands at zero, so nothing timed by the monotonic clock makes progress here.
    std::chrono::nanoseconds Monotonic() const override { return {}; }
    TimeSpan UtcOffset(const DateTime& utc) const override { return Engine::SystemTimeZone::UtcOffset(utc); }
    TimeSpan UtcOffsetOfLocal(const DateTime& local) const override { return Engine::SystemTimeZone::UtcOffsetOfLocal(local); }
    // Moves to a local wall time.
    void SetLocal(DateTime local) { m_utc = DateTime::SpecifyKind(local - UtcOffsetOfLocal(local), DateTimeKind::Utc); }

private:
    // Kept in UTC, with local time derived on each call, so a move across a daylight saving change
    // picks up the new offset.
    DateTime m_utc;
};

// The environment and the C library's zone belong to the whole process, so the change reaches all
// threads until the destructor puts the old zone back.
struct ScopedZone {
    // Empty when TZ was not set at all, in which case the destructor removes the variable.
    std::optional<std::string> previous;
    explicit ScopedZone(const char* tz) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) previous = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedZone() {
        if (previous) ::setenv("TZ", previous->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
};

TEST_F(PlayerProfileTest, TheAdFreePeriodCountsLocalCalendarDaysAcrossADaylightSavingChange) {
    struct Case {
        const char* zone;
        DateTime bought; // local
        DateTime lastDay;
        const char* written;
    };
    // POSIX counts offsets west of UTC, so EST5 is UTC-5 and CET-1 is UTC+1. The second case tells
    // calendar days from hours: 72 hours after 23:00 on 29 March, across the change on 31 March,
    // is midnight on 2 April, yet the last day must be 1 April.
    for (const Case& c : {Case{"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 3, 10, 0, 30, 0), DateTime(2024, 3, 13),
                               "2024-03-13T00:00:00-04:00"},
                          Case{"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 3, 29, 23, 0, 0), DateTime(2024, 4, 1),
                               "2024-04-01T00:00:00+02:00"},
                          Case{"UTC0", DateTime(2024, 3, 10, 12, 0, 0), DateTime(2024, 3, 13), "2024-03-13T00:00:00+00:00"}}) {
        SCOPED_TRACE(c.zone);
        // Must come before SetLocal, which asks the process zone for the offset. Being declared
        // first, it is also undone last, after the clock has been put back.
        ScopedZone zone(c.zone);
        auto zoneClock = std::make_shared<ZoneClock>(DateTime());
        Engine::ScopedClock scoped(zoneClock);
        zoneClock->SetLocal(c.bought);
        PlayerProfile p("P");
        EXPECT_FALSE(p.HasNoAds());
        p.UpdateNoAds(3);
        EXPECT_EQ(p.NoAdsEndDate(), c.lastDay);
        // The offset written is the one in force on the last day, not on the day of purchase: the
        // first case buys at -05:00 and writes -04:00.
        EXPECT_EQ(RecordJson::WriteRecord(p)["m_noAdsEndDate"], c.written);
        // Probes the moment of purchase, 23:59:24 on the last day and the midnight after it, where
        // the period ends.
        for (const auto& [local, expected] : {std::pair{c.bought, true}, std::pair{c.lastDay.AddHours(23.99), true},
                                              std::pair{c.lastDay.AddDays(1), false}}) {
            zoneClock->SetLocal(local);
            EXPECT_EQ(p.HasNoAds(), expected) << local;
        }
    }
}

TEST_F(PlayerProfileTest, ThePermanentFlagGivesNoAdsUntilUpdateNoAdsDates) {
    // A record with the flag and no end date, which is what makes the period unlimited.
    const auto p = PlayerProfileJson::Parse(R"({"PlayerName":"Old","HasNoAds":true})").Profile;
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->HasNoAds());
    clock->Advance(TimeSpan::FromDays(400));
    EXPECT_TRUE(p->HasNoAds());
    // Puts a date in place of the permanent flag. The last day is two days ahead, so three days on
    // the period is over.
    p->UpdateNoAds(2);
    clock->Advance(TimeSpan::FromDays(3));
    EXPECT_FALSE(p->HasNoAds());
}

TEST(AwardIds, TiersMapToBoostersAndOtherIdsAreLogged) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(AwardIds::BoosterTypeToRandomBooster("powerup_low", 3), "powerup_shuffle");
    EXPECT_EQ(AwardIds::BoosterTypeToRandomBooster("powerup_medium"), "powerup_hammer");
    EXPECT_EQ(AwardIds::BoosterTypeToRandomBooster("powerup_high"), "powerup_hand");
    // An id that isn't a tier gives an empty string and a log line instead of an exception.
    EXPECT_EQ(AwardIds::BoosterTypeToRandomBooster("coins"), "");
    EXPECT_TRUE(log->Contains("Unknown booster type coins"));
    EXPECT_TRUE(AwardIds::IsAwardBoosterType("powerup_low"));
    // A concrete booster is a result of the mapping, not a tier that can be mapped again.
    EXPECT_FALSE(AwardIds::IsAwardBoosterType("powerup_hand"));
}

TEST(DailyRewardsDefault, IsNeverChangedByAProfileRecord) {
    PlayerProfile p("P");
    p.DailyRewards()->SetCompletedRvRewardId(2);
    // Compares addresses: were the profile to hand out the shared default itself, the 2 written
    // above would show up in Default().
    EXPECT_NE(p.DailyRewards().get(), &DailyRewardsData::Default());
    EXPECT_EQ(DailyRewardsData::Default().CompletedRvRewardId(), 0);
}

} // namespace
} // namespace Client::Runtime::Testing
