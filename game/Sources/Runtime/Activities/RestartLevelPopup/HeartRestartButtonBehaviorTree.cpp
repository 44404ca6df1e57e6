/*
 * Switches between two exclusive marks on the button in a single action, which asks the profile
 * each time it runs and not when the tree is built.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/HeartRestartButtonBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

void HeartRestartButtonBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr HeartRestartButtonBehaviorTree::Build() {
    return TreeNodes::Action([profile = m_playerProfile, minus = m_minusLive, infinity = m_infinityLives] {
        // A missing profile counts as finite lives, so the minus-life mark is the one shown.
        const bool infinite = profile && profile->HasInfiniteLives();
        TreeNodes::SetActive(minus, !infinite);
        TreeNodes::SetActive(infinity, infinite);
    });
}

} // namespace Client::Runtime
