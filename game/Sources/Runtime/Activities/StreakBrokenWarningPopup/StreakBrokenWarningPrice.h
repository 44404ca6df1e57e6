#pragma once

#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPrices.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::StreakBrokenWarningPrice {

// The warning's play-on price: the journey rule of the game-over popup, PlayOnCost up to the
// level's first loss and twice it from the second (CurrentLevelLoseNumber); 0 without a level.
inline int PlayOnPrice(const LevelConfiguration* level, const PlayerProfile* profile) {
    return GameOverPrices::PlayOnPrice(level ? level->PlayOnCost() : 0, GameMode::Journey, profile ? profile->CurrentLevelLoseNumber() : 0);
}

} // namespace Client::Runtime::StreakBrokenWarningPrice
