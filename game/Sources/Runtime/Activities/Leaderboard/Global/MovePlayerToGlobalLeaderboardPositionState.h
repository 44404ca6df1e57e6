#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True once the global table's update moved the player's rank; the leaderboard scene's, never
// reset while the scene lives.
class MovePlayerToGlobalLeaderboardPositionState final : public ValueState<bool> {};

} // namespace Client::Runtime
