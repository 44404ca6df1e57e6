/*
 * Sorts a group's items into values and methods and shows each kind through its own row pool. Show
 * hides the old rows, binds the group, hands the refreshable items to the refresher, asks the
 * pools for more rows and only then fills them. Hide clears the rows and ends the refresher before
 * the base hides.
 */
#include "packages/debugmenu/Core/Presenters/DebugItemsPresenter.h"

#include <vector>

#include "engine/Core/Log.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Presenters/PoolShortage.h"

namespace Velostra::DebugMenu {

void DebugItemsPresenter::Awake() {
    TargetPresenter::Awake();
    if (!m_refresher) Engine::Log::Error("GroupViewer: invalid refresher value");
}

void DebugItemsPresenter::Show(const Group* items) {
    m_valueViewers.HideAll();
    m_methodViewers.HideAll();
    TargetPresenter::Show(items);
    if (!items) return;
    std::vector<std::shared_ptr<IDebugValue>> values;
    std::vector<std::shared_ptr<IDebugMethod>> methods;
    std::vector<std::shared_ptr<IRefreshable>> refreshables;
    for (const ItemPtr& item : *items) {
        // The value test comes first, so an item that is both gets just a value row, and one that
        // is neither gets no row.
        if (auto value = std::dynamic_pointer_cast<IDebugValue>(item))
            values.push_back(std::move(value));
        else if (auto method = std::dynamic_pointer_cast<IDebugMethod>(item))
            methods.push_back(std::move(method));
        // A separate test, so being refreshed does not depend on which row the item got.
        if (auto refreshable = std::dynamic_pointer_cast<IRefreshable>(item)) refreshables.push_back(std::move(refreshable));
    }
    if (m_refresher) m_refresher->Begin(refreshables);
    // Asks only for the shortfall: 5 values against 3 pooled rows request 2 more.
    m_valueViewers.Create(static_cast<int>(values.size()) - m_valueViewers.Count());
    m_methodViewers.Create(static_cast<int>(methods.size()) - m_methodViewers.Count());
    ReportPoolShortage("DebugItemsPresenter", "value row", m_valueViewers, values.size());
    ReportPoolShortage("DebugItemsPresenter", "action row", m_methodViewers, methods.size());
    ShowPooled(m_valueViewers, values);
    ShowPooled(m_methodViewers, methods);
}

void DebugItemsPresenter::Hide(bool actuallyHide) {
    m_valueViewers.HideAll();
    m_methodViewers.HideAll();
    if (m_refresher) m_refresher->End();
    TargetPresenter::Hide(actuallyHide);
}

void DebugItemsPresenter::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    m_valueViewers.RemapReferences(map);
    m_methodViewers.RemapReferences(map);
    map.Remap(m_refresher);
}

} // namespace Velostra::DebugMenu
