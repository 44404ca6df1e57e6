#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Engine {

enum class TaskStatus : std::uint8_t { Running, RanToCompletion, Faulted, Canceled };

namespace Detail {

class TaskStateBase;

// One waiter on a task. A coroutine waiter lives in the awaiting frame and is resumed on the
// main thread; a callback waiter is heap-allocated and runs on the completing thread. The
// callback is called with null when the task dies uncompleted, to free the node.
struct TaskContinuation {
    TaskContinuation* next = nullptr;
    std::coroutine_handle<> coroutine;
    void (*callback)(TaskContinuation* self, TaskStateBase* completed) noexcept = nullptr;
};

// Resumes `coroutine` on this thread without nesting: a resumption requested while another
// one runs on the same thread is queued and runs as soon as the running one suspends or ends.
// This keeps long chains of completions on a flat stack in every build type.
void ResumeFlat(std::coroutine_handle<> coroutine) noexcept;

// Holds back the resumptions this thread requests while it lives; they run, in order, when it
// ends. For an operation that completes several tasks and must finish before the code awaiting
// them goes on (inside a running resumption they queue anyway, and the scope changes nothing).
class ScopedResumeBatch final {
public:
    ScopedResumeBatch() noexcept;
    ~ScopedResumeBatch();
    ScopedResumeBatch(const ScopedResumeBatch&) = delete;
    ScopedResumeBatch& operator=(const ScopedResumeBatch&) = delete;

private:
    bool m_owner;
};

// True for OperationCanceledError and TaskCanceledError.
bool IsCancellation(const std::exception_ptr& error) noexcept;

// The shared state behind Task handles, sources and coroutine promises. Reference counted;
// the outcome is written once (claim, store, publish) and is visible to every thread that
// reads Status() as completed.
class TaskStateBase {
public:
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() noexcept { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept {
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
    }

    TaskStatus Status() const noexcept { return m_status.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Running; }

    // The fault of a faulted task (null otherwise); reading it marks the fault observed.
    std::exception_ptr ObserveException() noexcept {
        if (Status() != TaskStatus::Faulted) return nullptr;
        m_observed.store(true, std::memory_order_relaxed);
        return m_error;
    }
    // Marks the fault observed; true when nobody had observed it before.
    bool TakeUnobservedFault() noexcept {
        return Status() == TaskStatus::Faulted && !m_observed.exchange(true, std::memory_order_relaxed);
    }
    const std::exception_ptr& Error() const noexcept { return m_error; }

    // Throws unless the task ran to completion: its fault (marking it observed), a
    // TaskCanceledError, or InvalidOperationError while it still runs.
    [[noreturn]] void ThrowNotSucceeded();

    // The right to complete: exactly one caller gets true, and must then Publish.
    bool TryClaim() noexcept { return !m_claimed.exchange(true, std::memory_order_acq_rel); }
    // Makes the outcome (and a value stored before) visible and runs the waiters.
    void Publish(TaskStatus status, std::exception_ptr error) noexcept;

    // Registers a waiter; false when the task has already completed (the waiter is not kept).
    bool AddWaiter(TaskContinuation* waiter) noexcept;
    // Runs `callback` on the completing thread, or at once on this thread when already complete.
    void AddCallback(std::function<void(TaskStateBase&)> callback);
    // Logs the fault once it happens unless somebody has observed it by then.
    void LogFaultWhenCompleted();

protected:
    TaskStateBase() noexcept = default;
    virtual ~TaskStateBase() = default;

private:
    void Destroy() noexcept;
    void RunWaiters(TaskContinuation* list) noexcept;

    std::atomic<std::uint32_t> m_refs{1};
    std::atomic<TaskStatus> m_status{TaskStatus::Running};
    std::atomic<bool> m_claimed{false};
    std::atomic<bool> m_observed{false};
    std::exception_ptr m_error;
    std::atomic<TaskContinuation*> m_waiters{nullptr};
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    static TaskState* Create() { return new TaskState(); }
    std::optional<T> value; // written before Publish, read after Status() says completed

    // Completes with a value unless already completed; a throwing copy faults the task.
    template <typename... A>
    bool TrySetValue(A&&... args) noexcept {
        if (!TryClaim()) return false;
        try {
            value.emplace(std::forward<A>(args)...);
        } catch (...) {
            Publish(TaskStatus::Faulted, std::current_exception());
            return true;
        }
        Publish(TaskStatus::RanToCompletion, nullptr);
        return true;
    }

private:
    TaskState() = default;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    static TaskState* Create() { return new TaskState(); }
    bool TrySetValue() noexcept {
        if (!TryClaim()) return false;
        Publish(TaskStatus::RanToCompletion, nullptr);
        return true;
    }

private:
    TaskState() = default;
};

bool TrySetFault(TaskStateBase& state, std::exception_ptr error);
bool TrySetCanceled(TaskStateBase& state) noexcept;

// An owning pointer to a task state.
template <typename S>
class StateRef {
public:
    StateRef() noexcept = default;
    static StateRef Adopt(S* state) noexcept { StateRef r; r.m_p = state; return r; }
    static StateRef Share(S* state) noexcept {
        if (state) state->AddRef();
        return Adopt(state);
    }
    StateRef(const StateRef& other) noexcept : m_p(other.m_p) { if (m_p) m_p->AddRef(); }
    StateRef(StateRef&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    StateRef& operator=(StateRef other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~StateRef() { if (m_p) m_p->Release(); }

    S* get() const noexcept { return m_p; }
    S* operator->() const noexcept { return m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }
    void reset() noexcept { StateRef().swap(*this); }
    void swap(StateRef& other) noexcept { std::swap(m_p, other.m_p); }

private:
    S* m_p = nullptr;
};

} // namespace Detail
} // namespace Engine
