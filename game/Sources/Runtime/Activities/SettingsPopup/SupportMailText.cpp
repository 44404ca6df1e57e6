/*
 * Fetches the support configuration when injected, then on start either writes its address into
 * the label or hides the whole line.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/SupportMailText.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

void SupportMailText::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_supportConfig, container); }

void SupportMailText::Start() {
    const bool known = m_supportConfig && !m_supportConfig->SupportEmail().empty();
    if (!known) {
        Engine::Log::Warning("The settings popup has no support mail to show");
        // Returning here leaves m_addressText with the text it already had.
        if (m_line) m_line->SetActive(false);
        return;
    }
    if (m_addressText) m_addressText->SetText(m_supportConfig->SupportEmail());
}

} // namespace Client::Runtime
