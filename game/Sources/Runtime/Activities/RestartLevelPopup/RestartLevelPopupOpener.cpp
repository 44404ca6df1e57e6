/*
 * Starts the popup's show tree on the given run instruction; if either reference is unset, it logs
 * an error and runs nothing.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupOpener.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void RestartLevelPopupOpener::ShowRestartLevelPopup() {
    if (!m_show || !m_instruction) {
        Engine::Log::Error("The restart-level popup is not in the scene; nothing offers the restart.");
        return;
    }
    m_instruction->Run(m_show->Execute());
}

} // namespace Client::Runtime
