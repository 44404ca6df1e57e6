/*
 * Closes the restart popup in two steps, an optional detour through the game-over tree and then
 * the hiding of the content. The detour depends on the lose state at the moment the tree runs.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/HideRestartLevelPopupBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

void HideRestartLevelPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_loseLevelState, container);
}

BehaviorTree::NodePtr HideRestartLevelPopupBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    // Only the pointer is captured at build; the condition reads its value at each run.
    const auto lost = m_loseLevelState;
    // The inner sequence fails both when the level isn't lost and when the game-over tree fails.
    // AlwaysSuccess turns either into success, since otherwise the outer sequence would stop
    // before hiding the content.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(NodeList{
            TreeNodes::Condition([lost] { return lost && lost->Value(); }),
            TreeNodes::RunTree(m_gameOverPopupTree, "The game-over popup's tree"),
        })),
        TreeNodes::Action([view = m_popupView] {
            if (view) TreeNodes::SetActive(view->Content, false);
        }),
    });
}

} // namespace Client::Runtime
