#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// The refill of the missing lives as it stands now: max(0, MaxLivesAmount - lives) lives at
// LifePrice each; nothing without a profile or a player configuration.
struct LivesRefill {
    int Lives = 0;
    int MaxLives = 0;
    int Missing = 0;
    int Price = 0;

    static LivesRefill Now(const PlayerProfile* profile, const GameConfiguration* configuration);
};

} // namespace Client::Runtime
