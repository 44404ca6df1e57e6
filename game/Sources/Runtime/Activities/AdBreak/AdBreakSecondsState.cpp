/*
 * Measures an absence by noting the time of leaving and subtracting it from the time the focus
 * returns.
 */
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakSecondsState.h"

#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

void AdBreakSecondsState::Awake() {
    m_pausedAt = Engine::DateTime::UtcNow();
    m_value = 0;
    m_focusListener = AppLifecycleHelper::MakeListener([self = Engine::Ref<AdBreakSecondsState>(this)](bool hasFocus) {
        if (AdBreakSecondsState* state = self.Get()) state->OnFocus(hasFocus);
    });
    AppLifecycleHelper::SubscribeOnFocusChanged(m_focusListener, 0);
}

void AdBreakSecondsState::OnDestroy() {
    if (m_focusListener) AppLifecycleHelper::UnsubscribeOnFocusChanged(m_focusListener);
    m_focusListener.reset();
}

void AdBreakSecondsState::OnApplicationPause(bool paused) {
    // A repeated pause notification does not move the noted time.
    if (paused && !m_paused) {
        m_pausedAt = Engine::DateTime::UtcNow();
        m_away = true;
    }
    m_paused = paused;
}

void AdBreakSecondsState::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        // A time noted by the pause is kept: paused at 10:00:00, unfocused at 10:00:01 and back at
        // 10:05:00 gives 300 seconds, not 299.
        if (!m_away) m_pausedAt = Engine::DateTime::UtcNow();
        m_away = true;
        return;
    }
    // Gaining focus without having left, as may happen at launch, raises nothing.
    if (!m_away) return;
    m_away = false;
    m_value = (Engine::DateTime::UtcNow() - m_pausedAt).TotalSeconds();
    Changed.Invoke();
}

} // namespace Client::Runtime
