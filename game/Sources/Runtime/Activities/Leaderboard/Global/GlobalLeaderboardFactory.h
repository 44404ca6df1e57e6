#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {
class PlayerProfile;
}

// The global table's new rows: the opponents' names and avatars, and a whole new table.
namespace Client::Runtime::GlobalLeaderboardFactory {

// `count` names for new opponents: the keys of the names configuration that no row of `table`
// carries as its Name, shuffled (LeaderboardBotNames: too few repeat, logged once).
std::vector<std::string> FreeNames(const BotNamesConfiguration* names, const GlobalRows& table, std::size_t count);
// One avatar id drawn uniformly from the collection; "" without avatars (no draw).
std::string RandomAvatarId(const AvatarsCollection* avatars);

// A new table, best rank first: ranks 1-3 with levels drawn in [MaxLevel - 5, MaxLevel] (the
// best level first); MinBotsCountBelowPlayer rows of level 0 at ranks StartPlayerPosition,
// StartPlayerPosition - 1, ...; the player (name, avatar, CurrentLevel) just above them at
// StartPlayerPosition - MinBotsCountBelowPlayer; above the player 2 x DisplayedBotCountAroundPlayer
// - MinBotsCountBelowPlayer rows with levels drawn in [1, CurrentLevel + BotLevelSpread), the
// lowest level nearest the player. Without a configuration (logged) the player's row alone at
// rank 1.
GlobalRows CreateLeaderboard(const PlayerProfile& profile, const GlobalLeaderboardConfiguration* configuration,
                             const BotNamesConfiguration* names, const AvatarsCollection* avatars);

// a + b, stopped at the int bounds.
int Added(int a, long long b);

} // namespace Client::Runtime::GlobalLeaderboardFactory
