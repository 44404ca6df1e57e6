/*
 * Builds a two-step sequence for opening the popup: the init tree fills it in while its content is
 * not yet switched on by this tree, then one action shows the content and starts the effect.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/ShowRestartLevelPopupBehaviorTree.h"

#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

BehaviorTree::NodePtr ShowRestartLevelPopupBehaviorTree::Build() {
    // The action captures this copy of the reference instead of the component.
    const auto view = m_popupView;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::RunTree(m_initRestartPopupBehaviorTree, "The restart popup's init tree"),
        TreeNodes::Action([view] {
            if (!view) return;
            TreeNodes::SetActive(view->Content, true);
            if (view->AppearanceEffect) view->AppearanceEffect->Play();
        }),
    });
}

} // namespace Client::Runtime
