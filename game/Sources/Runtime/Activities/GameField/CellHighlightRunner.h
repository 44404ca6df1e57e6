#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/Activities/GameField/CellHighlightBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

// Turns a cell's Highlight event into its look: while enabled it listens to the cell's
// event and, for each new value, runs the tree the highlight tree builds for it through
// the runner's instruction. Disabled, it changes nothing.
class CellHighlightRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<CellView> m_cellView;
    Engine::Ref<CellHighlightBehaviorTree> m_cellHighlightBehaviorTree;

    CellHighlightRunner() = default;
    CellHighlightRunner(const CellHighlightRunner& other)
        : BaseRunner(other), m_cellView(other.m_cellView), m_cellHighlightBehaviorTree(other.m_cellHighlightBehaviorTree) {}

    void Highlight(bool highlighted);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CellHighlightRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_cellView);
        map.Remap(m_cellHighlightBehaviorTree);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Disconnect(); }
    BehaviorTree::NodePtr Tree() override { return m_tree; }

private:
    BehaviorTree::NodePtr m_tree;
    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
