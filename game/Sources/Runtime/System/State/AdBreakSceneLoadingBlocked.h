#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// While true the ad-break dispatcher does not load its popup scene. One for the run.
class AdBreakSceneLoadingBlocked final : public ValueState<bool> {};

} // namespace Client::Runtime
