#pragma once

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {
class PlayerProfile;
}

// The game-over popup's rules on losses and prices.
namespace Client::Runtime::GameOverPrices {

// How often the level being played was lost, this loss counted: in the daily challenge the
// profile's entry for `day` (0 without one), else CurrentLevelLoseNumber; 0 without a profile.
int LoseNumber(GameMode mode, const PlayerProfile* profile, const Engine::DateTime& day);

// PlayOnCost in the daily challenge or up to the first loss, twice it after.
int PlayOnPrice(int playOnCost, GameMode mode, int loseNumber);

// Revive is offered only up to the first loss.
inline bool OffersRevive(int loseNumber) { return loseNumber <= 1; }

} // namespace Client::Runtime::GameOverPrices
