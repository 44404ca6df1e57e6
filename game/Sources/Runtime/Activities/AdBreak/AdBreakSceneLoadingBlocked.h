#pragma once

#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

namespace Client::Runtime {

// While true the ad-break dispatcher does not load its popup scene (an offer popup is open).
class AdBreakSceneLoadingBlocked final : public ValueState<bool> {};

} // namespace Client::Runtime
