/*
 * Builds the short sequence that answers a progress update on the button and then clears the
 * lobby's update state. ProgressUpdated is copied in Build and not read again by the action, so
 * the tree depends on being built afresh for each run, which is why its constructor sets
 * m_disableCache.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelLobbyLevelUpBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelTier.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void WinnersWheelLobbyLevelUpBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_showLobbyWinnersWheelUpdateState, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
}

BehaviorTree::NodePtr WinnersWheelLobbyLevelUpBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto tier = Engine::Deref(m_getCurrentConfigurationCommand, "m_getCurrentConfigurationCommand").Execute(Engine::Deref(profile, "m_playerProfile"));
    if (!tier) return WinnersWheelTier::Missing("the button's progress effect");
    const bool updated = profile->WinnersWheelData()->ProgressUpdated;
    const auto state = m_showLobbyWinnersWheelUpdateState;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([effect = m_preparationEffect, profile, tier, updated] {
            // With an amount of 10, a progress of 10 still plays the effect and 11 does not.
            // Either way the sequence goes on to the update state.
            if (!updated || WinnersWheelTier::Progress(*profile) > tier->ProgressAmount) return;
            if (effect) effect->Play();
            // Cleared even when no effect is set, so the next build does not treat the same update
            // as new.
            profile->WinnersWheelData()->ProgressUpdated = false;
        }),
        TreeNodes::Condition([state] { return state && state->Value(); }),
        TreeNodes::Action([state] { state->SetValue(false); }),
    });
}

} // namespace Client::Runtime
