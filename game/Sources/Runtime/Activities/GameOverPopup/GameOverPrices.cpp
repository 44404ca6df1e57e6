/*
 * Works out the loss count and the play-on price from the arguments alone, keeping no state.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPrices.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::GameOverPrices {

int LoseNumber(GameMode mode, const PlayerProfile* profile, const Engine::DateTime& day) {
    if (!profile) return 0;
    if (mode == GameMode::DailyChallenge) {
        // Find gives a pointer, null when that day has no entry, which counts as no losses.
        const int* losses = profile->CurrentDCLevelsLoseNumber.Find(day);
        return losses ? *losses : 0;
    }
    return profile->CurrentLevelLoseNumber();
}

int PlayOnPrice(int playOnCost, GameMode mode, int loseNumber) {
    // With a cost of 900, lose number 1 gives 900 and 2 gives 1800.
    if (mode == GameMode::DailyChallenge || loseNumber <= 1) return playOnCost;
    return playOnCost * 2;
}

} // namespace Client::Runtime::GameOverPrices
