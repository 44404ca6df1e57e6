#pragma once

namespace Client::Runtime {

// One booster kind: how many a new profile has, the coin price of one use when the player
// has none, and the level that unlocks it.
struct BoosterConfiguration {
    int InitNumber = 0;
    int Cost = 0;
    int UnlockLevel = 0;
};

} // namespace Client::Runtime
