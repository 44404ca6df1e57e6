#pragma once

#include "engine/Core/Enum.h"

namespace Client::Runtime {

// The band of a league leaderboard the player is in (stored as its number; Demotion is -1).
HEX_ENUM(LeaderboardLeaguePlayerLocation, int, (None, 0), (Top1, 1), (Top2, 2), (Top3, 3), (Promotion, 4),
         (Demotion, -1));

} // namespace Client::Runtime
