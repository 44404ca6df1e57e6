#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The bank may hold new coins: a contribution writes true, a completed reload writes false.
// Every write raises Changed, an equal value included.
class PiggyBankChangedState final : public ChangedValueState<bool> {};

// The piggy-bank popup is open. A plain value, nothing is raised.
class PiggyBankActiveState final : public ValueState<bool> {};

} // namespace Client::Runtime
