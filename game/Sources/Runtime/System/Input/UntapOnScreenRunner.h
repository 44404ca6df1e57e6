#pragma once

#include "game/Sources/Runtime/System/Input/ScreenTouchRunner.h"

namespace Client::Runtime {

// Runs its tree on a frame where the first touch ended.
class UntapOnScreenRunner final : public Detail::ScreenTouchRunner<Engine::TouchPhase::Ended, UntapOnScreenRunner> {};

} // namespace Client::Runtime
