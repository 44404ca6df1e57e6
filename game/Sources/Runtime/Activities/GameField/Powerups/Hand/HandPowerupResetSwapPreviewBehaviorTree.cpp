/*
 * Builds the tree that undoes a shown stack or planks swap, reading the shared preview state to
 * find which cell was altered. The show tree runs it before each new preview and the drop tree
 * before it settles a drop, so it has to cope with there being nothing to undo.
 */
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupResetSwapPreviewBehaviorTree.h"

#include <utility>

#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupCellSteps.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HandPowerupResetSwapPreviewBehaviorTree::Build(Engine::Ref<CellView> cell) {
    using BehaviorTree::ActionNode;
    using BehaviorTree::AlwaysSuccess;
    using BehaviorTree::ConditionNode;
    using BehaviorTree::NodeList;
    using BehaviorTree::NodePtr;
    using BehaviorTree::Sequence;
    // Held by shared pointer so that the step that fills the counts and the later step that uses
    // them see the same pair.
    auto counts = std::make_shared<std::pair<int, int>>(0, 0); // c's initial and current planks
    const auto preview = m_previewStack;
    const Engine::Ref<GameFieldView> field = m_gameFieldView;
    // With no preview the sequence fails at its first condition; AlwaysSuccess hides that, so the
    // sequences that contain this tree carry on.
    return std::make_shared<AlwaysSuccess>(std::make_shared<Sequence>(NodeList{
        std::make_shared<ActionNode>([counts, cell] {
            if (cell) *counts = {cell->InitWoodPlanks(), cell->WoodPlanks()};
        }),
        std::make_shared<ConditionNode>([preview] { return preview && preview->Value().has_value(); }),
        std::make_shared<ConditionNode>([preview, field] {
            // The preceding condition has already made sure that the optional holds a cell.
            Engine::Ref<CellView> previewed = field ? field->GetCell(*preview->Value()) : nullptr;
            if (!previewed) return false;
            HandPowerupCellSteps::PutStackBack(*previewed);
            if (previewed->EndSwapEffect()) previewed->EndSwapEffect()->Play();
            HandPowerupCellSteps::PutPlanksBack(*previewed);
            HandPowerupCellSteps::ShowOwnPlanks(*previewed);
            return true;
        }),
        std::make_shared<ConditionNode>([counts, cell] {
            if (!cell) return false;
            HandPowerupCellSteps::ShowPlanks(*cell, counts->first, counts->second);
            // Cleared last: if the previewed cell or the given cell is missing, the sequence stops
            // earlier and the preview state keeps its value.
            return true;
        }),
        std::make_shared<ActionNode>([preview] { preview->SetValue(std::nullopt); }),
    }));
}

} // namespace Client::Runtime
