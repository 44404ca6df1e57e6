#pragma once

#include "game/Sources/Runtime/System/Input/ScreenTouchRunner.h"

namespace Client::Runtime {

// Runs its tree on a frame where the first touch began.
class TapOnScreenRunner final : public Detail::ScreenTouchRunner<Engine::TouchPhase::Began, TapOnScreenRunner> {};

} // namespace Client::Runtime
