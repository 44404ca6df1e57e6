/*
 * Compares the player's level with the unlock level in the served configuration. Both queries
 * fetch it through one helper that turns a null or throwing provider into a null configuration, so
 * callers get a plain answer instead of an exception.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationLocks.h"

#include <exception>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::LobbyNavigationLocks {

namespace {
// The served configuration; none (logged) while the provider cannot serve one yet.
std::shared_ptr<const GameConfiguration> Served(const std::shared_ptr<GameConfigurationProvider>& game) {
    if (!game) return nullptr;
    try {
        return game->Configuration();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "The league unlock level");
        return nullptr;
    }
}
} // namespace

int LeagueUnlockLevel(const std::shared_ptr<GameConfigurationProvider>& game) {
    const auto configuration = Served(game);
    return configuration ? configuration->LeagueUnlockLevel : 0;
}

bool LeaderboardLocked(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<GameConfigurationProvider>& game) {
    const auto configuration = Served(game);
    // The 0 that LeagueUnlockLevel falls back to would not do here: level 1 is not below 0, so a
    // missing configuration would read as open.
    if (!profile || !configuration) return true;
    // The bound is inclusive: with an unlock level of 5, level 4 is locked and level 5 is open.
    return profile->CurrentLevel() < configuration->LeagueUnlockLevel;
}

} // namespace Client::Runtime::LobbyNavigationLocks
