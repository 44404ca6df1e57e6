/*
 * Mirrors the main menu's pinnable items and joins them to the saved layout. Initialize hooks the
 * main menu's Changed to Refresh, which rebuilds the lists through Add and InitializeItem. The
 * latter applies the item's m_config entry and then watches its pin event, so a later pin leads
 * through OnPinnedEventHandler to Activate. Save goes the other way, from the lists back into
 * m_config and the file.
 */
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"

namespace Velostra::DebugMenu {

DesktopDebugMenu::DesktopDebugMenu(std::shared_ptr<IDesktopDebugMenuViewer> viewer,
                                   std::shared_ptr<MainDebugMenu> mainDebugMenu)
    : BaseDebugMenu<IDesktopDebugMenuViewer>(std::move(viewer)), m_config(DesktopConfig::Load()),
      m_mainDebugMenu(std::move(mainDebugMenu)) {}

DesktopDebugMenu::DesktopDebugMenu(Engine::DiContainer& container)
    : DesktopDebugMenu(container.TryResolve<IDesktopDebugMenuViewer>(), container.Resolve<MainDebugMenu>()) {}

void DesktopDebugMenu::Activate() {
    // Every pin made while the overlay is up ends here too; the check keeps Show from running
    // again.
    if (IsActive()) return;
    // The container constructor gets the viewer from TryResolve, so the menu also has to work
    // without one.
    if (Viewer()) Viewer()->Show(*this);
    BaseDebugMenu::Activate();
}

void DesktopDebugMenu::Deactivate() {
    if (Viewer()) Viewer()->Hide(true);
    BaseDebugMenu::Deactivate();
}

void DesktopDebugMenu::Initialize() {
    m_menuChanged = Engine::Deref(m_mainDebugMenu, "The main debug menu").Changed().Connect([this] { Refresh(); });
    Refresh();
}

void DesktopDebugMenu::Dispose() {
    m_menuChanged.Disconnect();
}

void DesktopDebugMenu::Refresh() {
    m_pinnedHandlers.clear();
    m_pinnableValueItems.clear();
    m_pinnableMethodItems.clear();
    for (const auto& tab : m_mainDebugMenu->Tabs()) {
        for (const auto& group : *tab)
            for (const auto& item : *group) Add(item);
        for (const auto& item : tab->FreeItems()) Add(item);
    }
    // Raised last, so that listeners find both lists filled and the layout applied.
    m_changed.Invoke();
}

void DesktopDebugMenu::Add(const std::shared_ptr<IDebugItem>& item) {
    if (auto value = std::dynamic_pointer_cast<PinnableValue>(item)) {
        // Compares pointers, not ids: an item found both in a group and among the free items is
        // kept once, at its first place.
        if (std::find(m_pinnableValueItems.begin(), m_pinnableValueItems.end(), value) != m_pinnableValueItems.end())
            return;
        m_pinnableValueItems.push_back(value);
        InitializeItem(*value);
    } else if (auto method = std::dynamic_pointer_cast<PinnableMethod>(item)) {
        if (std::find(m_pinnableMethodItems.begin(), m_pinnableMethodItems.end(), method) != m_pinnableMethodItems.end())
            return;
        m_pinnableMethodItems.push_back(method);
        InitializeItem(*method);
    }
}

template <typename TItem>
void DesktopDebugMenu::InitializeItem(IPinnableItem<TItem>& item) {
    const std::string id = item.Item().Id();
    if (m_config.Contains(id)) {
        // A copy, so a PinnedEvent listener that changes m_config cannot alter the position
        // applied below.
        const DesktopConfigEntry entry = m_config[id];
        // Must come before the Connect below: SetPinned raises PinnedEvent, and a handler already
        // connected would activate the overlay on restoring a saved pin.
        item.SetPinned(entry.Pinned());
        item.SetScreenPosition(entry.Position());
    }
    IPinnable* key = &item;
    // emplace leaves an existing entry as it is, so the old one is erased first; initializing an
    // item again then replaces its handler.
    m_pinnedHandlers.erase(key);
    m_pinnedHandlers.emplace(key, item.PinnedEvent().Connect([this](bool pinned) { OnPinnedEventHandler(pinned); }));
}

// The template's body is in this source file, so other sources can link only against the
// instantiations named here; a new item kind needs its own line.
template void DesktopDebugMenu::InitializeItem<IDebugValue>(IPinnableItem<IDebugValue>&);
template void DesktopDebugMenu::InitializeItem<IDebugMethod>(IPinnableItem<IDebugMethod>&);

// Unpinning is ignored: the overlay stays active even when its last item is unpinned.
void DesktopDebugMenu::OnPinnedEventHandler(bool pinned) {
    if (pinned) Activate();
}

void DesktopDebugMenu::Save() {
    m_config.Clear();
    for (const auto& item : m_pinnableValueItems) m_config.Add(item->Item().Id(), item->Pinned(), item->ScreenPosition());
    for (const auto& item : m_pinnableMethodItems) m_config.Add(item->Item().Id(), item->Pinned(), item->ScreenPosition());
    m_config.Save();
}

// Leaves m_config alone, so the saved layout keeps its pins until Save runs.
void DesktopDebugMenu::Clear() {
    for (const auto& item : m_pinnableValueItems) item->SetPinned(false);
    for (const auto& item : m_pinnableMethodItems) item->SetPinned(false);
}

} // namespace Velostra::DebugMenu
