/*
 * Checks which calendar days the clean-up removes from a profile's daily-challenge data, given a
 * fixed current time. Profiles are built by parsing JSON, so the day-status and unlock-time maps
 * are filled as a saved profile would fill them. One test tries the rules entry by entry; the
 * other runs them over a mixed map and checks the order of what is left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarCleanup.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;

// A profile read from the day-status and unlock-time maps given as JSON object bodies.
std::shared_ptr<PlayerProfile> Profile(const std::string& statuses, const std::string& times) {
    // The arguments go between the braces as they are, for example "2026-03-09T00:00:00":1 with
    // its quotes; an empty string gives an empty map.
    const auto parsed = PlayerProfileJson::Parse(R"({"DailyChallengeData":{"m_progressionStatus":{)" + statuses +
                                                 R"(},"m_saveTime":{)" + times + "}}}");
    EXPECT_NE(parsed.Profile, nullptr) << parsed.Error;
    return parsed.Profile;
}

// Keeps the map's own order and does not sort, which lets the caller check that removal left the
// order alone.
std::vector<std::string> Days(const DailyChallengeData& data) {
    std::vector<std::string> days;
    for (const auto& [day, status] : data.ProgressionStatus()) days.push_back(day.ToString("yyyy-MM-dd"));
    return days;
}

using CalendarCleanupTest = Engine::Testing::EngineTest;

// Age is counted in calendar months, not days: from March 2026, 1 December 2025 is three months
// back and stays, while 30 November is four back and goes. Across a year, January 2027 to October
// 2026 is 12 + 1 - 10 = 3. An unlocked day (status 1) must also have been unlocked on the current
// date, and a fresh unlock does not save a month that is too old.
TEST_F(CalendarCleanupTest, AnEntryStaysWhileItsMonthIsRecentAndAnUnlockOnlyOnTheDayItWasMade) {
    struct Case {
        const char* name;
        DateTime now;
        const char* day;
        int status;
        const char* unlockedAt; // nullptr: no unlock time
        bool kept;
    };
    const DateTime march10(2026, 3, 10, 14, 0, 0);
    const std::vector<Case> cases{
        {"unlocked yesterday", march10, "2026-03-09T00:00:00", 1, "2026-03-09T10:00:00", false},
        {"unlocked without a time", march10, "2026-03-05T00:00:00", 1, nullptr, false},
        {"an earlier day unlocked today", march10, "2026-03-04T00:00:00", 1, "2026-03-10T09:00:00", true},
        {"not played, recorded", march10, "2026-03-02T00:00:00", 0, nullptr, true},
        {"completed three months back", march10, "2025-12-01T00:00:00", 2, nullptr, true},
        {"completed four months back", march10, "2025-11-30T00:00:00", 2, nullptr, false},
        {"unlocked today four months back", march10, "2025-11-15T00:00:00", 1, "2026-03-10T08:00:00", false},
        {"January against last October", DateTime(2027, 1, 5, 9, 0, 0), "2026-10-01T00:00:00", 2, nullptr, true},
        {"January against last September", DateTime(2027, 1, 5, 9, 0, 0), "2026-09-30T00:00:00", 2, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same quoted key is used in both maps, so the status and the unlock time belong to
        // one day.
        const std::string day = std::string("\"") + c.day + "\"";
        const auto profile = Profile(day + ":" + std::to_string(c.status), c.unlockedAt ? day + ":\"" + c.unlockedAt + "\"" : "");
        DailyChallengeData& data = *profile->DailyChallengeData();
        CalendarCleanup::RemoveStaleDays(data, c.now);
        const DateTime date = DateTime::Parse(c.day);
        EXPECT_EQ(data.ProgressionStatus().Contains(date), c.kept);
        if (c.unlockedAt) {
            EXPECT_EQ(data.SaveTime().Contains(date), c.kept) << "the unlock time goes with the status";
        }
    }
}

// March 2 and November 20 are stale neighbors, and the first and last entries are stale too, so a
// loop that skips an element after removing one would leave something behind. March 3 stays
// because it was unlocked on the 10th; March 4 was unlocked on the 9th and goes.
TEST_F(CalendarCleanupTest, EveryStaleEntryOfAFullMapGoesAndTheOthersKeepTheirOrder) {
    const auto profile = Profile(R"("2025-10-03T00:00:00":2,"2026-03-01T00:00:00":2,"2026-03-02T00:00:00":1,"2025-11-20T00:00:00":2,)"
                                 R"("2026-03-03T00:00:00":1,"2025-12-24T00:00:00":2,"2026-03-04T00:00:00":1)",
                                 R"("2026-03-02T00:00:00":"2026-03-02T18:00:00","2026-03-03T00:00:00":"2026-03-10T07:00:00",)"
                                 R"("2026-03-04T00:00:00":"2026-03-09T07:00:00")");
    DailyChallengeData& data = *profile->DailyChallengeData();
    CalendarCleanup::RemoveStaleDays(data, DateTime(2026, 3, 10, 14, 0, 0));
    EXPECT_EQ(Days(data), (std::vector<std::string>{"2026-03-01", "2026-03-03", "2025-12-24"}));
    // Fatal, because front on an empty map would not be valid.
    ASSERT_EQ(data.SaveTime().size(), 1u);
    EXPECT_EQ(data.SaveTime().front().first, DateTime(2026, 3, 3));
}

} // namespace
} // namespace Client::Runtime::Testing
