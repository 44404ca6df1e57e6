/*
 * Connects a settings event to a tree run. The state must be set or injected before OnEnable,
 * which otherwise returns without subscribing.
 */
#include "game/Sources/Runtime/System/Audio/AudioSettingsChangedRunner.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

// Copies field by field to leave out the subscription, which belongs to one instance; a new
// configuration field has to be added here too.
std::shared_ptr<::Engine::Component> AudioSettingsChangedRunner::Clone() const {
    auto copy = std::make_shared<AudioSettingsChangedRunner>();
    copy->m_stopOnRepeat = m_stopOnRepeat;
    copy->m_runInstruction = m_runInstruction;
    copy->m_tree = m_tree;
    copy->m_settingsState = m_settingsState;
    return copy;
}

void AudioSettingsChangedRunner::Inject(::Engine::DiContainer& container) {
    if (!m_settingsState) m_settingsState = container.Resolve<SettingsState>();
}

void AudioSettingsChangedRunner::OnEnable() {
    if (!m_settingsState) return;
    // The handler holds a Ref and tests it, so an event arriving when the runner is gone does
    // nothing.
    m_subscription = m_settingsState->AudioSettingsChanged.Connect([self = ::Engine::Ref<AudioSettingsChangedRunner>(this)] {
        if (AudioSettingsChangedRunner* runner = self.Get()) runner->Execute();
    });
}

} // namespace Client::Runtime
