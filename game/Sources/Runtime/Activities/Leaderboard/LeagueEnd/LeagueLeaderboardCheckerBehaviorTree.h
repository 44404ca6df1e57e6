#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The end of a league run, built at each run of its runner (the scene switches its cache
// off, so a restart in the same scene is checked against the new end). Fixed at build: the
// end (LeagueStartDate + LeagueTimeDuration), the league's index in its set and the place
// (LeaguePlace::Find; a profile whose league is not in its set gives a tree that fails, logged). In one
// sequence: running until the end has passed; when a reward is due at the player's stored
// position (LeaguePlace::RewardDue, read then) and LeagueRewardTaken is false, the reward
// panel's tree and a wait until m_rewardPanelContent is inactive (this step always succeeds;
// without a panel it is skipped, logged); then one outcome screen:
//   place <= LeagueTopPlaces: next league below the top league, else the top league's;
//   place >= LeagueSize - LeagueBottomPlaces: relegation above the lowest league, else not
//   enough rank; otherwise not enough rank below the top league, else the top league's.
// A failing screen lets the selector try the next alternative; a missing one fails (logged).
class LeagueLeaderboardCheckerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using Tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>;

    Tree m_showLeaderboardLeagueRewardPanelBehaviorTree;
    Engine::Ref<Engine::GameObject> m_rewardPanelContent;
    Tree m_showLeaderboardLeagueNextLeagueBehaviorTree;
    Tree m_showLeaderboardLeagueTopLeagueBehaviorTree;
    Tree m_showLeaderboardLeagueRelegationLeagueBehaviorTree;
    Tree m_showLeaderboardLeagueNotEnoughRankBehaviorTree;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeagueLeaderboardCheckerBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
