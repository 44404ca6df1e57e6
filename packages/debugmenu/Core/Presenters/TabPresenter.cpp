/*
 * Lays out a tab by matching pooled sections to its groups by index. Show first hides what the
 * previous tab left, then grows the pool if needed, fills the sections and places the free items
 * last. Tab and groups are held as plain pointers, so they must outlive their time on show.
 */
#include "packages/debugmenu/Core/Presenters/TabPresenter.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Log.h"

namespace Velostra::DebugMenu {

void TabPresenter::Awake() {
    TargetViewerWithViewers::Awake();
    if (!m_itemsViewer) Engine::Log::Error("TabViewer: invalid items viewer value");
}

void TabPresenter::HideSections() {
    if (m_itemsViewer) m_itemsViewer->Hide(true);
    for (const auto& section : Viewers())
        if (section) section->Hide(true);
}

void TabPresenter::Show(Tab* tab) {
    HideSections();
    TargetViewerWithViewers::Show(tab);
    if (!tab) return;
    std::vector<const Group*> groups;
    for (const auto& group : *tab) groups.push_back(group.get());
    // The count is negative when the pool is already large enough, and then nothing is made: 2
    // groups with 5 sections give -3.
    CreateViewers(static_cast<int>(groups.size()) - Viewers().Count());
    for (std::size_t i = 0; i < groups.size() && i < static_cast<std::size_t>(Viewers().Count()); ++i) {
        const Engine::Ref<GroupPresenter> section = Viewers()[static_cast<int>(i)];
        const Group* group = groups[i];
        if (!section || !group) continue;
        // A group with nothing to show leaves its section hidden, so section i still belongs to
        // group i.
        if (std::any_of(group->begin(), group->end(), [](const ItemPtr& item) { return item && item->ShouldShow(); }))
            section->Show(group);
    }
    if (tab->FreeItems().Count() > 0) {
        if (m_itemsViewer) {
            m_itemsViewer->Show(&tab->FreeItems());
            // Sections created above can land after this list in the parent, so it is moved back
            // to the end.
            m_itemsViewer->GetTransform().SetAsLastSibling();
        }
    } else if (groups.size() == 1) {
        for (const auto& section : Viewers())
            if (section && section->Target() == groups.front()) section->Expand();
    }
}

void TabPresenter::Hide(bool actuallyHide) {
    HideSections();
    TargetViewerWithViewers::Hide(actuallyHide);
}

void TabPresenter::RemapReferences(const Engine::CloneMap& map) {
    TargetViewerWithViewers::RemapReferences(map);
    map.Remap(m_itemsViewer);
}

} // namespace Velostra::DebugMenu
