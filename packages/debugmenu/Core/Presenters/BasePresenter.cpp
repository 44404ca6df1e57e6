/*
 * Keeps visibility separate from the hide notifications, and remembers a showing made before Awake
 * so that waking does not undo it.
 */
#include "packages/debugmenu/Core/Presenters/BasePresenter.h"

namespace Velostra::DebugMenu {

void BasePresenter::Hide(bool actuallyHide) {
    if (actuallyHide) ShowContent(false);
    m_hideEvent.Invoke();
    m_onHide.Invoke();
}

void BasePresenter::Awake() {
    m_woken = true;
    if (m_hideOnAwake && !m_shownBeforeWaking) Hide(true);
}

void BasePresenter::ShowContent(bool show) {
    if (!m_woken) m_shownBeforeWaking = show;
    if (m_content)
        m_content->SetActive(show);
    else
        GetGameObject().SetActive(show);
}

void Presenter::Show() {
    ShowContent(true);
    m_isShown = true;
    m_onShow.Invoke();
}

void Presenter::Hide(bool actuallyHide) {
    // Cleared before the base raises its events, so a listener already reads IsShown as false.
    m_isShown = false;
    BasePresenter::Hide(actuallyHide);
}

} // namespace Velostra::DebugMenu
