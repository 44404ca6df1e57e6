#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"

namespace Client::Runtime {

// The served game configuration's player record; none (logged as an error of `who`) when
// the provider is missing, refuses or serves none.
std::optional<PlayerConfiguration> PlayerConfigurationOf(const std::shared_ptr<GameConfigurationProvider>& provider, const char* who);

// Its MaxLivesAmount, 0 without one.
int MaxLivesOf(const std::shared_ptr<GameConfigurationProvider>& provider, const char* who);

} // namespace Client::Runtime
