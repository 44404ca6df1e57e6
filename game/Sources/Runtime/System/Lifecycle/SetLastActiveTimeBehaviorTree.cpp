/*
 * Builds a one-node tree that stamps the player's last active time. Inject supplies the profile
 * that Build requires.
 */
#include "game/Sources/Runtime/System/Lifecycle/SetLastActiveTimeBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void SetLastActiveTimeBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // A profile set beforehand wins over the container's.
    if (!m_playerProfile) m_playerProfile = container.Resolve<PlayerProfile>();
}

BehaviorTree::NodePtr SetLastActiveTimeBehaviorTree::Build() {
    if (!m_playerProfile) throw Engine::NullReferenceError("SetLastActiveTimeBehaviorTree has no player profile.");
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    auto lastActiveTime = PlayerProfileExtensions::LastActiveTime(m_playerProfile);
    // The node holds the value and the time, not this component; running the same node again
    // writes the same time.
    return std::make_shared<BehaviorTree::ActionNode>([lastActiveTime, now] { lastActiveTime->SetValue(now); });
}

} // namespace Client::Runtime
