/*
 * Checks the two static functions of CalendarSelectedDay: Of turns a bare day number and a local
 * time into a dated day with status and lock, and Level picks that day's entry from a month's
 * configuration. The tables run each row under SCOPED_TRACE, so a failure names its row. Time and
 * profile data are passed in as arguments, so the tests need no clock, scene or application
 * context.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarSelectedDay.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Status = DailyChallengeDayStatus;

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, Engine::DateTimeKind::Local);
}

// The date is now's year and month with the day number; locked = not Unlocked and not today.
TEST(CalendarSelectedDay, TheDateStatusAndLockFollowNowsMonth) {
    DailyChallengeData data;
    // These entries are dated at midnight while the loop below asks at 21:30, so the rows also
    // show that the hour plays no part in finding a day or in telling which one is today.
    data.UpdateDayStatus(Local(2026, 1, 15), Status::Completed);
    data.UpdateDayStatus(Local(2026, 1, 10), Status::Completed);
    data.UpdateDayStatus(Local(2026, 1, 12), Status::Unlocked);
    data.UpdateDayStatus(Local(2026, 1, 8), Status::Default);
    // Day 11 has an entry in December only. A lookup by day number alone would report it Unlocked
    // in January, where Default is expected.
    data.UpdateDayStatus(Local(2025, 12, 11), Status::Unlocked);
    struct Case {
        const char* name;
        int day;
        Status status;
        bool today, locked;
    };
    const Case cases[] = {
        {"today completed is free", 15, Status::Completed, true, false},
        {"a past completed day is locked", 10, Status::Completed, false, true},
        {"a past day unlocked is free", 12, Status::Unlocked, false, false},
        {"a past day of status Default is locked", 8, Status::Default, false, true},
        {"a past day without an entry is locked", 9, Status::Default, false, true},
        {"last month's unlock does not count for this month", 11, Status::Default, false, true},
        {"a later day is locked", 20, Status::Default, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto day = CalendarSelectedDay::Of(c.day, &data, Local(2026, 1, 15, 21, 30));
        // Fatal, because the lines below dereference the result.
        ASSERT_TRUE(day);
        EXPECT_EQ(day->Date, Local(2026, 1, c.day));
        EXPECT_EQ(day->Status, c.status);
        EXPECT_EQ(day->IsToday, c.today);
        EXPECT_EQ(day->Locked, c.locked);
        EXPECT_EQ(day->Free(), !c.locked);
    }
    // The seed is year, month and day with two digits each: 7 January 2026 gives 26, 01, 07.
    EXPECT_EQ(CalendarSelectedDay::Of(7, &data, Local(2026, 1, 15))->Seed(), "260107");
    EXPECT_EQ(CalendarSelectedDay::Of(7, nullptr, Local(2026, 1, 15))->Status, Status::Default) << "no data: no entries";
}

// A day number the month does not have names no day (the 31st in February, 0).
TEST(CalendarSelectedDay, ADayTheMonthDoesNotHaveIsNone) {
    struct Case {
        int day;
        DateTime now;
        bool exists;
    };
    // February 2026 ends on the 28th and February 2028 on the 29th, so day 29 exists only in the
    // second. The last row asks one minute before the year ends and must still find 1 December.
    const Case cases[] = {
        {31, Local(2026, 1, 31), true},  {31, Local(2026, 2, 1), false}, {29, Local(2026, 2, 10), false},
        {29, Local(2028, 2, 10), true},  {0, Local(2026, 1, 15), false}, {-1, Local(2026, 1, 15), false},
        {1, Local(2026, 12, 31, 23, 59), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString("yyyy-MM-dd") + " day " + std::to_string(c.day));
        EXPECT_EQ(CalendarSelectedDay::Of(c.day, nullptr, c.now).has_value(), c.exists);
    }
}

DailyChallengeConfiguration MonthOf(int levels) {
    // MonthOf(2) parses a month whose Levels are {"Id": "d1"},{"Id": "d2"}, so the id tells which
    // day's level was picked.
    std::string json = R"({"Id": "m", "LevelsConfiguration": {"Levels": [)";
    for (int day = 1; day <= levels; ++day) json += (day > 1 ? "," : "") + std::string(R"({"Id": "d)") + std::to_string(day) + "\"}";
    return *DailyChallengeConfiguration::Parse(json + "]}}");
}

// The badge's level: the day's when the month has it, else its last; none without levels.
TEST(CalendarSelectedDay, TheDaysLevelIsBoundedByTheMonthsList) {
    struct Case {
        int levels, day;
        const char* level;
    };
    const Case cases[] = {{31, 31, "d31"}, {30, 31, "d30"}, {30, 1, "d1"}, {28, 30, "d28"}, {1, 15, "d1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, day " + std::to_string(c.day));
        const auto level = CalendarSelectedDay::Level(MonthOf(c.levels), c.day);
        ASSERT_TRUE(level);
        // Wrapping the expected text in an optional string compares it by content, not by pointer.
        EXPECT_EQ(level->Id(), std::optional<std::string>(c.level));
    }
    EXPECT_EQ(CalendarSelectedDay::Level(DailyChallengeConfiguration("empty", LevelsConfiguration{}), 3), nullptr);
}

} // namespace
} // namespace Client::Runtime::Testing
