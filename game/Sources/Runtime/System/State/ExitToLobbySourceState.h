#pragma once

#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"
#include "game/Sources/Runtime/System/State/LevelExitSource.h"

namespace Client::Runtime {

// How the player last left a level for the lobby; kept across lobby visits.
class ExitToLobbySourceState final : public ValueState<LevelExitSource> {};

} // namespace Client::Runtime
