#pragma once

#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardClaimView.h"

namespace Client::Runtime {

// One reward item of the race's start and stage reward overlays: the shared claim view (icon,
// amount, the flying part, its flight and its appear effect).
using RaceRewardView = RewardClaimView;

} // namespace Client::Runtime
