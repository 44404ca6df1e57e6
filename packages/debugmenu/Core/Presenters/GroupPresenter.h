#pragma once

#include <memory>

#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/Toggle.h"
#include "packages/debugmenu/Core/Containers/Group.h"
#include "packages/debugmenu/Core/Presenters/DebugItemsPresenter.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// A collapsible section of a tab: its header toggle is on while collapsed. Shown collapsed;
// expanding lists the group's items (and refreshes them), collapsing hides them.
class GroupPresenter final : public TargetPresenter<const Group*> {
public:
    Engine::Ref<Engine::TextLabel> m_nameText;
    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::Ref<DebugItemsPresenter> m_itemsViewer;

    void Show(const Group* group) override;
    void Hide(bool actuallyHide = true) override;
    void Collapse();
    void Expand();
    void OnToggleChanged(bool isOn);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GroupPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    PresenterConnection m_toggled;
};

} // namespace Velostra::DebugMenu
