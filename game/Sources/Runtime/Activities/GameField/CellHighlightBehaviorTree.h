#pragma once

#include <memory>

#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

class CellView;

// The highlight look of a cell for one value: a selector of two sequences, true puts the
// cell's HighlightMaterial on the cell model's renderer, false the material the model had
// when this component started (noted then, with the renderer, from CellView::Renderer).
// Every Build makes a new tree for its value. Build throws MissingObjectError without a
// cell view.
class CellHighlightBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<bool> {
public:
    Engine::Ref<CellView> m_cellView;

    CellHighlightBehaviorTree() { m_disableCache = true; }
    CellHighlightBehaviorTree(const CellHighlightBehaviorTree& other)
        : ComponentBehaviorTree(other), m_cellView(other.m_cellView) {}

    const std::shared_ptr<Engine::Material>& CellMaterial() const noexcept { return m_cellMaterial; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CellHighlightBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_cellView); }

protected:
    void Start() override { Prime(); }
    BehaviorTree::NodePtr Build(bool value) override;

private:
    // Notes the renderer and its material once; a highlight before Start notes them then.
    void Prime();

    bool m_primed = false;
    std::shared_ptr<Engine::Material> m_cellMaterial;
    std::shared_ptr<BehaviorTree::StateProperty<Engine::Ref<Engine::Renderer>>> m_rendererState =
        std::make_shared<BehaviorTree::StateProperty<Engine::Ref<Engine::Renderer>>>();
};

} // namespace Client::Runtime
