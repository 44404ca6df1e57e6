/*
 * Connects writes of the blocked state to a run of the assigned tree, from enable to disable.
 * Enabling only subscribes, so a value written earlier is not applied until the next write.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopIputBlockerRunner.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"

namespace Client::Runtime {

void ShopIputBlockerRunner::Inject(Engine::DiContainer& container) {
    BaseRunner::Inject(container);
    Engine::ResolveIfUnset(m_shopInputBlockedState, container);
}

void ShopIputBlockerRunner::Awake() {
    if (!m_tree) throw Engine::ArgumentNullError("ShopIputBlockerRunner m_tree is not set.");
}

void ShopIputBlockerRunner::OnEnable() {
    if (!m_shopInputBlockedState) return;
    // The handler holds a scene reference and tests it before use, so a write arriving after the
    // component is gone does nothing.
    Engine::Ref<ShopIputBlockerRunner> self(*this);
    m_written.Subscribe(m_shopInputBlockedState->Changed, [self] {
        if (self) self->Execute();
    });
}

BehaviorTree::NodePtr ShopIputBlockerRunner::Tree() { return Engine::Deref(m_tree, "m_tree").Execute(); }

} // namespace Client::Runtime
