/*
 * Builds the popup's closing steps as a two-node sequence.
 */
#include "game/Sources/Runtime/System/AssetBundle/CloseNewLevelsPopup.h"

#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr CloseNewLevelsPopup::Build() {
    // The lambdas copy both references when the tree is built, so assigning the members later does
    // not affect it. An unset reference skips its own step's work.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ActionNode>([effect = m_resetEffect] {
            if (effect) effect->Play();
        }),
        std::make_shared<BehaviorTree::ActionNode>([popup = m_popup] {
            if (popup) popup->SetActive(false);
        }),
    });
}

} // namespace Client::Runtime
