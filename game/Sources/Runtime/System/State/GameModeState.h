#pragma once

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The mode of the level being played.
HEX_ENUM(GameMode, int, (Journey, 0), (DailyChallenge, 1));

// The game mode chosen before the game field loads; one for the whole run, no change event.
class GameModeState final : public ValueState<GameMode> {
public:
    GameModeState() : ValueState<GameMode>(GameMode::Journey) {}
};

} // namespace Client::Runtime
