#include "engine/Tasks/Delay.h"

#include <memory>
#include <mutex>

#include "engine/Core/RuntimeLocals.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/Clock.h"

namespace Engine {

namespace {

// Owned by the timer; the cancellation callback reaches it weakly. Whichever of the two comes
// first completes the task, the other finds it completed.
struct DelayOperation {
    TaskCompletionSource<> source;
    std::mutex mutex; // guards timer and registrations; never held while calling out
    MainThreadDispatcher::TimerHandle timer;
    CancellationTokenRegistration registration; // the caller's token
    CancellationTokenRegistration lifetime;     // the current DelayLifetime
};

// Ends the operation cancelled when `token` is; the callback reaches it weakly.
CancellationTokenRegistration CancelOn(const CancellationToken& token, const std::shared_ptr<DelayOperation>& operation) {
    std::weak_ptr<DelayOperation> weak = operation;
    return token.Register([weak] {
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
}

} // namespace

Task<> Delay(std::chrono::milliseconds delay, CancellationToken token) {
    const CancellationToken lifetime = RuntimeLocals::Current().Get<DelayLifetime>()->token;
    if (token.IsCancellationRequested() || lifetime.IsCancellationRequested()) return Task<>::FromCanceled();
    if (delay <= std::chrono::milliseconds::zero()) return Task<>::CompletedTask();

    auto operation = std::make_shared<DelayOperation>();
    Task<> task = operation->source.Task();
    const auto deadline = Clock::Get().Monotonic() + std::chrono::duration_cast<std::chrono::nanoseconds>(delay);
    {
        std::lock_guard lock(operation->mutex);
        operation->timer = MainThreadDispatcher::Current().ScheduleAt(deadline, [operation] {
            CancellationTokenRegistration registration;
            CancellationTokenRegistration lifetimeRegistration;
            {
                std::lock_guard inner(operation->mutex);
                registration = std::move(operation->registration);
                lifetimeRegistration = std::move(operation->lifetime);
            }
            registration.Dispose();
            lifetimeRegistration.Dispose();
            operation->source.TrySetResult();
        });
    }
    if (token.CanBeCanceled()) {
        auto registration = CancelOn(token, operation);
        std::lock_guard lock(operation->mutex);
        operation->registration = std::move(registration);
    }
    if (lifetime.CanBeCanceled()) {
        auto registration = CancelOn(lifetime, operation);
        std::lock_guard lock(operation->mutex);
        operation->lifetime = std::move(registration);
    }
    return task;
}

} // namespace Engine
