#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// How often the lobby opened the limited-time streak popup by itself in this run.
class LTEAutoShowNumberState final : public ValueState<int> {};

} // namespace Client::Runtime
