/*
 * Turns a cancellable delay and an effect's task into a bool that the awaiting coroutine tests to
 * either carry on or return without touching its component.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/StreakWaits.h"

#include <chrono>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime::StreakWaits {

Engine::Task<bool> WaitUnlessCancelled(int milliseconds, Engine::CancellationToken token, Engine::Ref<Engine::Object> owner) {
    // Taken before the suspension, so an owner that was never given does not count as destroyed;
    // one that was set here and is empty afterwards does.
    const bool watched = static_cast<bool>(owner);
    bool cancelled = false;
    try {
        co_await Engine::Delay(std::chrono::milliseconds(milliseconds), token);
    } catch (const Engine::OperationCanceledError&) {
        cancelled = true;
    }
    co_return !cancelled && (!watched || owner);
}

Engine::Task<bool> PlayUnlessCancelled(Engine::Task<> play, Engine::CancellationToken token, Engine::Ref<Engine::Object> owner) {
    const bool watched = static_cast<bool>(owner);
    co_await play;
    co_return !token.IsCancellationRequested() && (!watched || owner);
}

} // namespace Client::Runtime::StreakWaits
