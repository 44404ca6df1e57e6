#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// How the "AdLoading" popup was last closed: true by its retry button, false by its close
// button. One for the run, shared by the rewarded-video flow and the popup's trees.
class RetryAdLoadingState final : public ValueState<bool> {};

} // namespace Client::Runtime
