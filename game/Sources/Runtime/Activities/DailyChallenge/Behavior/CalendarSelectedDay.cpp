/*
 * Works out the state of one day of the current month and picks the level that belongs to a day
 * number.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarSelectedDay.h"

#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"

namespace Client::Runtime {

std::optional<CalendarSelectedDay> CalendarSelectedDay::Of(int dayNumber, const DailyChallengeData* data, const Engine::DateTime& now) {
    // Checked before the date is constructed, so day 31 in a 30-day month yields no value instead
    // of an invalid date.
    if (dayNumber < 1 || dayNumber > Engine::DateTime::DaysInMonth(now.Year(), now.Month())) return std::nullopt;
    CalendarSelectedDay day;
    day.DayNumber = dayNumber;
    day.Date = Engine::DateTime(now.Year(), now.Month(), dayNumber, Engine::DateTimeKind::Local);
    if (data)
        if (const DailyChallengeDayStatus* status = data->ProgressionStatus().Find(day.Date)) day.Status = *status;
    day.IsToday = dayNumber == now.Day();
    // On the 12th, a completed 12th is free, a 5th without an entry is locked and an Unlocked 5th
    // is free.
    day.Locked = day.Status != DailyChallengeDayStatus::Unlocked && !day.IsToday;
    return day;
}

std::shared_ptr<const LevelConfiguration> CalendarSelectedDay::Level(const DailyChallengeConfiguration& month, int dayNumber) {
    const auto& levels = month.Levels().Levels;
    if (!levels || levels->empty()) return nullptr;
    // Day numbers start at 1 and the list at 0. With 28 levels, day 28 takes index 27 and day 31
    // falls through to the last level, as does a number below 1.
    if (dayNumber >= 1 && static_cast<std::size_t>(dayNumber) <= levels->size()) return (*levels)[static_cast<std::size_t>(dayNumber) - 1];
    return levels->back();
}

} // namespace Client::Runtime
