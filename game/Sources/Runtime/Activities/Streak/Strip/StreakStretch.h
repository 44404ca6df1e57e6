#pragma once

#include <vector>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// The stretch of the progress strip for a win count v over the milestone targets (in the
// configuration's order): the next target a (the first one > v when v's own reward is
// claimed, else the first one ≥ v; the last from the last target on), its position, the
// target b before it (0 for the first), the steps a − b and the won v − b.
struct StreakStretch {
    int next = 0;
    int position = 0;
    int steps = 0;
    int won = 0;

    // Needs at least one target.
    static StreakStretch Of(int wins, const std::vector<int>& targets, const OrderedMap<int, bool>* claims);
};

} // namespace Client::Runtime
