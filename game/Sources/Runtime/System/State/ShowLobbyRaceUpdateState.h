#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True asks the lobby to show the race's progress: the race loop counted a player step.
// Bound in the application context by the race's installer.
class ShowLobbyRaceUpdateState final : public ValueState<bool> {};

} // namespace Client::Runtime
