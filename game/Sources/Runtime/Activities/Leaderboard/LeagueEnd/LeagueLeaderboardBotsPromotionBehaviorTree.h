#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeagueLeaderboardBotsCheckupCommand;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The bots' progress while a league runs; never finishes. Once a second: when the profile has
// a league, the league (its configuration read anew) still runs and a check period has passed
// that was not applied (LeagueStartDate + BotsCheckPeriod x (LeagueBotsUpdateCount + 1)), the
// check-up applies every period due; its errors are logged and the loop goes on.
class LeagueLeaderboardBotsPromotionBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int TickInterval = 1000;

    std::shared_ptr<LeagueLeaderboardBotsCheckupCommand> m_leagueLeaderboardBotsCheckupCommand;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeagueLeaderboardBotsPromotionBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
