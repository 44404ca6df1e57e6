#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// A count of pepper bombs on a cell (the bombs left, or the level's count for it); a plain
// value, no change event.
class PepperBombsState final : public ValueState<int> {
public:
    using ValueState<int>::ValueState;
};

} // namespace Client::Runtime
