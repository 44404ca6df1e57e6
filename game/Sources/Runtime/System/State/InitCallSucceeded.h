#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The start-up init call completed; may turn true after the start-up stopped waiting for it.
class InitCallSucceeded final : public ValueState<bool> {};

} // namespace Client::Runtime
