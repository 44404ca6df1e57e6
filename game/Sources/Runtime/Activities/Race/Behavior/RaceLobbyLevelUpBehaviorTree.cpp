/*
 * Plays the two level-up effects in order, gated by a shared state that works as a one-shot
 * request: Inject obtains the state, and Build hands it with both effects to a Sequence that uses
 * up the request before anything is played.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyLevelUpBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void RaceLobbyLevelUpBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_showLobbyRaceUpdateState, container);
}

BehaviorTree::NodePtr RaceLobbyLevelUpBehaviorTree::Build() {
    using TreeNodes::Action;
    const auto state = m_showLobbyRaceUpdateState;
    const auto preparation = m_preparationEffect;
    const auto flag = m_flagFlyEffect;
    // The null test in the first step also guards the second: a Sequence stops at its first
    // failure, so the clearing step is not reached without a state.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Condition([state] { return state && state->Value(); }),
        Action([state] { state->SetValue(false); }),
        Action([preparation] {
            if (preparation) preparation->Play();
        }),
        TreeNodes::WaitUntil([preparation] { return !preparation || !preparation->IsPlaying(); }),
        Action([flag] {
            if (flag) flag->Play();
        }),
    });
}

} // namespace Client::Runtime
