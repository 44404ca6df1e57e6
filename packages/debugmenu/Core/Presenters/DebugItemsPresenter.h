#pragma once

#include <memory>

#include "packages/debugmenu/Core/Containers/Group.h"
#include "packages/debugmenu/Core/Presenters/Refresher.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"
#include "packages/debugmenu/Core/Presenters/ViewerFactories.h"

namespace Velostra::DebugMenu {

// The rows of a group's items: values and actions each in their own pool and container, in
// the group's order; the refresher follows the listed refreshable items while shown. A pool
// that cannot make the rows it needs (no template) logs it once and shows the rows it has.
class DebugItemsPresenter final : public TargetPresenter<const Group*> {
public:
    ValueViewersFactory m_valueViewers;
    MethodViewersFactory m_methodViewers;
    Engine::Ref<Refresher> m_refresher;

    void Show(const Group* items) override;
    void Hide(bool actuallyHide = true) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DebugItemsPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Velostra::DebugMenu
