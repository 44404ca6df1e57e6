#include "packages/debugmenu/Core/Presenters/MethodPresenterModifier.h"

#include "engine/Core/Log.h"

namespace Velostra::DebugMenu {

void MethodPresenterModifier::Awake() {
    if (!m_scroll) Engine::Log::Error("DebugMethodViewer: invalid scroll value.");
    m_fullHeight = Height();
}

void MethodPresenterModifier::Modify(int parametersCount) {
    if (m_scroll) m_scroll->GetGameObject().SetActive(parametersCount > 0);
    SetHeight(parametersCount < 1 ? m_emptyHeight : m_fullHeight);
}

} // namespace Velostra::DebugMenu
