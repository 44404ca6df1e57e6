#pragma once

#include <string>

#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemView.h"

namespace Client::Runtime::StreakRewardItemText {

// Writes one reward on an item: the amount as "x{0}" ("infinite_life" as hours or minutes),
// the icon of the reward (a booster class shows its booster). An id without an icon is logged
// by `who` and leaves the image without a sprite.
void Dress(StreakRewardItemView& item, const std::string& id, int amount, const RewardsIcons* icons, const char* who);

} // namespace Client::Runtime::StreakRewardItemText
