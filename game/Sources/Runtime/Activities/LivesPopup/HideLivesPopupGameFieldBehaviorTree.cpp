/*
 * Closes the popup in two ordered steps, so the lives popup is already hidden when the restart
 * popup's show tree starts; both references are captured when Build runs and must be set by then.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/HideLivesPopupGameFieldBehaviorTree.h"

#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HideLivesPopupGameFieldBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([popup = m_livesPopup] { TreeNodes::SetActive(popup, false); }),
        TreeNodes::RunTree(m_showRestartLevelPopupBehaviorTree, "The restart popup's show tree"),
    });
}

} // namespace Client::Runtime
