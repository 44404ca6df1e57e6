#pragma once

#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"

// Where the week's chests sit on the chest bar and how full the bar is. A last target of 0 (a
// week of very few stars) counts as reached: the chests stand at the bar's end and any star
// count fills it.
namespace Client::Runtime::WeeklyChestBar {

// The target of the week's last chest; of the last one present when the last slot is empty;
// 0 without chests.
int LastTarget(const WeeklyQuests& week);
// The bar's value for `stars`: stars / lastTarget, at most 1; 1 for a last target of 0 or less.
float Fill(int stars, int lastTarget);
// The anchored x of a chest of `target` on a bar `width` wide: -width/2 + width × Fill.
float ChestX(int target, int lastTarget, float width);

} // namespace Client::Runtime::WeeklyChestBar
