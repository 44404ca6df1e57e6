#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

namespace Client::Runtime {

class DailyChallengeConfiguration;
class LevelConfiguration;

// A day of the calendar's current month as the selection and the play button see it. The
// date is always made from now's local year and month and a day number.
struct CalendarSelectedDay final {
    int DayNumber = 0;
    Engine::DateTime Date;                                          // midnight of that day, local
    DailyChallengeDayStatus Status = DailyChallengeDayStatus::Default; // no entry reads Default
    bool IsToday = false;
    // Not Unlocked and not today: a completed past day is locked, today never is.
    bool Locked = false;

    bool Free() const noexcept { return !Locked; }

    // The day `dayNumber` of now's month; none when that month has no such day. Data may be
    // null (no entries).
    static std::optional<CalendarSelectedDay> Of(int dayNumber, const DailyChallengeData* data,
                                                 const Engine::DateTime& now = Engine::DateTime::Now());

    // The month's level of a day, whose hard flag the badge shows: Levels[day - 1], else the
    // last level (the one the level session plays then). Null when the month has no level.
    static std::shared_ptr<const LevelConfiguration> Level(const DailyChallengeConfiguration& month, int dayNumber);

    // "yyMMdd", the day's analytics seed.
    std::string Seed() const { return Date.ToString("yyMMdd"); }
};

} // namespace Client::Runtime
