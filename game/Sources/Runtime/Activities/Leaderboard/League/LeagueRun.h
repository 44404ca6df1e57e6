#pragma once

#include "engine/Time/DateTime.h"

namespace Client::Runtime {
class PlayerProfile;
struct LeagueLeaderboardConfiguration;
}

namespace Client::Runtime::LeagueRun {

// Whether now (UTC) is before the league's end, LeagueStartDate + LeagueTimeDuration seconds;
// an end beyond the calendar runs for ever.
bool Running(const PlayerProfile& profile, const LeagueLeaderboardConfiguration& league);
// The same from a start and a length fixed earlier.
bool Running(Engine::DateTime start, int durationSeconds);

} // namespace Client::Runtime::LeagueRun
