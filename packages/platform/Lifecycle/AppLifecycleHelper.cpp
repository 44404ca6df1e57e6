/*
 * Turns the engine's pause, focus and frame notifications into events, and bridges coroutines to
 * awaitable tasks. Two optional timestamps feed the elapsed-time queries, where an unset one
 * counts as 0 seconds.
 */
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"

#include "engine/App/Runtime.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar {
namespace {

float SecondsSince(const std::optional<Engine::DateTime>& start) {
    if (!start) return 0.0f;
    return static_cast<float>((Engine::DateTime::UtcNow() - *start).TotalSeconds());
}

Engine::Routine YieldOnce(Engine::Wait wait, Engine::TaskCompletionSource<bool> completion) {
    co_await wait;
    completion.SetResult(true);
}

} // namespace

float AppLifecycleHelper::TimeFromLastPause() const { return SecondsSince(m_pauseDateTime); }

float AppLifecycleHelper::TimeFromLastUnfocus() const { return SecondsSince(m_unfocusDateTime); }

Engine::Task<bool> AppLifecycleHelper::AsyncYieldInstruction(Engine::Wait wait) {
    Engine::TaskCompletionSource<bool> completion;
    // Taken before the completion source is moved into the coroutine, because the local one must
    // not be used after that move.
    Engine::Task<bool> task = completion.Task();
    StartCoroutine(YieldOnce(wait, std::move(completion)));
    return task;
}

void AppLifecycleHelper::Update() {
    if (m_updateEvent.ListenerCount() > 0) m_updateEvent.Invoke(Engine::Runtime::Current().Time().DeltaTime());
}

void AppLifecycleHelper::OnApplicationPause(bool pause) {
    // Read before the branches change the timestamp: a pause of 5 seconds gives 5 here on resume,
    // but would give 0 after the reset.
    const float seconds = TimeFromLastPause();
    if (pause) {
        m_pauseDateTime = Engine::DateTime::UtcNow();
    } else {
        m_pauseDateTime.reset();
        m_totalPauseTime += seconds;
    }
    m_pauseEvent.Invoke(pause, seconds);
}

void AppLifecycleHelper::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) m_unfocusDateTime = Engine::DateTime::UtcNow();
    m_focusEvent.Invoke(hasFocus);
}

} // namespace SolVendar
