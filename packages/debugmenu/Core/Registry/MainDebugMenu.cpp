/*
 * Keeps the registered pages, their items filed into tabs, and the selected tab. Add collects a
 * page's items in a registration, files them into the tabs and stores that same list under the
 * page's type; Remove walks the stored list to take exactly those items out again. Both raise the
 * change event as their last step, so a listener finds the tabs and the registry in agreement.
 */
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

#include <exception>
#include <typeinfo>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Members/ValueTraits.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"

namespace Velostra::DebugMenu {

MainDebugMenu::MainDebugMenu(Engine::DiContainer& container)
    : BaseDebugMenu<IMainDebugMenuViewer>(container.TryResolve<IMainDebugMenuViewer>()) {}

void MainDebugMenu::Activate() {
    // Show runs while IsActive still has its earlier value, so a viewer that asks during the first
    // activation gets false.
    if (Viewer()) Viewer()->Show(*this);
    BaseDebugMenu::Activate();
}

void MainDebugMenu::Deactivate() {
    // The viewer is hidden before the base class raises the deactivated event, so listeners run
    // after Hide has returned.
    if (Viewer()) Viewer()->Hide(true);
    BaseDebugMenu::Deactivate();
}

void MainDebugMenu::Add(const std::shared_ptr<BaseDebugClass>& instance) {
    const BaseDebugClass& page = Engine::Deref(instance, "The page to add");
    // typeid on a reference to a polymorphic class gives the run-time type, so each derived page
    // class has its own key.
    const std::type_index type(typeid(page));
    const std::string typeName = Detail::DottedName(Engine::TypeName(typeid(page)));
    // Stands outside the try block, so a duplicate reaches the caller as an exception, while a
    // failed member read is only logged.
    if (m_debugItems.contains(type))
        throw Engine::InvalidOperationError("The instance with type " + typeName + " already added.");

    // Every item is made before anything is filed, so a member that fails to read leaves the
    // registry as it was.
    const std::weak_ptr<BaseDebugClass> reference = instance;
    const PageDescriptor& descriptor = page.Descriptor();
    // The page is held weakly here too, so being registered does not keep it alive.
    Registration registration{reference, {}};
    // Remembers the member being made so that the handler can name it; it is null until a member
    // with a record is reached, and the log then shows "?".
    const MemberInfo* reading = nullptr;
    try {
        for (const auto* members : {&descriptor.Fields, &descriptor.Properties})
            for (const auto& member : *members) {
                const auto record = MemberInfoExtension::GetCustomAttribute<DebugValue>(member.get(), false);
                if (!record) continue;
                reading = member.get();
                registration.Items.push_back({DebugItemFactory::Create(record, member, reference), record->TabName,
                                              record->GroupName});
            }
        for (const auto& method : descriptor.Methods) {
            const auto record = MemberInfoExtension::GetCustomAttribute<DebugMethod>(method.get(), false);
            if (!record) continue;
            reading = method.get();
            registration.Items.push_back({DebugItemFactory::Create(record, method, reference), record->TabName,
                                          record->GroupName});
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("DebugMenu: the page {} is not registered: reading its member {} failed: {}", typeName,
                           reading ? reading->Name : std::string("?"), error.what());
        return;
    }

    for (const auto& filed : registration.Items) m_tabs[filed.TabName].Add(filed.Item, filed.GroupName);
    // The move empties the local registration, so it must follow the loop that files its items.
    m_debugItems.emplace(type, std::move(registration));
    m_changed.Invoke();
}

void MainDebugMenu::Remove(const BaseDebugClass& instance) {
    const auto found = m_debugItems.find(std::type_index(typeid(instance)));
    if (found == m_debugItems.end()) return;
    // The items are read through the iterator, so they leave the tabs before erase invalidates it.
    for (const auto& filed : found->second.Items) m_tabs[filed.TabName].Remove(filed.Item, filed.GroupName);
    m_debugItems.erase(found);
    m_changed.Invoke();
}

int MainDebugMenu::SelectedTab() {
    // -1 stands for "not read yet"; any other value is returned without touching the settings.
    if (m_selectedTab != -1) return m_selectedTab;
    int selected = 0;
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    if (settings.HasKey(PreviousSelectedTabId)) {
        const int stored = settings.GetInt(PreviousSelectedTabId);
        // The sign is tested first because the cast would turn a negative number into a huge one.
        // With three tabs a stored 2 is kept and a stored 5 gives 0; with no tabs yet the result
        // is 0 as well. The fallback is not written back to the settings.
        if (stored >= 0 && static_cast<std::size_t>(stored) < m_tabs.GetCount()) selected = stored;
    }
    m_selectedTab = selected;
    return m_selectedTab;
}

void MainDebugMenu::SetSelectedTab(int index) {
    m_selectedTab = index;
    Engine::Runtime::Current().Settings().SetInt(PreviousSelectedTabId, index);
}

} // namespace Velostra::DebugMenu
