#pragma once

#include <cstdint>

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

HEX_ENUM(SwipeDirection, std::uint8_t, (Up, 0), (Down, 1), (Left, 2), (Right, 3));

// The last swipe's direction (Up at creation); Changed at every write, also of the same value.
class SwipeDirectionState final : public ChangedValueState<SwipeDirection> {};

} // namespace Client::Runtime
