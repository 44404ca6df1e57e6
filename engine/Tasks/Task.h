#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Detail/TaskState.h"

namespace Engine {

template <typename T = void>
class Task;

namespace Detail {

template <typename T>
class TaskPromise;

// Resumes the awaiting coroutine with the task's outcome. A completed task is read at once
// (no suspension); otherwise the coroutine is resumed on the main thread when it completes.
template <typename T>
class TaskAwaiter final : private TaskContinuation {
public:
    explicit TaskAwaiter(TaskState<T>* state) noexcept : m_state(state) {}

    bool await_ready() const noexcept { return m_state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> awaiting) noexcept {
        coroutine = awaiting;
        return m_state->AddWaiter(this);
    }
    T await_resume() {
        if (m_state->Status() != TaskStatus::RanToCompletion) m_state->ThrowNotSucceeded();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return *m_state->value;
        } else {
            return std::move(*m_state->value); // move-only results go to the first awaiter
        }
    }

private:
    TaskState<T>* m_state; // the awaited Task outlives the co_await expression
};

struct TaskAccess;

// What Task<T> and Task<void> share.
template <typename T>
class TaskBase {
public:
    static_assert(!std::is_reference_v<T>, "Task results are values.");

    // An empty handle (no task). Every query on it throws NullReferenceError.
    TaskBase() noexcept = default;

    explicit operator bool() const noexcept { return static_cast<bool>(m_state); }

    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The fault of a faulted task, null for every other state. Marks the fault observed.
    std::exception_ptr Exception() const { return State().ObserveException(); }

    // Runs `callback` once the task has completed, on the thread that completes it (at once,
    // on this thread, when it already has). Does not observe a fault. Exceptions are logged.
    void OnCompleted(std::function<void()> callback) const {
        auto fn = std::move(callback);
        State().AddCallback([fn = std::move(fn)](TaskStateBase&) { fn(); });
    }

    // Drops this handle (nothing on an empty one). A fault nobody has observed by the time the
    // task completes is logged then.
    void Forget() {
        if (!m_state) return;
        m_state->LogFaultWhenCompleted();
        m_state.reset();
    }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(&State()); }

    friend bool operator==(const TaskBase& a, const TaskBase& b) noexcept {
        return a.m_state.get() == b.m_state.get();
    }

protected:
    explicit TaskBase(StateRef<TaskState<T>> state) noexcept : m_state(std::move(state)) {}

    TaskState<T>& State() const {
        if (!m_state) throw NullReferenceError("The task handle is empty.");
        return *m_state.get();
    }

    static StateRef<TaskState<T>> FaultedState(std::exception_ptr error) {
        if (!error) throw ArgumentNullError("error is null.");
        auto state = StateRef<TaskState<T>>::Adopt(TaskState<T>::Create());
        TrySetFault(*state.get(), std::move(error));
        return state;
    }
    static StateRef<TaskState<T>> CanceledState() {
        auto state = StateRef<TaskState<T>>::Adopt(TaskState<T>::Create());
        TrySetCanceled(*state.get());
        return state;
    }

    StateRef<TaskState<T>> m_state;

    friend struct TaskAccess;
};

struct TaskAccess {
    template <typename T>
    static Task<T> FromState(StateRef<TaskState<T>> state) noexcept { return Task<T>(std::move(state)); }
    template <typename T>
    static TaskState<T>& State(const TaskBase<T>& task) { return task.State(); }
};

} // namespace Detail

// A shared handle to an asynchronous operation that completes once: with a value, with an
// exception (faulted) or cancelled. A coroutine returning Task starts at once and runs to its
// first suspension inside the call. A coroutine that ends by OperationCanceledError (or
// TaskCanceledError) ends cancelled; any other exception faults it.
// - co_await on a completed task continues inline. Otherwise the awaiting coroutine resumes
//   on the main thread: inline (on a flat stack) when the task completes on the main thread,
//   else through MainThreadDispatcher::Current().
// - Result() and co_await rethrow a fault and throw TaskCanceledError for a cancelled task.
// - A fault that nobody observed (Exception(), Result(), co_await) is logged when the last
//   reference to the task goes away.
// Handles are cheap to copy; every copy refers to the same operation.
template <typename T>
class [[nodiscard]] Task final : public Detail::TaskBase<T> {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() noexcept = default;

    static Task FromResult(T value) {
        auto state = Detail::StateRef<Detail::TaskState<T>>::Adopt(Detail::TaskState<T>::Create());
        state->TrySetValue(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) { return Task(Task::FaultedState(std::move(error))); }
    static Task FromCanceled() { return Task(Task::CanceledState()); }

    // The value; throws the fault, TaskCanceledError, or InvalidOperationError while running.
    const T& Result() const {
        auto& state = this->State();
        if (state.Status() != TaskStatus::RanToCompletion) state.ThrowNotSucceeded();
        return *state.value;
    }

private:
    explicit Task(Detail::StateRef<Detail::TaskState<T>> state) noexcept : Detail::TaskBase<T>(std::move(state)) {}
    friend struct Detail::TaskAccess;
    friend class Detail::TaskPromise<T>;
};

template <>
class [[nodiscard]] Task<void> final : public Detail::TaskBase<void> {
public:
    using promise_type = Detail::TaskPromise<void>;
    using ValueType = void;

    Task() noexcept = default;

    // A completed task; shared, allocates nothing.
    static Task CompletedTask();
    static Task FromException(std::exception_ptr error) { return Task(FaultedState(std::move(error))); }
    static Task FromCanceled() { return Task(CanceledState()); }

    // Returns when the task ran to completion; throws the fault, TaskCanceledError, or
    // InvalidOperationError while running.
    void Result() const {
        auto& state = State();
        if (state.Status() != TaskStatus::RanToCompletion) state.ThrowNotSucceeded();
    }

private:
    explicit Task(Detail::StateRef<Detail::TaskState<void>> state) noexcept : TaskBase(std::move(state)) {}
    friend struct Detail::TaskAccess;
    friend class Detail::TaskPromise<void>;
};

namespace Detail {

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        m_error = std::current_exception();
        m_outcome = IsCancellation(m_error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }

protected:
    TaskStatus m_outcome = TaskStatus::RanToCompletion;
    std::exception_ptr m_error;
};

template <typename T>
class TaskPromiseStorage : public TaskPromiseBase {
public:
    template <typename U = T>
    void return_value(U&& value) {
        m_state->value.emplace(std::forward<U>(value));
    }

protected:
    TaskState<T>* m_state = TaskState<T>::Create();
};

template <>
class TaskPromiseStorage<void> : public TaskPromiseBase {
public:
    void return_void() noexcept {}

protected:
    TaskState<void>* m_state = TaskState<void>::Create();
};

template <typename T>
class TaskPromise final : public TaskPromiseStorage<T> {
public:
    TaskPromise() = default;
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;
    ~TaskPromise() {
        if (this->m_state) this->m_state->Release(); // only when a frame dies before its end
    }

    Task<T> get_return_object() noexcept { return Task<T>(StateRef<TaskState<T>>::Share(this->m_state)); }

    // The frame is freed first, then the outcome is published, so whoever resumes on the
    // result sees the coroutine's locals and parameters already destroyed.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept {
            TaskPromise& promise = frame.promise();
            TaskState<T>* state = std::exchange(promise.m_state, nullptr);
            const TaskStatus outcome = promise.m_outcome;
            std::exception_ptr error = std::move(promise.m_error);
            frame.destroy();
            state->TryClaim();
            state->Publish(outcome, std::move(error));
            state->Release();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

} // namespace Detail
} // namespace Engine
