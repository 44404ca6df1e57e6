#include "engine/Tasks/Delay.h"

#include <memory>
#include <mutex>

#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/Clock.h"

namespace Engine {

namespace {

// Owned by the timer; the cancellation callback reaches it weakly. Whichever of the two comes
// first completes the task, the other finds it completed.
struct DelayOperation {
    TaskCompletionSource<> source;
    std::mutex mutex; // guards timer and registration; never held while calling out
    MainThreadDispatcher::TimerHandle timer;
    CancellationTokenRegistration registration;
};

} // namespace

Task<> Delay(std::chrono::milliseconds delay, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (delay <= std::chrono::milliseconds::zero()) return Task<>::CompletedTask();

    auto operation = std::make_shared<DelayOperation>();
    Task<> task = operation->source.Task();
    const auto deadline = Clock::Get().Monotonic() + std::chrono::duration_cast<std::chrono::nanoseconds>(delay);
    {
        std::lock_guard lock(operation->mutex);
        operation->timer = MainThreadDispatcher::Current().ScheduleAt(deadline, [operation] {
            CancellationTokenRegistration registration;
            {
                std::lock_guard inner(operation->mutex);
                registration = std::move(operation->registration);
            }
            registration.Dispose();
            operation->source.TrySetResult();
        });
    }
    if (token.CanBeCanceled()) {
        std::weak_ptr<DelayOperation> weak = operation;
        auto registration = token.Register([weak] {
            auto alive = weak.lock();
            if (!alive) return;
            MainThreadDispatcher::TimerHandle timer;
            {
                std::lock_guard lock(alive->mutex);
                timer = alive->timer;
            }
            timer.Cancel();
            alive->source.TrySetCanceled();
        });
        std::lock_guard lock(operation->mutex);
        operation->registration = std::move(registration);
    }
    return task;
}

} // namespace Engine
