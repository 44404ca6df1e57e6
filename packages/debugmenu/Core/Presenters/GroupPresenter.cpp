#include "packages/debugmenu/Core/Presenters/GroupPresenter.h"

#include "engine/Core/Log.h"

namespace Velostra::DebugMenu {

void GroupPresenter::Awake() {
    TargetPresenter::Awake();
    if (m_toggle) {
        Engine::Ref<GroupPresenter> self(this);
        m_toggled = m_toggle->onValueChanged.Connect([self](bool on) {
            if (self) self->OnToggleChanged(on);
        });
    } else {
        Engine::Log::Error("GroupViewer: invalid toggle value");
    }
    if (!m_itemsViewer) Engine::Log::Error("GroupViewer: invalid items viewer value");
}

void GroupPresenter::Show(const Group* group) {
    TargetPresenter::Show(group);
    if (!group) return;
    if (m_nameText) m_nameText->SetText(group->Name());
    if (m_itemsViewer) m_itemsViewer->Show(group);
    Collapse();
}

void GroupPresenter::Hide(bool actuallyHide) {
    if (m_itemsViewer) m_itemsViewer->Hide(true);
    TargetPresenter::Hide(actuallyHide);
}

void GroupPresenter::Collapse() {
    if (m_toggle && !m_toggle->IsOn()) m_toggle->SetIsOn(true);
    if (m_itemsViewer) m_itemsViewer->Hide(true);
}

void GroupPresenter::Expand() {
    if (m_toggle && m_toggle->IsOn()) m_toggle->SetIsOn(false);
    if (m_itemsViewer) m_itemsViewer->Show(Target());
}

void GroupPresenter::OnToggleChanged(bool isOn) {
    if (!Target()) return;
    if (isOn)
        Collapse();
    else
        Expand();
}

void GroupPresenter::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    map.Remap(m_nameText);
    map.Remap(m_toggle);
    map.Remap(m_itemsViewer);
}

} // namespace Velostra::DebugMenu
