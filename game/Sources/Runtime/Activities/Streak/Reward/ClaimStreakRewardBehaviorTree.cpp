/*
 * Reports the claim and then hides the overlay, in that order, each time its button is pressed.
 * Both steps copy the fields while the tree is being built, so injection has to come first.
 * Without an analytics command the first step does nothing and the overlay still closes.
 */
#include "game/Sources/Runtime/Activities/Streak/Reward/ClaimStreakRewardBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ClaimStreakRewardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ClaimStreakRewardBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([command = m_sendScreenInteractionAnalyticsEventCommand] {
            if (command) command->Execute({"ClaimReward", "Streak_Popup", std::nullopt, {}});
        }),
        TreeNodes::Action([overlay = m_rewardOverlay] { TreeNodes::SetActive(overlay, false); }),
    });
}

} // namespace Client::Runtime
