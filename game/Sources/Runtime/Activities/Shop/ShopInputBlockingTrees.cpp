/*
 * Turns the shared blocked flag into visible objects: one tree switches the input blocker, the
 * other the purchase panel with its effect. Both take the state from injection, capture it in a
 * single action when built, and read its value at each run.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopInputBlockingTrees.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

// A missing state counts as not blocked, so a shop without that binding hides the blocker and
// panel instead of locking the screen.
bool Blocked(const std::shared_ptr<ShopInputBlockedState>& state) { return state && state->Value(); }

} // namespace

void BlockShopInputBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopInputBlockedState, container);
}

BehaviorTree::NodePtr BlockShopInputBehaviorTree::Build() {
    return TreeNodes::Action([blocker = m_inputBlocker, state = m_shopInputBlockedState] {
        TreeNodes::SetActive(blocker, Blocked(state));
    });
}

void ShowPurchaseProcessPanelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopInputBlockedState, container);
}

void ShowPurchaseProcessPanelBehaviorTree::Awake() {
    if (!m_panel) throw Engine::ArgumentNullError("ShowPurchaseProcessPanelBehaviorTree m_panel is not set.");
}

BehaviorTree::NodePtr ShowPurchaseProcessPanelBehaviorTree::Build() {
    return TreeNodes::Action([panel = m_panel, effect = m_showEffect, state = m_shopInputBlockedState] {
        const bool blocked = Blocked(state);
        TreeNodes::SetActive(panel, blocked);
        // Complete runs on both paths: it ends a show effect still in progress when the panel is
        // hidden, and when blocked is written twice in a row it finishes the first play before the
        // next starts. Play comes after SetActive, so the effect starts on a visible panel.
        if (effect) effect->Complete();
        if (blocked && effect) effect->Play();
    });
}

} // namespace Client::Runtime
