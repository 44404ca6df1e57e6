/*
 * Connects co_await to the scheduler. Routines awaited inline share one record and hand control
 * directly to each other, while waits and handles register the suspended frame with the scheduler
 * that the record names.
 */
#include "engine/Routines/Routine.h"

#include "engine/Routines/RoutineScheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) const noexcept {
    // A nested routine passes control straight back to its awaiting parent. The outermost one has
    // no continuation, and the no-op coroutine returns control to the scheduler's resume call.
    if (std::coroutine_handle<> continuation = handle.promise().continuation) return continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::InlineAwaiter::await_suspend(Handle parent) const {
    // Sharing the record lets a wait deep inside the child suspend the whole chain, with the
    // child's frame as the resume point.
    child.promise().record = parent.promise().record;
    child.promise().continuation = parent;
    return child;
}

void Routine::InlineAwaiter::await_resume() const {
    // An empty child skips the suspension but still gets here, hence the null test.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void Wait::Awaiter::await_suspend(Routine::Handle handle) const {
    Detail::RoutineRecord* record = handle.promise().record;
    // The handle is the frame that awaits, which may be a nested one rather than the record's
    // root.
    record->scheduler->Suspend(*record, Wait(kind, seconds), handle);
}

bool RoutineHandle::IsRunning() const noexcept {
    auto record = m_record.lock();
    return record && !record->ended;
}

// An ended target has already dealt with its waiters, so joining them now would leave this routine
// suspended.
bool RoutineHandle::Awaiter::await_ready() const noexcept { return !target || target->ended; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle handle) const {
    Detail::RoutineRecord* record = handle.promise().record;
    record->scheduler->SuspendOn(*record, target, handle);
}

} // namespace Engine
