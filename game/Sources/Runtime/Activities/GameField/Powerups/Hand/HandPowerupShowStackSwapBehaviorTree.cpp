/*
 * Shows what a drop on the hovered cell would give, by moving that cell's stack or planks to the
 * drag's start cell before anything is really exchanged. The shared preview state records the
 * shown cell; it stops repeated work while the pointer stays there and tells the reset tree what
 * to put back.
 */
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupShowStackSwapBehaviorTree.h"

#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupCellSteps.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HandPowerupShowStackSwapBehaviorTree::Execute(HandPowerupDragData data) {
    // m_lastTree is tested first, so the default m_lastData can't match before a tree has been
    // built.
    if (m_lastTree && m_lastData == data) return m_lastTree;
    m_lastTree = Build(data);
    m_lastData = data;
    return m_lastTree;
}

BehaviorTree::NodePtr HandPowerupShowStackSwapBehaviorTree::Build(HandPowerupDragData data) {
    using BehaviorTree::ActionNode;
    using BehaviorTree::ConditionNode;
    using BehaviorTree::NodeList;
    using BehaviorTree::NodePtr;
    using BehaviorTree::Sequence;
    ++m_builds;
    const Engine::Ref<CellView> start = m_gameFieldView ? m_gameFieldView->GetCell(data.StartCell) : nullptr;
    const Engine::Ref<CellView> hovered = m_gameFieldView ? m_gameFieldView->GetCell(data.CurrentCell) : nullptr;
    const auto preview = m_previewStackCoordinates;
    const FieldCoordinates hoveredCell = data.CurrentCell;
    // The reset tree is built now and kept as part of this one. Without a reset component an empty
    // action fills its place in the sequence.
    NodePtr reset = m_resetSwapPreviewBehaviorTree ? m_resetSwapPreviewBehaviorTree->Execute(start)
                                                   : std::make_shared<ActionNode>([] {});
    return std::make_shared<Sequence>(NodeList{
        std::make_shared<ConditionNode>([preview, start, hovered, hoveredCell] {
            // An empty preview state differs from any cell, so the first hover passes. On the next
            // frame over the same cell the values are equal and the sequence stops here, before
            // the reset can undo the preview. The reset itself clears the state, which is why the
            // new value is set after it.
            return start && hovered && preview && preview->Value() != hoveredCell;
        }),
        std::move(reset),
        std::make_shared<ActionNode>([preview, hoveredCell] { preview->SetValue(hoveredCell); }),
        std::make_shared<ActionNode>([start, hovered] {
            if (hovered->LockType() == CellLockType::WoodPlanks) {
                if (start->LockType() == CellLockType::WoodPlanks) {
                    if (hovered->WoodenPlanks()) hovered->WoodenPlanks()->GetTransform().SetPosition(start->GetTransform().Position());
                } else {
                    // Both hovered counts are read before either display changes. With 0 and 0 on
                    // the start cell and 3 and 2 on the hovered one, the hovered cell then shows 0
                    // and 0 and the start cell 3 and 2.
                    const int hoveredInit = hovered->InitWoodPlanks();
                    const int hoveredCount = hovered->WoodPlanks();
                    HandPowerupCellSteps::ShowPlanks(*hovered, start->InitWoodPlanks(), start->WoodPlanks());
                    HandPowerupCellSteps::ShowPlanks(*start, hoveredInit, hoveredCount);
                }
                return;
            }
            if (!hovered->ChipsStackView()) return;
            Engine::Transform& stack = hovered->ChipsStackView()->GetTransform();
            const Engine::Vector3 to = start->GetTransform().Position();
            // A stack at (4, 3, -1) with the start cell at (2, 3, 0) goes to (2, 3, -1), so it
            // keeps its own depth.
            stack.SetPosition({to.x, to.y, stack.Position().z});
        }),
    });
}

} // namespace Client::Runtime
