#pragma once

#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

namespace Client::Runtime {

// The start-up init call completed; may turn true after the start-up stopped waiting for it.
class InitCallSucceeded final : public ValueState<bool> {};

} // namespace Client::Runtime
