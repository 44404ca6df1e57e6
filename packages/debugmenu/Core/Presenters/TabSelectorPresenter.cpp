/*
 * Fills a dropdown with tab names and turns a chosen index back into a name for listeners. Show
 * stores the arguments in the base first; the filling and the later handler both read them from
 * Target().
 */
#include "packages/debugmenu/Core/Presenters/TabSelectorPresenter.h"

#include "engine/Core/Log.h"

namespace Velostra::DebugMenu {

void TabSelectorPresenter::Awake() {
    if (!m_dropdown) {
        Engine::Log::Error("TabSelectorViewer: ivalid dropdown value.");
    } else {
        Engine::Ref<TabSelectorPresenter> self(this);
        m_dropdownChanged = m_dropdown->onValueChanged.Connect([self](int index) {
            if (self) self->OnDropdownValueChangedHandler(index);
        });
    }
    TargetPresenter::Awake();
}

void TabSelectorPresenter::Show(Args args) {
    TargetPresenter::Show(std::move(args));
    if (!m_dropdown) return;
    // Old options go first so names do not pile up across calls, and the value is set last because
    // it indexes the new options.
    m_dropdown->ClearOptions();
    m_dropdown->AddOptions(Target().Tabs.value_or(std::vector<std::string>{}));
    m_dropdown->SetValue(Target().SelectedTab);
}

void TabSelectorPresenter::OnDropdownValueChangedHandler(int index) {
    if (!Target().Tabs) return;
    const std::vector<std::string>& tabs = *Target().Tabs;
    // An index outside the list becomes an empty name: with 3 tabs, 3 or -1 reaches the error
    // branch below, as does a tab whose name is empty.
    const std::string name = index >= 0 && static_cast<std::size_t>(index) < tabs.size() ? tabs[static_cast<std::size_t>(index)]
                                                                                         : std::string();
    if (!name.empty())
        m_tabSelectedEvent.Invoke(name, index);
    else
        Engine::Log::Error("TabSelectorViewer: failed find tab for index {}", index);
}

void TabSelectorPresenter::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    map.Remap(m_dropdown);
}

} // namespace Velostra::DebugMenu
