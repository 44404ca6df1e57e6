#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationLocks.h"

#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"

namespace Client::Runtime::LobbyNavigationLocks {

int LeagueUnlockLevel(const std::shared_ptr<GameConfigurationProvider>& game) {
    const auto configuration = game ? game->Configuration() : nullptr;
    return configuration ? configuration->LeagueUnlockLevel : 0;
}

bool LeaderboardLocked(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<GameConfigurationProvider>& game) {
    if (!profile || !game || !game->Configuration()) return true;
    return profile->CurrentLevel() < LeagueUnlockLevel(game);
}

} // namespace Client::Runtime::LobbyNavigationLocks
