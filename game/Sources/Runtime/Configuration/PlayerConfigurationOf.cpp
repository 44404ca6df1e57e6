/*
 * Gives callers the player record, or an empty optional and an error log when a step on the way to
 * it is null or throws a std::exception.
 */
#include "game/Sources/Runtime/Configuration/PlayerConfigurationOf.h"

#include <exception>

#include "engine/Core/Log.h"

namespace Client::Runtime {

// Returned by value, so the result does not depend on how long the shared configuration lives.
std::optional<PlayerConfiguration> PlayerConfigurationOf(const std::shared_ptr<GameConfigurationProvider>& provider, const char* who) {
    try {
        if (provider) {
            const std::shared_ptr<const GameConfiguration> configuration = provider->Configuration();
            if (configuration && configuration->PlayerConfiguration) return configuration->PlayerConfiguration;
        }
        ::Engine::Log::Error("{}: no player configuration", who);
    } catch (const std::exception& e) {
        ::Engine::Log::Error("{}: no game configuration: {}", who, e.what());
    }
    return std::nullopt;
}

// A caller cannot tell a missing record from a configured 0 by the result; only the log differs.
int MaxLivesOf(const std::shared_ptr<GameConfigurationProvider>& provider, const char* who) {
    const std::optional<PlayerConfiguration> player = PlayerConfigurationOf(provider, who);
    return player ? player->MaxLivesAmount() : 0;
}

} // namespace Client::Runtime
