#pragma once

#include "game/Sources/Runtime/System/State/LevelExitSource.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// How the player last left a level for the lobby; kept across lobby visits.
class ExitToLobbySourceState final : public ValueState<LevelExitSource> {};

} // namespace Client::Runtime
