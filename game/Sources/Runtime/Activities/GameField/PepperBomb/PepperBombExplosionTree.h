#pragma once

#include <memory>

#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class AdditionalCellDestroyerRunner;

struct PepperBombExplosionInput {
    FieldCoordinates Position;               // the target cell
    Engine::TaskCompletionSource<bool> Task; // true once the hit on the target has started
};

// A rocket's explosion on its target: starts, on a runner of its own ticking every 1000 ms
// and without waiting, the target cell's pepper-bomb break effect, the cell hit on it
// (m_additionalCellDestroyerRunner) and the task's result true. A tree per input. Without a
// board cell at Position the task gets false and nothing plays; once the scene has ended the
// task is cancelled and nothing runs.
class PepperBombExplosionTree final : public BehaviorTree::Engine::ComponentBehaviorTree<PepperBombExplosionInput> {
public:
    using Input = PepperBombExplosionInput;

    Engine::Ref<GameFieldView> m_gameField;
    Engine::Ref<AdditionalCellDestroyerRunner> m_additionalCellDestroyerRunner;

    PepperBombExplosionTree() { m_disableCache = true; }
    PepperBombExplosionTree(const PepperBombExplosionTree& other)
        : ComponentBehaviorTree(other),
          m_gameField(other.m_gameField),
          m_additionalCellDestroyerRunner(other.m_additionalCellDestroyerRunner) {}

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombExplosionTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build(Input input) override;
};

} // namespace Client::Runtime
