#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The ended league's tooltip. Fixed at build: the running league, the rows above the player,
// the end (LeagueStartDate + LeagueTimeDuration s). Fails before the end; after it the reward
// tooltip when a reward is due (a reward map for the player's saved position, at most
// LeagueTopPlaces rows above), LeagueUnlocked and not LeagueRewardTaken, else the new-season
// tooltip, each shown for m_timeToHide ms. A set not among LeaguesSet or a save without the
// player's row builds a failing tree with a warning. Services left unset are injected.
class LeaderboardNavigationButtonRewardTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    Engine::Ref<Engine::GameObject> m_rewardTooltip;
    Engine::Ref<Engine::GameObject> m_newSeasonTooltip;
    float m_timeToHide = 2000;

    LeaderboardNavigationButtonRewardTooltipBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardNavigationButtonRewardTooltipBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_rewardTooltip);
        map.Remap(m_newSeasonTooltip);
    }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
