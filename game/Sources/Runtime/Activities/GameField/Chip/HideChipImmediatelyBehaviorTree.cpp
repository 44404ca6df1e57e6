/*
 * Builds a sequence that checks the chip's hiding state, then scales the model to zero, then
 * deactivates it. The check has to stay first, since a sequence stops at its first failing child
 * and so leaves a visible chip untouched.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/HideChipImmediatelyBehaviorTree.h"

#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HideChipImmediatelyBehaviorTree::Build() {
    const Engine::Ref<ChipView> chip = m_chipView;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ConditionNode>([chip] { return chip->ChipHidingState()->Value(); }),
        std::make_shared<BehaviorTree::ActionNode>([chip] { chip->Model()->GetTransform().SetLocalScale({0, 0, 0}); }),
        std::make_shared<BehaviorTree::ActionNode>([chip] { chip->Model()->SetActive(false); }),
    });
}

} // namespace Client::Runtime
