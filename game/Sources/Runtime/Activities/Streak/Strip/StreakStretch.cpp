/*
 * Finds the milestone interval a win count falls in and measures it from the milestone before.
 */
#include "game/Sources/Runtime/Activities/Streak/Strip/StreakStretch.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

StreakStretch StreakStretch::Of(int wins, const std::vector<int>& targets, const OrderedMap<int, bool>* claims) {
    if (targets.empty()) throw Engine::InvalidOperationError("StreakStretch: the streak has no milestones.");
    const int last = targets.back();
    // The last target is the default, so counts beyond it stay on it: targets 3, 5, 10 with 12
    // wins give steps 5 and won 7, more than the steps.
    std::size_t k = targets.size() - 1;
    if (wins < last) {
        const bool* claimed = claims ? claims->Find(wins) : nullptr;
        // No entry for this count means unclaimed. With 5 wins on targets 3, 5, 10, an unclaimed
        // reward keeps target 5 (2 of 2 won); a claimed one moves on to 10 (0 of 5).
        const bool pastClaimed = claimed && *claimed;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (pastClaimed ? targets[i] > wins : targets[i] >= wins) {
                k = i;
                break;
            }
    }
    const int before = k == 0 ? 0 : targets[k - 1];
    return {targets[k], static_cast<int>(k), targets[k] - before, wins - before};
}

} // namespace Client::Runtime
