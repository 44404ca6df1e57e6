/*
 * Hides the join screen by switching its view's game object off when the built action runs; the
 * object is only deactivated, not unloaded.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseJoinScreenBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

BehaviorTree::NodePtr CloseJoinScreenBehaviorTree::Build() {
    return TreeNodes::Action([view = m_joinScreenView] { Engine::Deref(view, "m_joinScreenView").GetGameObject().SetActive(false); });
}

} // namespace Client::Runtime
