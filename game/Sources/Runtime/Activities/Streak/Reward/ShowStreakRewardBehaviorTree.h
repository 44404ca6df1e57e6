#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemView.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The overlay of a reached milestone, run with the milestone's position (cache off: a tree per
// run). At build: the items of earlier runs switched off (kept); the chest kind (2 the last
// milestone, 1 from position / (count − 1) ≥ 0.4, else 0); claimIndex, the first unclaimed
// entry of the streak's rewards (−1 for none); one item per reward of the milestone under
// m_rewardsParent with its amount and icon, on the fly-out start, bent −1 in the first half,
// +1 in the second and straight in the middle of an odd count.
// The tree: the chest of its kind shown, m_delayBeforeRewardsAppearance ms, the overlay on,
// the chest's open effect completed and played, "ChestOpening", the items appearing
// m_rewardsAppearanceDelay ms apart, the claim of claimIndex through the streak service (which
// pays nothing for −1), the "GetLTEReward" haptic, the coins counter set to the balance, then
// Running until the overlay is switched off (the claim button's tree).
class ShowStreakRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    Engine::Ref<Engine::GameObject> m_rewardOverlay;
    Engine::Ref<Engine::Transform> m_rewardsParent;
    std::vector<Engine::Ref<Engine::GameObject>> m_chestObjects;
    std::vector<Engine::Ref<Effects::Effect<>>> m_chestOpenEffects;
    Engine::Ref<StreakRewardItemView> m_streakRewardItemView;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    int m_delayBeforeRewardsAppearance = 1500;
    Engine::Ref<Engine::Transform> m_rewardsFlyStart;
    int m_rewardsAppearanceDelay = 200;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreakService> m_streakService;
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_softCurrencyCounterViewState;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    // The chest kind of the milestone at `position` of `count`.
    static int ChestKindOf(int position, int count);
    // The bend of reward i (from 1) of n.
    static int MultiplierOf(int i, int n);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowStreakRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int position) override;
};

} // namespace Client::Runtime
