#pragma once

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

namespace Client::Runtime {

// Fills a sound-player reference its owner left unset with the game's player, when the
// container has one.
template <typename RefField> void ResolveSoundPlayer(RefField& field, Engine::DiContainer& container) {
    if (!field)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) field = RefField(player.get());
}

} // namespace Client::Runtime
