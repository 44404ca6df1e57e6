#include "packages/effects/Wait/WaitEffect.h"

#include "engine/Scenes/GameObject.h"
#include "packages/effects/Core/EffectLog.h"
#include "packages/effects/Core/PlayTask.h"

namespace Effects {

::Engine::Task<> WaitEffect::PlayAsync() {
    if (IsPlaying()) {
        LogError(*this, "Effect is already playing!");
        return m_play;
    }
    m_task.emplace();
    m_play = Detail::PlayTaskOf(m_task->Task());
    ::Engine::Task<> play = m_play;
    m_process.emplace();
    if (GetGameObject().ActiveInHierarchy()) {
        *m_process = StartCoroutine(Process(m_milliseconds / 1000.0f));
    }
    // A routine that could not start (inactive object) or that ended inside the call leaves
    // nothing that would end the wait.
    if (m_process && !m_process->IsRunning()) Complete();
    return play;
}

::Engine::Routine WaitEffect::Process(float seconds) {
    co_await ::Engine::Wait::Seconds(seconds);
    Finish(false);
}

void WaitEffect::Complete() {
    Finish(true);
}

void WaitEffect::Finish(bool stopRoutine) {
    if (!IsPlaying()) return;
    const ::Engine::RoutineHandle process = *m_process;
    m_process.reset();
    if (stopRoutine && process.IsRunning()) StopCoroutine(process);
    std::optional<::Engine::TaskCompletionSource<bool>> task = std::move(m_task);
    m_task.reset();
    m_play = {};
    if (task) task->TrySetResult(true);
}

void WaitEffect::OnDisable() {
    // Deactivating the object ends the wait routine silently; end the play with it.
    if (!GetGameObject().ActiveInHierarchy()) Complete();
}

void WaitEffect::OnDestroy() {
    Complete();
}

} // namespace Effects
