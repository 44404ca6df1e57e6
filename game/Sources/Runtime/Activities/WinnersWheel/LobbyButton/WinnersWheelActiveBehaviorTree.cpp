/*
 * Keeps the play button and the soft currency view hidden while the wheel's state is active and
 * shown otherwise, by polling the state instead of subscribing to it.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelActiveBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"

namespace Client::Runtime {

void WinnersWheelActiveBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_winnersWheelActiveState, container);
}

BehaviorTree::NodePtr WinnersWheelActiveBehaviorTree::Build() {
    // AlwaysFailure keeps UntilSuccess from ending, so the action repeats until the tree is
    // stopped from outside.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(
        TreeNodes::Action([play = m_playButton, view = m_softCurrencyView, state = m_winnersWheelActiveState] {
            // An unset state counts as inactive, so both are shown.
            const bool shown = !(state && state->Value());
            TreeNodes::SetActive(play, shown);
            if (!view) return;
            view->GetGameObject().SetActive(shown);
            TreeNodes::SetActive(view->m_plus, shown);
        })));
}

} // namespace Client::Runtime
