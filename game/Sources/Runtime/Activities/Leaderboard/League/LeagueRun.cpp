#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueRun.h"

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::LeagueRun {

bool Running(const PlayerProfile& profile, const LeagueLeaderboardConfiguration& league) {
    try {
        return Engine::DateTime::UtcNow() < profile.LeagueStartDate().AddSeconds(league.LeagueTimeDuration);
    } catch (const Engine::ArgumentOutOfRangeError&) {
        return league.LeagueTimeDuration > 0;
    }
}

} // namespace Client::Runtime::LeagueRun
