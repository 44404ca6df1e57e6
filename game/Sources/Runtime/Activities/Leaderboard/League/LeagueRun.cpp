/*
 * Tells whether a league is still within its time by comparing the UTC clock with start plus
 * duration; the end moment itself no longer counts as running.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueRun.h"

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::LeagueRun {

bool Running(const PlayerProfile& profile, const LeagueLeaderboardConfiguration& league) {
    return Running(profile.LeagueStartDate(), league.LeagueTimeDuration);
}

bool Running(Engine::DateTime start, int durationSeconds) {
    try {
        return Engine::DateTime::UtcNow() < start.AddSeconds(durationSeconds);
    } catch (const Engine::ArgumentOutOfRangeError&) {
        // The end is beyond what DateTime can hold: a positive duration puts it after any present
        // time.
        return durationSeconds > 0;
    }
}

} // namespace Client::Runtime::LeagueRun
