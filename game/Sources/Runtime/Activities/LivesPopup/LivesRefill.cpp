/*
 * Turns the profile's lives and the configured limit into a count and a price.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/LivesRefill.h"

#include <algorithm>

namespace Client::Runtime {

LivesRefill LivesRefill::Now(const PlayerProfile* profile, const GameConfiguration* configuration) {
    LivesRefill refill;
    if (!profile || !configuration || !configuration->PlayerConfiguration) return refill;
    refill.Lives = profile->PlayerLives();
    refill.MaxLives = configuration->PlayerConfiguration->MaxLivesAmount();
    // With 5 lives at most, 3 held and a price of 100, Missing is 2 and Price 200.
    refill.Missing = std::max(0, refill.MaxLives - refill.Lives);
    refill.Price = refill.Missing * configuration->PlayerConfiguration->LifePrice();
    return refill;
}

} // namespace Client::Runtime
