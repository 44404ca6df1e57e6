#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueLabelRewardItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaguesConfigurationProvider;
class PlayerProfile;

// A league reward in a tooltip. When built: every child of m_rewardsParent but the template's
// destroyed, then one copy of m_rewardTemplate per entry of the reward, in order, shown with
// its visible part ("infinite_life" as hours or minutes, else "x<amount>"; the icon of the id,
// a random-booster id showing its booster's, empty and warned without one). The tree: m_tooltip
// shown, Screen_Interaction "League" / the tree's element, m_timeToHide ms, m_tooltip hidden.
// Without a reward to show, the tree only hides m_tooltip (warned).
class LeagueRewardTooltipBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<LeaderboardLeagueLabelRewardItemView> m_rewardTemplate;
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::Transform> m_rewardsParent;
    float m_timeToHide = 2000; // milliseconds
    std::shared_ptr<RewardsIcons> m_rewardsIcons;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    // The tree over `reward` (none: nothing to show) with `first` run before the tooltip shows.
    BehaviorTree::NodePtr Flow(const RewardsMap* reward, const std::string& element, BehaviorTree::NodePtr first);
};

// The reward listed first in LeaguePlaceRewards of the set's league at its trophy's Index
// (whatever its place), element "ShowTrophyReward<Index>Tooltip"; every trophy tooltip of
// m_tooltips is hidden first.
class ShowLeaderboardLeagueTrophyRewardTooltipBehaviorTree final : public LeagueRewardTooltipBehaviorTree {
public:
    Engine::Ref<LeaderboardLeagueTrophyView> m_leaderboardLeagueTrophyView;
    std::vector<Engine::Ref<Engine::GameObject>> m_tooltips;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueTrophyRewardTooltipBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

// The reward of the row's place in the running league's LeaguePlaceRewards, element
// "ShowReward<Position>Tooltip"; no other tooltip is hidden.
class ShowLeagueLeaderboardItemRewardLabelBehaviorTree final : public LeagueRewardTooltipBehaviorTree {
public:
    Engine::Ref<LeaderboardLeagueItemView> m_leaderboardLeagueItemView;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeagueLeaderboardItemRewardLabelBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
