#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyChallengeConfiguration;
class DailyChallengeGeneralConfigurationProvider;
class HapticsConfigurationProvider;
class ISoftCurrencyCounterViewState;
class PlayerProfile;
namespace Analytics {
class SendEventStartAnalyticsEventCommand;
class SendRewardsAnalyticsCommand;
} // namespace Analytics
namespace Haptic {
class PlayOneShotHaptic;
}

// The chest overlay's claim. While it is built, with R = ReceivedRewardsNum and n the track's
// length: milestone R's rewards granted (PlayerProfile::AddRewards) and reported
// (SendRewardsAnalyticsCommand: "Calendar", "daily_challenge_reward", "dc_chest", DailyChallenge,
// {"total_progress": the completed days of now's month}); ReceivedRewardsNum = R + 1; when that
// finishes the track, a new one (AssignNewRewards) and Event_Start ("DailyChallenge", the
// month's Id, "Calendar", {"level", "subtype": the new track's last Target}, DailyChallenge,
// "challenge_id"). No chest left to claim grants nothing (logged). The tree: the first
// GetLTEReward haptic; after a finished track the progress tree started on its own run
// instruction; the coins counter set to the balance; the overlay hidden.
class ClaimDailyChallengeRewardTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_claimOverlay;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_progressUpdateTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<DailyChallengeGeneralConfigurationProvider> m_dailyChallengeGeneralConfigurationProvider;
    std::shared_ptr<Analytics::SendRewardsAnalyticsCommand> m_sendRewardsAnalyticsCommand;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounter;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<IConfigurationProvider<DailyChallengeConfiguration>> m_dailyChallengeConfigurationProvider;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    ClaimDailyChallengeRewardTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ClaimDailyChallengeRewardTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_claimOverlay);
        map.Remap(m_progressUpdateTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    // Grants and reports chest R; true when it finished the track.
    bool Claim();
};

} // namespace Client::Runtime
