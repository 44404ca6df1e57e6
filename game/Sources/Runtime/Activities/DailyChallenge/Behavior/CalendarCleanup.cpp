/*
 * Prunes the player's day-status map in two passes, first collecting the stale dates and then
 * removing them.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarCleanup.h"

#include <vector>

#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

namespace Client::Runtime::CalendarCleanup {

namespace {

// Only calendar months count, not days: in January 2025 a day of September 2024 gives 12 + 1 - 9 =
// 4 and goes, while any day of October gives 3 and passes on to the status check.
bool IsStale(const DailyChallengeData& data, const Engine::DateTime& day, DailyChallengeDayStatus status, const Engine::DateTime& now) {
    const int months = (now.Year() - day.Year()) * 12 + now.Month() - day.Month();
    if (months >= 4) return true;
    if (status != DailyChallengeDayStatus::Unlocked) return false;
    const Engine::DateTime* unlockedAt = data.SaveTime().Find(day);
    return !unlockedAt || unlockedAt->Date() != now.Date();
}

} // namespace

void RemoveStaleDays(DailyChallengeData& data, const Engine::DateTime& now) {
    const auto& days = data.ProgressionStatus();
    std::vector<Engine::DateTime> stale;
    for (auto it = days.end(); it != days.begin();) {
        --it;
        if (IsStale(data, it->first, it->second, now)) stale.push_back(it->first);
    }
    // Removal waits until the walk is over, since it changes the map being iterated.
    for (const Engine::DateTime& day : stale) data.RemoveProgression(day);
}

} // namespace Client::Runtime::CalendarCleanup
