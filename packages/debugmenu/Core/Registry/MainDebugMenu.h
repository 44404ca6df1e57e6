#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Core/Event.h"
#include "packages/debugmenu/Core/Containers/Tab.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"
#include "packages/debugmenu/Core/Registry/IDebugMenu.h"
#include "packages/debugmenu/Core/Registry/IDebugObjectsContainer.h"
#include "packages/debugmenu/Core/Registry/IMainDebugMenuViewer.h"

namespace Engine {
class DiContainer;
}

namespace Velostra::DebugMenu {

// The registry of pages: one item per declared member, filed into tabs and groups.
// - Add: one registration per run-time type (a second one throws InvalidOperationError "The
//   instance with type {0} already added." and changes nothing); the items of the fields, then
//   the properties, then the methods go into Tabs[tab] under their group; Changed is raised.
//   Reading a member that throws registers nothing: the error is logged with the page's type
//   and the member, nothing is filed and Changed is not raised.
// - Remove: by run-time type only, so another instance of a registered type removes the
//   registered page's items; emptied groups and tabs stay; Changed is raised. A type that is
//   not registered is ignored.
// - SelectedTab: read once from the stored integer "DebugMenuSelectedTab" (0 when missing or
//   outside the tabs at that first read), then follows the setter, which stores it unchecked.
class MainDebugMenu final : public BaseDebugMenu<IMainDebugMenuViewer>, public IDebugObjectsContainer {
public:
    static constexpr const char* PreviousSelectedTabId = "DebugMenuSelectedTab";

    explicit MainDebugMenu(std::shared_ptr<IMainDebugMenuViewer> viewer = nullptr)
        : BaseDebugMenu<IMainDebugMenuViewer>(std::move(viewer)) {}
    // The viewer when the context binds one.
    explicit MainDebugMenu(Engine::DiContainer& container);

    Engine::Event<>& Changed() noexcept { return m_changed; }
    TabsContainer& Tabs() noexcept { return m_tabs; }

    // Shows the viewer (when there is one), then becomes active; no test of IsActive.
    void Activate() override;
    // Hides the viewer (when there is one), then becomes inactive.
    void Deactivate() override;

    void Add(const std::shared_ptr<BaseDebugClass>& instance) override;
    void Remove(const BaseDebugClass& instance) override;

    int SelectedTab();
    void SetSelectedTab(int index);

private:
    struct Filed {
        ItemPtr Item;
        std::string TabName;
        std::string GroupName;
    };
    struct Registration {
        std::weak_ptr<BaseDebugClass> Instance;
        std::vector<Filed> Items;
    };

    Engine::Event<> m_changed;
    TabsContainer m_tabs;
    std::unordered_map<std::type_index, Registration> m_debugItems;
    int m_selectedTab = -1;
};

} // namespace Velostra::DebugMenu
