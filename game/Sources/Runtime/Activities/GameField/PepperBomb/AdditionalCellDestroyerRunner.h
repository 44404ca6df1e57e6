#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"

namespace Client::Runtime {

// Runs one cell hit on its own instruction: Execute stores the cell as Target and runs the
// tree built for it (the runner's m_tree, the cell-hit tree).
class AdditionalCellDestroyerRunner final : public BehaviorTree::Engine::BehaviorTreeTargetRunner<Engine::Ref<CellView>> {
public:
    void Execute(Engine::Ref<CellView> cell) {
        m_target = std::move(cell);
        BaseRunner::Execute();
    }
    using BaseRunner::Execute;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AdditionalCellDestroyerRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BehaviorTreeTargetRunner::RemapReferences(map);
        map.Remap(m_target);
    }

protected:
    Engine::Ref<CellView> Target() override { return m_target; }

private:
    Engine::Ref<CellView> m_target;
};

} // namespace Client::Runtime
