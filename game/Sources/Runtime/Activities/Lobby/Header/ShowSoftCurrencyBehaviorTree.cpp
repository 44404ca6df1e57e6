/*
 * Copies the profile's coin balance into the counter's label once per run. Nothing here watches
 * the balance, so a later change reaches the label through this tree only when it runs again.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowSoftCurrencyBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void ShowSoftCurrencyBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowSoftCurrencyBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([view = m_softCurrencyView, profile = m_playerProfile] {
        // to_string adds no grouping: 12500 coins read as 12500.
        Engine::Deref(Engine::Deref(view, "m_softCurrencyView").CoinsAmount(), "CoinsAmount")
            .SetText(std::to_string(Engine::Deref(profile, "m_playerProfile").SoftCurrency()));
    });
}

} // namespace Client::Runtime
