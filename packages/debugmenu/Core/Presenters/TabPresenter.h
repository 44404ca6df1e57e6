#pragma once

#include <memory>

#include "packages/debugmenu/Core/Containers/Tab.h"
#include "packages/debugmenu/Core/Presenters/DebugItemsPresenter.h"
#include "packages/debugmenu/Core/Presenters/GroupPresenter.h"
#include "packages/debugmenu/Core/Presenters/TargetViewerWithViewers.h"

namespace Velostra::DebugMenu {

// A tab's body: one collapsed section per group with a visible item, then the free items
// (when the tab has any) below them. A tab without free items and with a single group shows
// that group expanded.
class TabPresenter final : public TargetViewerWithViewers<Tab*, GroupPresenter> {
public:
    Engine::Ref<DebugItemsPresenter> m_itemsViewer;

    void Show(Tab* tab) override;
    void Hide(bool actuallyHide = true) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TabPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void HideSections();
};

} // namespace Velostra::DebugMenu
