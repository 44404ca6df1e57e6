#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The one place that starts new win streaks; endless (UntilSuccess over AlwaysFailure over a
// Sequence, a fresh pass on every tick after a failure or a completed pass):
//  1. CurrentLevel >= the game configuration's StreakUnlockLevel;
//  2. Running until now >= Streak.EndDate + StreaksBreakInterval, or some time-based
//     configuration is live (the list the provider holds when the tree is built);
//  3. the streak finished, or not joined;
//  4. StreakTutorialStarted;
//  5. StreakService::TryGenerateNewStreak (logged and failed when it throws).
// The four fields left unset are resolved from the scene when it is injected.
class StreakDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreakService> m_streakService;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakDispatcherBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
