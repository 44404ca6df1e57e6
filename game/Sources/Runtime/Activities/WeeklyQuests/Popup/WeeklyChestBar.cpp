/*
 * Turns stars and targets into fractions of the bar; ChestX goes through Fill, so a chest stands
 * where the fill ends at its target.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyChestBar.h"

#include <algorithm>

namespace Client::Runtime::WeeklyChestBar {

int LastTarget(const WeeklyQuests& week) {
    const auto& chests = week.WeeklyRewards();
    for (auto it = chests.rbegin(); it != chests.rend(); ++it)
        if (*it) return (*it)->Target;
    return 0;
}

float Fill(int stars, int lastTarget) {
    if (lastTarget <= 0) return 1.0f;
    return std::clamp(static_cast<float>(stars) / static_cast<float>(lastTarget), 0.0f, 1.0f);
}

// For target 10 of 40 on a width of 400: -200 + 400 × 0.25 = -100.
float ChestX(int target, int lastTarget, float width) { return -width / 2 + width * Fill(target, lastTarget); }

} // namespace Client::Runtime::WeeklyChestBar
