/*
 * Completes tasks and wakes what waits on them. A completer first wins TryClaim, then Publish
 * stores the result and closes the lock-free waiter list, and RunWaiters goes through it.
 * Callbacks run directly on the completing thread, while coroutines resume on the main thread,
 * posted there if necessary. ResumeFlat sends resumptions through a queue per thread, so a chain
 * of completions does not deepen the stack.
 */
#include "engine/Tasks/Detail/TaskState.h"

#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/MainThreadDispatcher.h"

namespace Engine::Detail {

namespace {

// Marks a waiter list as closed: the task has completed.
TaskContinuation g_completedMark;
TaskContinuation* Completed() noexcept { return &g_completedMark; }

// Set once the thread's trampoline is destroyed (a trivially destructible flag stays readable
// after it): continuations that run in the exit handlers then resume directly.
thread_local bool t_trampolineGone = false;

// While active is set, ResumeFlat only queues. If B is resumed and its completion wakes C, C waits
// in queue until B suspends or ends, and the drain loop then resumes it from the outer frame. The
// loop reads the size again each time, so entries added during the drain run too.
struct Trampoline {
    bool active = false;
    std::vector<std::coroutine_handle<>> queue;
    std::size_t head = 0;
    ~Trampoline() { t_trampolineGone = true; }
};
thread_local Trampoline t_trampoline;

void ResumeLogged(std::coroutine_handle<> coroutine) noexcept {
    try {
        coroutine.resume();
    } catch (...) { // only foreign coroutine types let exceptions out of resume
        Log::Exception(std::current_exception(), "Task continuation");
    }
}

// A heap node that frees itself: Run deletes it whether or not the function was called. A null
// completed means the task was destroyed unfinished, so the function is dropped without a call.
struct CallbackNode final : TaskContinuation {
    explicit CallbackNode(std::function<void(TaskStateBase&)> fn) : function(std::move(fn)) {
        callback = &Run;
    }
    static void Run(TaskContinuation* self, TaskStateBase* completed) noexcept {
        auto* node = static_cast<CallbackNode*>(self);
        if (completed) {
            try {
                node->function(*completed);
            } catch (...) {
                Log::Exception(std::current_exception(), "Task continuation");
            }
        }
        delete node;
    }
    std::function<void(TaskStateBase&)> function;
};

constexpr const char* kUnobserved = "Unobserved task exception";

// Runs what is queued, then marks the trampoline idle.
void DrainTrampoline(Trampoline& trampoline) noexcept {
    while (trampoline.head < trampoline.queue.size()) ResumeLogged(trampoline.queue[trampoline.head++]);
    trampoline.queue.clear();
    trampoline.head = 0;
    trampoline.active = false;
}

} // namespace

void ResumeFlat(std::coroutine_handle<> coroutine) noexcept {
    if (t_trampolineGone) {
        ResumeLogged(coroutine);
        return;
    }
    Trampoline& trampoline = t_trampoline;
    if (trampoline.active) {
        trampoline.queue.push_back(coroutine);
        return;
    }
    trampoline.active = true;
    ResumeLogged(coroutine);
    DrainTrampoline(trampoline);
}

// Holds back the resumptions made through ResumeFlat on this thread until the batch ends. Only the
// outermost batch owns the drain; one opened while the trampoline is active does nothing.
ScopedResumeBatch::ScopedResumeBatch() noexcept : m_owner(!t_trampolineGone && !t_trampoline.active) {
    if (m_owner) t_trampoline.active = true;
}

ScopedResumeBatch::~ScopedResumeBatch() {
    if (m_owner) DrainTrampoline(t_trampoline);
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Leaves by an exception on every path, even for a task that succeeded, so call it only once
// success is ruled out. A fault is marked observed before it is rethrown.
void TaskStateBase::ThrowNotSucceeded() {
    switch (Status()) {
    case TaskStatus::Faulted:
        m_observed.store(true, std::memory_order_relaxed);
        std::rethrow_exception(m_error);
    case TaskStatus::Canceled:
        throw TaskCanceledError();
    case TaskStatus::Running:
        throw InvalidOperationError("The task has not completed yet.");
    case TaskStatus::RanToCompletion:
        break;
    }
    throw InvalidOperationError("The task ran to completion.");
}

// Requires a won TryClaim, so it runs once per task. The order matters: m_error is written before
// the release store, so a thread that acquires the status sees the error too, and the list closes
// last, so a waiter turned away by AddWaiter finds the status already set.
void TaskStateBase::Publish(TaskStatus status, std::exception_ptr error) noexcept {
    AddRef(); // a waiter may drop the last outside reference while we run
    m_error = std::move(error);
    m_status.store(status, std::memory_order_release);
    TaskContinuation* list = m_waiters.exchange(Completed(), std::memory_order_acq_rel);
    RunWaiters(list);
    Release();
}

// False means the task has completed and the waiter was not queued, so the caller must go on by
// itself. A failed exchange reloads head, and the loop checks again for the closing mark.
bool TaskStateBase::AddWaiter(TaskContinuation* waiter) noexcept {
    TaskContinuation* head = m_waiters.load(std::memory_order_acquire);
    do {
        if (head == Completed()) return false;
        waiter->next = head;
    } while (!m_waiters.compare_exchange_weak(head, waiter, std::memory_order_acq_rel, std::memory_order_acquire));
    return true;
}

void TaskStateBase::RunWaiters(TaskContinuation* list) noexcept {
    // The list is newest first; waiters run in the order they registered.
    TaskContinuation* ordered = nullptr;
    // Reverses the links in place: C, B, A becomes A, B, C.
    while (list) {
        TaskContinuation* next = list->next;
        list->next = ordered;
        ordered = list;
        list = next;
    }
    MainThreadDispatcher* dispatcher = nullptr;
    bool onMainThread = false;
    while (ordered) {
        TaskContinuation* node = ordered;
        ordered = node->next; // the node may be gone once it has run
        if (node->callback) {
            node->callback(node, this);
            continue;
        }
        if (!dispatcher) {
            dispatcher = &MainThreadDispatcher::Current();
            onMainThread = dispatcher->IsMainThread();
        }
        if (onMainThread) {
            ResumeFlat(node->coroutine);
        } else {
            dispatcher->Post([coroutine = node->coroutine] { ResumeFlat(coroutine); });
        }
    }
}

void TaskStateBase::AddCallback(std::function<void(TaskStateBase&)> callback) {
    if (!callback) throw ArgumentNullError("callback is null.");
    auto* node = new CallbackNode(std::move(callback));
    // AddWaiter can still refuse after IsCompleted returned false, if the task completes in
    // between. Either way the callback then runs here, before AddCallback returns.
    if (IsCompleted() || !AddWaiter(node)) CallbackNode::Run(node, this);
}

void TaskStateBase::LogFaultWhenCompleted() {
    AddCallback([](TaskStateBase& state) {
        if (state.TakeUnobservedFault()) Log::Exception(state.Error(), kUnobserved);
    });
}

void TaskStateBase::Destroy() noexcept {
    if (TakeUnobservedFault()) Log::Exception(m_error, kUnobserved);
    // A task that never completed may still hold callback nodes; coroutine waiters cannot be
    // here, since an awaiting frame keeps the task alive.
    TaskContinuation* list = m_waiters.load(std::memory_order_acquire);
    if (list != Completed()) {
        while (list) {
            // Read first, because the call below deletes the node.
            TaskContinuation* next = list->next;
            if (list->callback) list->callback(list, nullptr);
            list = next;
        }
    }
    delete this;
}

// A null error throws before the claim, so the task can still be completed afterwards. False means
// another completer came first, and its result stands.
bool TrySetFault(TaskStateBase& state, std::exception_ptr error) {
    if (!error) throw ArgumentNullError("error is null.");
    if (!state.TryClaim()) return false;
    state.Publish(TaskStatus::Faulted, std::move(error));
    return true;
}

bool TrySetCanceled(TaskStateBase& state) noexcept {
    if (!state.TryClaim()) return false;
    state.Publish(TaskStatus::Canceled, nullptr);
    return true;
}

} // namespace Engine::Detail
