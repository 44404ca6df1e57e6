#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The active configuration's FreeTimeoutSeconds, copied when the popup's list is built; the
// free claim reads it for the new cooldown.
class FreeDailyRewardTimeoutSecondsState final : public ValueState<int> {};

// The active configuration's RvTimeoutSeconds, copied when the popup's list is built; a
// cycle's first video claim reads it for the cycle's end.
class RvDailyRewardsResetTimeoutSecondsState final : public ValueState<int> {};

} // namespace Client::Runtime
