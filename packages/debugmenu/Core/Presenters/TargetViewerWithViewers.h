#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// A targeted presenter with a pool of child presenters laid out in m_grid. On waking it
// hides itself (as every presenter does), then takes into the pool every TViewer already
// placed on its object and its active descendants.
template <typename TTarget, typename TViewer>
class TargetViewerWithViewers : public TargetPresenter<TTarget> {
public:
    Engine::Ref<TViewer> m_viewerTemplate;
    Engine::Ref<LayoutGroup> m_grid;

    const PresentersFactory<TViewer>& Viewers() const noexcept { return m_viewers; }

protected:
    void Awake() override {
        TargetPresenter<TTarget>::Awake();
        for (const auto& viewer : this->template GetComponentsInChildren<TViewer>(false)) m_viewers.Adopt(viewer);
    }
    void CreateViewers(int count) {
        Prepare();
        m_viewers.Create(count);
    }
    Engine::Ref<TViewer> CreateViewer() {
        Prepare();
        return m_viewers.Create();
    }
    PresentersFactory<TViewer>& Pool() noexcept { return m_viewers; }
    void RemapReferences(const Engine::CloneMap& map) override {
        TargetPresenter<TTarget>::RemapReferences(map);
        map.Remap(m_viewerTemplate);
        map.Remap(m_grid);
        m_viewers.RemapReferences(map);
    }

private:
    void Prepare() {
        m_viewers.m_viewerTemplate = m_viewerTemplate;
        m_viewers.m_parent = m_grid ? Engine::Ref<Engine::Transform>(m_grid->GetTransform()) : Engine::Ref<Engine::Transform>();
    }

    PresentersFactory<TViewer> m_viewers;
};

} // namespace Velostra::DebugMenu
