#pragma once

#include <memory>

namespace Client::Runtime {

class GameConfigurationProvider;
class PlayerProfile;

namespace LobbyNavigationLocks {

// Whether the player's level is below the league unlock level; a missing profile or
// configuration (also one not downloaded yet, logged) reads as locked.
bool LeaderboardLocked(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<GameConfigurationProvider>& game);
// The league unlock level of the served configuration (0 without one).
int LeagueUnlockLevel(const std::shared_ptr<GameConfigurationProvider>& game);

} // namespace LobbyNavigationLocks
} // namespace Client::Runtime
