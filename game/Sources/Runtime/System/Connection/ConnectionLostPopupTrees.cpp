/*
 * Each Build wraps one lambda in a single ActionNode. The lambda captures a copy of the popup
 * reference, so it does not reach back into the tree component.
 */
#include "game/Sources/Runtime/System/Connection/ConnectionLostPopupTrees.h"

#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr ShowConnectionLostBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([popup = m_popup] { popup->SetActive(true); });
}

BehaviorTree::NodePtr CloseConnectionLostPopupTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([popup = m_popup] { popup->SetActive(false); });
}

} // namespace Client::Runtime
