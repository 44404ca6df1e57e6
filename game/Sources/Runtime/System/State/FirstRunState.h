#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True for the run whose start-up found SessionsCount 0 and seeded a new profile; the start-up
// counts the session later, so this is how the rest of the run knows it is the first one.
class FirstRunState final : public ValueState<bool> {};

} // namespace Client::Runtime
