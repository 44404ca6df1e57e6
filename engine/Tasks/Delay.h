#pragma once

#include <chrono>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"

namespace Engine {

// A task that completes on the main thread, in the first MainThreadDispatcher::Drain at or
// after `delay` has passed on Clock::Get().Monotonic(). Cancelling `token` first ends it
// cancelled at once (on the cancelling thread); a token already cancelled gives a cancelled
// task. A delay of zero or less completes at once.
// A delay also ends cancelled when the lifetime current at its start (DelayLifetime) ends:
// the engine runtime's teardown ends the delays started under it, so no coroutine is left
// waiting on a timer that will never run.
Task<> Delay(std::chrono::milliseconds delay, CancellationToken token = CancellationToken::None());

// The lifetime of the delays started while its RuntimeLocals set is current: the engine
// runtime puts its own lifetime token here. Without a runtime (the process-wide set) the
// token is None and only the caller's token ends a delay early.
struct DelayLifetime {
    CancellationToken token;
};

} // namespace Engine
