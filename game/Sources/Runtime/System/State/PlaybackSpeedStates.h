#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// How fast the board plays a turn back; plain values without change events, written only
// by the debug menu. The application binds one set for the run; the board scene binds its
// own three flags, so each level starts from these defaults.

// Shorten the pause before a run of chips is removed by the combo multiplier.
class SpeedUpBlocksRemoveState final : public ValueState<bool> {
public:
    SpeedUpBlocksRemoveState() : ValueState<bool>(true) {}
};
// Shorten the flip animation itself by the combo multiplier.
class SpeedUpFlipsAnimationState final : public ValueState<bool> {};
// Shorten the stagger between the chips of one flip by the combo multiplier.
class SpeedUpFlipsDelayState final : public ValueState<bool> {
public:
    SpeedUpFlipsDelayState() : ValueState<bool>(true) {}
};
// Milliseconds before the gem counters take a collected chip.
class CollectibleFlyDelayState final : public ValueState<float> {
public:
    CollectibleFlyDelayState() : ValueState<float>(150.0f) {}
};

} // namespace Client::Runtime
