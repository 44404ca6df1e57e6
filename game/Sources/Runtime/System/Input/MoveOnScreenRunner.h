#pragma once

#include "game/Sources/Runtime/System/Input/ScreenTouchRunner.h"

namespace Client::Runtime {

// Runs its tree on a frame where the first touch moved.
class MoveOnScreenRunner final : public Detail::ScreenTouchRunner<Engine::TouchPhase::Moved, MoveOnScreenRunner> {};

} // namespace Client::Runtime
