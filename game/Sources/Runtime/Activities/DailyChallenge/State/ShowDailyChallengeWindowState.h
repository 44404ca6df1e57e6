#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True once a level was started from the calendar window, false again when the window starts.
class ShowDailyChallengeWindowState final : public ValueState<bool> {};

} // namespace Client::Runtime
