#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"

#include <vector>

namespace Velostra::DebugMenu {

void MainDebugMenuViewer::Awake() {
    if (m_tabSelectorViewer) {
        Engine::Ref<MainDebugMenuViewer> self(this);
        m_tabSelected = m_tabSelectorViewer->TabSelectedEvent().Connect([self](const std::string& name, int index) {
            if (self) self->OnTabSelectedEventHandler(name, index);
        });
    }
    BaseDebugMenuPresenter::Awake();
}

void MainDebugMenuViewer::OnDestroy() { m_tabSelected.Disconnect(); }

void MainDebugMenuViewer::Show(MainDebugMenu* menu) {
    m_changed.Disconnect();
    BaseDebugMenuPresenter::Show(menu);
    if (!Target()) return;
    Engine::Ref<MainDebugMenuViewer> self(this);
    m_changed = Target()->Changed().Connect([self] {
        if (self) self->OnChanged();
    });
    OnChanged();
}

void MainDebugMenuViewer::OnChanged() {
    MainDebugMenu* menu = Target();
    if (!menu) return;
    std::vector<std::string> names;
    for (const auto& tab : menu->Tabs()) names.push_back(tab->Name());
    const int selected = menu->SelectedTab();
    if (m_tabSelectorViewer) m_tabSelectorViewer->Show(TabSelectorPresenter::Args(names, selected));
    if (!names.empty() && selected >= 0 && static_cast<std::size_t>(selected) < names.size())
        OnTabSelectedEventHandler(names[static_cast<std::size_t>(selected)], selected);
}

void MainDebugMenuViewer::OnTabSelectedEventHandler(const std::string& tabName, int index) {
    if (!Target() || !m_tabViewer) return;
    Target()->SetSelectedTab(index);
    m_tabViewer->Show(&Target()->Tabs()[tabName]);
}

void MainDebugMenuViewer::Hide(bool actuallyHide) {
    if (m_tabSelectorViewer) m_tabSelectorViewer->Hide(true);
    m_changed.Disconnect();
    BaseDebugMenuPresenter::Hide(actuallyHide);
}

void MainDebugMenuViewer::RemapReferences(const Engine::CloneMap& map) {
    BaseDebugMenuPresenter::RemapReferences(map);
    map.Remap(m_tabSelectorViewer);
    map.Remap(m_tabViewer);
}

} // namespace Velostra::DebugMenu
