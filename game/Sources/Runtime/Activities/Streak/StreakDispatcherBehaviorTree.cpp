/*
 * Keeps watching for the moment a new win streak may start and then asks the streak service for
 * one. The tree is built once with a fixed copy of the configuration list, while the profile and
 * the unlock level are read again as the conditions run. The conditions only decide when to ask;
 * the service makes its own checks and may still leave the streak alone.
 */
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherBehaviorTree.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void StreakDispatcherBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streakService, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr StreakDispatcherBehaviorTree::Build() {
    using BehaviorTree::ConditionNode;
    const auto profile = m_playerProfile;
    std::shared_ptr<const StreaksConfiguration> configurations;
    // A provider that throws must not keep the tree from being built. An empty configuration then
    // stands in, so no time-based entry can be live and only the break can make a streak due.
    try {
        if (m_streaksConfigurationProvider) configurations = m_streaksConfigurationProvider->GetStreaksConfiguration();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The streak dispatcher starts without streak configurations: {}", error.what());
    }
    if (!configurations) configurations = std::make_shared<const StreaksConfiguration>();

    // Has to stay first in the sequence: it fails on a missing profile, and the later conditions
    // dereference the profile without a test.
    const auto unlocked = [profile, game = m_gameConfigurationProvider] {
        if (!profile || !game) return false;
        const auto configuration = game->Configuration();
        return configuration && profile->CurrentLevel() >= configuration->StreakUnlockLevel;
    };
    const auto due = [profile, configurations] {
        const Streak& streak = *profile->Streak();
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        return StreakService::BreakIsOver(streak, configurations->StreaksBreakInterval, now) ||
               StreakService::AnyTimeBasedStreakLive(*configurations, streak, now);
    };
    // AlwaysFailure turns even a completed pass into a failure, which is what makes the outer
    // UntilSuccess start over instead of ending. The inner UntilSuccess holds the pass at its
    // condition until a streak is due.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<ConditionNode>(unlocked),
            std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<ConditionNode>(due)),
            std::make_shared<ConditionNode>([profile] { return profile->Streak()->Finished() || !profile->Streak()->Joined(); }),
            std::make_shared<ConditionNode>([profile] { return profile->StreakTutorialStarted; }),
            std::make_shared<LoggedStep>("The streak dispatcher's new streak", [service = m_streakService] {
                if (service) service->TryGenerateNewStreak();
            }),
        })));
}

} // namespace Client::Runtime
