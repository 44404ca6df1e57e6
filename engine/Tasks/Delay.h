#pragma once

#include <chrono>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"

namespace Engine {

// A task that completes on the main thread, in the first MainThreadDispatcher::Drain at or
// after `delay` has passed on Clock::Get().Monotonic(). Cancelling `token` first ends it
// cancelled at once (on the cancelling thread); a token already cancelled gives a cancelled
// task. A delay of zero or less completes at once.
Task<> Delay(std::chrono::milliseconds delay, CancellationToken token = CancellationToken::None());

} // namespace Engine
