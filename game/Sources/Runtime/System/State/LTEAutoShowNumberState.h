#pragma once

#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

namespace Client::Runtime {

// How often the lobby opened the limited-time streak popup by itself in this run.
class LTEAutoShowNumberState final : public ValueState<int> {};

} // namespace Client::Runtime
