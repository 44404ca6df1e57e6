/*
 * Builds a one-step tree for each outcome popup that deactivates it; the popup reference is copied
 * into the node when Build runs.
 */
#include "game/Sources/Runtime/Activities/Shop/HidePurchasePopupBehaviorTrees.h"

#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HidePurchaseSuccessPopupBehaviorTree::Build() {
    return TreeNodes::Action([popup = m_popup] { TreeNodes::SetActive(popup, false); });
}

BehaviorTree::NodePtr HidePurchaseFailedPopupBehaviorTree::Build() {
    return TreeNodes::Action([popup = m_popup] { TreeNodes::SetActive(popup, false); });
}

} // namespace Client::Runtime
