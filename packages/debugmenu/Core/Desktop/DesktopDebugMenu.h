#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"
#include "packages/debugmenu/Core/Desktop/DesktopConfig.h"
#include "packages/debugmenu/Core/Desktop/IDesktopDebugMenuViewer.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Items/IPinnable.h"
#include "packages/debugmenu/Core/Registry/IDebugMenu.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace Engine {
class DiContainer;
}

namespace Velostra::DebugMenu {

using PinnableValue = IPinnableItem<IDebugValue>;
using PinnableMethod = IPinnableItem<IDebugMethod>;

// The pinned overlay's model: every pinnable item of the main menu (pinned or not; the viewer
// shows the pinned ones), with the saved layout applied.
// - Initialize (bind with execution order 100, after the pages): follows the main menu's
//   Changed with Refresh, and refreshes once. Dispose stops following.
// - Refresh: the lists rebuilt from the tabs in order (each tab's named groups, then its free
//   items), the saved layout applied to each item (its pin state, which a declared pin keeps,
//   and its position), then Changed.
// - An item pinned once it is in the lists activates the overlay; applying the layout never
//   does.
// - Save: the layout of exactly the items present now, written to the file.
class DesktopDebugMenu final : public BaseDebugMenu<IDesktopDebugMenuViewer>,
                               public Engine::IInitializable,
                               public Engine::IDisposable {
public:
    // Reads the layout file now.
    DesktopDebugMenu(std::shared_ptr<IDesktopDebugMenuViewer> viewer, std::shared_ptr<MainDebugMenu> mainDebugMenu);
    explicit DesktopDebugMenu(Engine::DiContainer& container);

    Engine::Event<>& Changed() noexcept { return m_changed; }
    const std::vector<std::shared_ptr<PinnableValue>>& PinnedValues() const noexcept { return m_pinnableValueItems; }
    const std::vector<std::shared_ptr<PinnableMethod>>& PinnedMethods() const noexcept { return m_pinnableMethodItems; }
    DesktopConfig& Config() noexcept { return m_config; }

    // Shows the viewer and becomes active, unless already active.
    void Activate() override;
    void Deactivate() override;
    void Initialize() override;
    void Dispose() override;

    void Refresh();
    void Add(const std::shared_ptr<IDebugItem>& item);
    template <typename TItem>
    void InitializeItem(IPinnableItem<TItem>& item);
    void OnPinnedEventHandler(bool pinned);
    void Save();
    // Unpins every item; those pinned by declaration stay pinned.
    void Clear();

private:
    Engine::Event<> m_changed;
    std::vector<std::shared_ptr<PinnableValue>> m_pinnableValueItems;
    std::vector<std::shared_ptr<PinnableMethod>> m_pinnableMethodItems;
    DesktopConfig m_config;
    std::shared_ptr<MainDebugMenu> m_mainDebugMenu;
    Engine::Connection m_menuChanged;
    std::unordered_map<IPinnable*, Engine::Connection> m_pinnedHandlers;
};

} // namespace Velostra::DebugMenu
