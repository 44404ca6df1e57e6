/*
 * Checks two text forms of a duration with tables of cases: a countdown that changes from a clock
 * to days and hours at one full day, and a short form that goes on counting hours past 24.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"

namespace Client::Runtime {
namespace {

TEST(TimeFormatting, FriendlyCountdown) {
    struct Case {
        Engine::TimeSpan duration;
        const char* text;
    };
    // Units too small to show are cut off, not rounded: 1 day 5:59:59 gives "1d 5h".
    const Case cases[] = {
        {Engine::TimeSpan::Zero(), "00:00:00"},
        {Engine::TimeSpan(5, 3, 7), "05:03:07"},
        {Engine::TimeSpan(23, 59, 59), "23:59:59"},
        {Engine::TimeSpan::FromDays(1), "1d 0h"},
        {Engine::TimeSpan(1, 5, 59, 59), "1d 5h"},
        {Engine::TimeSpan(12, 0, 0, 0), "12d 0h"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpanExtensions::ToFriendlyFormat(c.duration), c.text) << c.text;
}

TEST(TimeFormatting, HoursOrMinutesCountTheWholeDuration) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes join the hours only when some are left: 90000 seconds are exactly 25 hours, "25h",
    // while 90300 leave 300 seconds, "25h05m". Seconds below a minute are dropped, so 59 gives
    // "0m".
    const Case cases[] = {
        {0, "0m"},      {59, "0m"},         {2700, "45m"},        {3600, "1h"},     {3660, "01h01m"},
        {11100, "03h05m"}, {86340, "23h59m"}, {86400, "24h"},     {90000, "25h"},   {93600, "26h"},
        {90300, "25h05m"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeFormatterExtension::TimeToHoursOrMinutes(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace Client::Runtime
