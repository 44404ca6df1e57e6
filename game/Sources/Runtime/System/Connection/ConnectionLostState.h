#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// Application-wide: the connection was found lost. Every write raises Changed, an equal value
// included, so each failed check shows the popup again; the game only ever writes true.
class ConnectionLostState final : public ChangedValueState<bool> {};

} // namespace Client::Runtime
