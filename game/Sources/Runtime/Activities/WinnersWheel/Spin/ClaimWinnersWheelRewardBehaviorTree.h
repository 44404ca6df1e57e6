#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/ShowWinnersWheelRewardCommand.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A spin's claim, built per section. Building grants {id: amount} (the random-booster ids as
// the booster they stand for) with PlayerProfile::AddRewards. The tree: the rewards analytics
// ("Winners_Wheel", "winners_wheel_reward", Journey, "winners_wheel"), the haptic GetLTEReward,
// the reward popup (a failing popup is logged and the claim goes on: the reward is paid), the
// coins counter set to the balance.
class ClaimWinnersWheelRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<WinnersWheelRewardConfig> {
public:
    Engine::Ref<ShowWinnersWheelRewardCommand> m_showRewardCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounter;
    std::shared_ptr<Analytics::SendRewardsAnalyticsCommand> m_sendRewardsAnalyticsCommand;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    ClaimWinnersWheelRewardBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ClaimWinnersWheelRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_showRewardCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(WinnersWheelRewardConfig section) override;
};

} // namespace Client::Runtime
