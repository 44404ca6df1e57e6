#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True asks the lobby to play the wheel button's progress effect: a won level added a point.
// Not persisted; one for the application (the wheel's feature installer).
class ShowLobbyWinnersWheelUpdateState final : public ValueState<bool> {};

// True while the wheel popup is open; every write raises Changed, also an unchanged one. One
// for the application (the wheel's feature installer).
class WinnersWheelActiveState final : public ChangedValueState<bool> {};

} // namespace Client::Runtime
