/*
 * Builds a tree that keeps the no-ads button in step with the player's level and no-ads status.
 * Inject fills the services first, since Build copies them into the nodes' lambdas. The outer
 * UntilSuccess is the loop: the unlocked branch is forced to fail, so it starts over, while the
 * locked branch succeeds and ends the tree.
 */
#include "game/Sources/Runtime/Activities/Lobby/NoAdsButton/NoAdsLobbyButtonPresenceBehaviorTree.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void NoAdsLobbyButtonPresenceBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_playerProfile, container);
    ::Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr NoAdsLobbyButtonPresenceBehaviorTree::Build() {
    using namespace BehaviorTree;
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    // A missing profile, provider or configuration, or an exception while reading them, counts as
    // locked. This check also shields the nodes below, which use the profile without a null test.
    const auto unlocked = std::make_shared<ConditionNode>([profile, provider = m_gameConfigurationProvider] {
        try {
            const std::shared_ptr<const GameConfiguration> configuration = provider ? provider->Configuration() : nullptr;
            return profile && configuration && profile->CurrentLevel() >= configuration->NoAdsUnlockLevel;
        } catch (const std::exception& e) {
            ::Engine::Log::Error("NoAdsLobbyButtonPresenceBehaviorTree: no game configuration: {}", e.what());
            return false;
        }
    });
    const auto show = [button = m_button](bool active) {
        return std::make_shared<ActionNode>([button, active] {
            if (button) button->SetActive(active);
        });
    };
    const auto noAds = [profile] { return profile->HasNoAds(); };
    const auto untilNoAdsIs = [profile](bool value) {
        return std::make_shared<UntilSuccess>(std::make_shared<ConditionNode>([profile, value] { return profile->HasNoAds() == value; }));
    };
    // Say the unlock level is 10, the player is at 12 and has ads: the first sequence fails at its
    // condition, so the second shows the button and waits. When HasNoAds turns true that sequence
    // succeeds, AlwaysFailure makes it a failure, and the next round hides the button.
    const NodePtr presence = std::make_shared<AlwaysFailure>(std::make_shared<Selector>(NodeList{
        std::make_shared<Sequence>(NodeList{std::make_shared<ConditionNode>(noAds), show(false), untilNoAdsIs(false)}),
        std::make_shared<Sequence>(NodeList{show(true), untilNoAdsIs(true)}),
    }));
    return std::make_shared<UntilSuccess>(BehaviorTreeIf::Create(unlocked)->Then(presence)->Else(show(false)));
}

} // namespace Client::Runtime
