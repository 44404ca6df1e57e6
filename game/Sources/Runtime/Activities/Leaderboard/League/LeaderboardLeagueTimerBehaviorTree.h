#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardLeaguePopupView;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The league countdown; the end is LeagueStartDate + LeagueTimeDuration as built. Before the
// end: the timer shown and counting to it, time-is-over hidden, then every 1000 ms a check
// that ends it once the end has passed (timer hidden, time-is-over shown). At or after the
// end, or without a league: the time-is-over display at once.
class LeaderboardLeagueTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    Engine::Ref<LeaderboardLeaguePopupView> m_leaderboardLeaguePopupView;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardLeagueTimerBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
