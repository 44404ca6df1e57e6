/*
 * Connects the input field's end-of-edit event to the runner's tree.
 */
#include "game/Sources/Runtime/System/Lifecycle/InputFieldEditEndRunner.h"

#include <string>

#include "engine/Core/Log.h"

namespace Client::Runtime {

void InputFieldEditEndRunner::Awake() {
    // Drops an earlier connection first, so one edit cannot start the tree twice.
    m_subscription.Disconnect();
    if (!m_inputField) {
        Engine::Log::Error("InputFieldEditEndRunner on '{}' has no input field.", GetGameObject().Name());
        return;
    }
    // Captures a Ref, not a bare pointer, so a runner that is gone is skipped.
    m_subscription = m_inputField->onEndEdit.Connect([self = Engine::Ref<InputFieldEditEndRunner>(this)](const std::string&) {
        if (InputFieldEditEndRunner* runner = self.Get()) runner->Execute();
    });
}

} // namespace Client::Runtime
