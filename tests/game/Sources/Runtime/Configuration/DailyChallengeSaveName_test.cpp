/*
 * Checks that the name of the save file depends on the calendar date alone, written as day, month
 * and year.
 */
#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;

// The day-save file's one name: two-digit day, month and year, whatever the time of day.
TEST(DailyChallengeSaveNameTest, NamesTheDateOnlyWithTwoDigitsEach) {
    struct Case {
        DateTime date;
        const char* name;
    };
    // The cases cover padding (5 March gives 05-03), the last second of a year, Local and Utc
    // kinds, and the year 2100, whose last two digits are 00.
    for (const Case& c : {Case{DateTime(2026, 3, 5), "05-03-26_saved_level_dc.json"},
                          Case{DateTime(2025, 12, 31, 23, 59, 59), "31-12-25_saved_level_dc.json"},
                          Case{DateTime(2026, 1, 9, 0, 0, 1, Engine::DateTimeKind::Local), "09-01-26_saved_level_dc.json"},
                          Case{DateTime(2100, 10, 20, 12, 0, 0, Engine::DateTimeKind::Utc), "20-10-00_saved_level_dc.json"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyChallengeConstants::GetDailyChallengeSaveName(c.date), c.name);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
