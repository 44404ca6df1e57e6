#pragma once

#include <memory>
#include <string>

#include "packages/debugmenu/Core/Presenters/BaseDebugMenuPresenter.h"
#include "packages/debugmenu/Core/Presenters/PresenterViewer.h"
#include "packages/debugmenu/Core/Presenters/TabPresenter.h"
#include "packages/debugmenu/Core/Presenters/TabSelectorPresenter.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace Velostra::DebugMenu {

// The main menu's window: the tab dropdown over the selected tab. While shown it follows the
// menu's Changed: the dropdown is refilled and the selected tab shown again (its sections
// collapsed). Choosing a tab stores its index in the menu.
class MainDebugMenuViewer final : public BaseDebugMenuPresenter<MainDebugMenu> {
public:
    Engine::Ref<TabSelectorPresenter> m_tabSelectorViewer;
    Engine::Ref<TabPresenter> m_tabViewer;

    void Show(MainDebugMenu* menu) override;
    void Hide(bool actuallyHide = true) override;
    void OnChanged();
    void OnTabSelectedEventHandler(const std::string& tabName, int index);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MainDebugMenuViewer>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    PresenterConnection m_tabSelected;
    PresenterConnection m_changed;
};

using MainDebugMenuScreen = PresenterViewer<MainDebugMenu, MainDebugMenuViewer>;

} // namespace Velostra::DebugMenu
