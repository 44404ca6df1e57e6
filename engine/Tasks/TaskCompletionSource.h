#pragma once

#include <exception>
#include <utility>

#include "engine/Tasks/Task.h"

namespace Engine {

namespace Detail {

template <typename T>
class TaskCompletionSourceBase {
public:
    TaskCompletionSourceBase() : m_state(StateRef<TaskState<T>>::Adopt(TaskState<T>::Create())) {}

    // The task this source completes; every call returns a handle to the same task.
    Engine::Task<T> Task() const { return TaskAccess::FromState(m_state); }

    // Faults the task; false (and no change) when it has already completed. A null error
    // throws ArgumentNullError.
    bool TrySetException(std::exception_ptr error) const { return TrySetFault(*m_state.get(), std::move(error)); }
    bool TrySetCanceled() const noexcept { return Detail::TrySetCanceled(*m_state.get()); }
    void SetException(std::exception_ptr error) const { TrySetException(std::move(error)); }
    void SetCanceled() const noexcept { TrySetCanceled(); }

protected:
    StateRef<TaskState<T>> m_state;
};

} // namespace Detail

// The producer side of a Task. Copies share one task; any copy may complete it, from any
// thread. A task completes once: the first completion wins, later Try… calls return false
// and later Set… calls are ignored (they do not throw).
// A source dropped without completing leaves its task running for ever: complete or cancel it.
template <typename T = void>
class TaskCompletionSource final : public Detail::TaskCompletionSourceBase<T> {
public:
    bool TrySetResult(T value) const { return this->m_state->TrySetValue(std::move(value)); }
    void SetResult(T value) const { TrySetResult(std::move(value)); }
};

template <>
class TaskCompletionSource<void> final : public Detail::TaskCompletionSourceBase<void> {
public:
    bool TrySetResult() const noexcept { return m_state->TrySetValue(); }
    void SetResult() const noexcept { TrySetResult(); }
};

} // namespace Engine
