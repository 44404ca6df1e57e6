/*
 * Builds a tree with a single action that sets the plus sign's visibility from the shop state.
 * Inject has to come before Build, because the action captures the state and the view by value.
 */
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyPlusBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void SoftCurrencyPlusBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
}

BehaviorTree::NodePtr SoftCurrencyPlusBehaviorTree::Build() {
    auto update = std::make_shared<BehaviorTree::ActionNode>([shop = m_shopActiveState, view = m_softCurrencyView] {
        // Without a shop state the shop counts as closed and the plus is shown.
        if (view && view->Plus()) view->Plus()->SetActive(!(shop && shop->Value()));
    });
    // AlwaysFailure hides the action's result, so UntilSuccess never finishes and runs it again.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(std::move(update)));
}

} // namespace Client::Runtime
