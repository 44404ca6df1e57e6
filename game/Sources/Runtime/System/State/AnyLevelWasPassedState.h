#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// A level was won in this run (false at every start, whatever the player's progress).
class AnyLevelWasPassedState final : public ValueState<bool> {};

} // namespace Client::Runtime
