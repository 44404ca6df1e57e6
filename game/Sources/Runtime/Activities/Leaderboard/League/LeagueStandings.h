#pragma once

#include <cstddef>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

// The order of a league table (lowest score first, the player above the bots of its score,
// Position = count - index) as creation and the standings build it.
namespace Client::Runtime::LeagueStandings {

// Bot rows (no player row) sorted by Score, lowest first, equal scores in their order.
LeagueRows SortedBots(const LeagueRows& rows);
// Inserts the player's row before the first row whose score is above `score` (at the end
// when none is); returns its index.
std::size_t InsertPlayer(LeagueRows& rows, std::shared_ptr<LeagueLeaderboardPlayerModel> player, int score);
// Position = count - index for every row.
void Number(const LeagueRows& rows);
// The first player row; null when there is none.
std::shared_ptr<LeagueLeaderboardPlayerModel> Player(const LeagueRows& rows);

} // namespace Client::Runtime::LeagueStandings
