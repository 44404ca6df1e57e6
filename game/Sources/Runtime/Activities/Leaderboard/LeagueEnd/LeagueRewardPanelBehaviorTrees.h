#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeaderboardLeagueRewardPanelView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;
class ResetLeagueProgressCommand;

// The reward of the ended league, taken when the tree is built: LeaguePlace::PlaceReward of
// the player's stored Position in the running league (none without a row or configuration).
class LeagueRewardPanelBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LeaderboardLeagueRewardPanelView> m_leaderboardLeagueRewardPanelView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;

    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_leaderboardLeagueRewardPanelView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    RewardsMap Reward() const;
};

// The league's name as title; its trophy (empty, warned, without one); slot i the i-th entry (its icon, tiers shown as their booster;
// "infinite_life" as hours or minutes, else "x<amount>") and shown; spare slots as they were;
// Content shown. An id without an icon leaves the slot's picture empty, entries beyond the
// slots are left out (both warned).
class ShowLeaderboardLeagueRewardPanelBehaviorTree final : public LeagueRewardPanelBehaviorTree {
public:
    std::shared_ptr<RewardsIcons> m_leaderboardLeagueRewardIconCollection;
    std::shared_ptr<LeaderboardLeagueTrophyCollection> m_leaderboardLeagueTrophyCollection;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueRewardPanelBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The claim: while LeagueRewardTaken is false, the reward granted
// (ResetLeagueProgressCommand::ClaimLeagueReward) and LeagueRewardTaken set in the same
// action (a grant that throws stops here, nothing marked); the coin counter to SoftCurrency;
// Content hidden; Screen_Interaction "League" / "ClaimReward"; Event_Complete "Leagues" with
// the league id read at build.
class HideLeaderboardLeagueRewardPanelBehaviorTree final : public LeagueRewardPanelBehaviorTree {
public:
    std::shared_ptr<ResetLeagueProgressCommand> m_resetLeagueProgressCommand;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> m_sendEventCompleteAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideLeaderboardLeagueRewardPanelBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
