/*
 * Builds the three steps of a rocket's hit: play the effect, start the cell hit, settle the task.
 * The steps capture copies and never the component itself, since they run detached from it. Each
 * one looks the cell up again, so a scene that ends between two steps is noticed by the next.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionTree.h"

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerRunner.h"
#include "game/Sources/Runtime/Activities/GameField/PlayPepperBombEffectCommand.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"

namespace Client::Runtime {

// A cloned tree starts with the references of its source; this step points them at the cloned
// counterparts.
void PepperBombExplosionTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_gameField);
    map.Remap(m_additionalCellDestroyerRunner);
}

BehaviorTree::NodePtr PepperBombExplosionTree::Build(Input input) {
    using BehaviorTree::ActionNode;
    // Taken now, since the steps hold no pointer to this component to ask later.
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    // The target cell, looked up when the detached run starts; null once the scene has ended.
    auto target = [field = m_gameField, position = input.Position, scene]() -> Engine::Ref<CellView> {
        if (scene.IsCancellationRequested() || !field) return {};
        return field->GetCell(position);
    };
    auto explosion = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<ActionNode>([target] {
            if (Engine::Ref<CellView> cell = target(); cell && cell->PlayPepperBombEffectCommand())
                cell->PlayPepperBombEffectCommand()->Execute();
        }),
        std::make_shared<ActionNode>([target, runner = m_additionalCellDestroyerRunner] {
            Engine::Ref<CellView> cell = target();
            if (cell && runner) runner->Execute(cell);
        }),
        std::make_shared<ActionNode>([target, source = input.Task, scene] {
            // Tested before the lookup, which also gives null for an ended scene; without this the
            // task would get false instead of being cancelled.
            if (scene.IsCancellationRequested()) {
                source.TrySetCanceled();
                return;
            }
            // True means that the cell was found, not that its hit has finished.
            source.TrySetResult(static_cast<bool>(target()));
        }),
    });
    return BehaviorTree::BehaviorTreeExtensions::EndWithOtherRunner(explosion, 1000);
}

} // namespace Client::Runtime
