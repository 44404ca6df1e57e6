#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True asks the lobby to open the race: the game was opened from, or received, a race
// notification. Bound in the application context by the notifications installer.
class OpenRaceFromNotificationState final : public ValueState<bool> {};

} // namespace Client::Runtime
