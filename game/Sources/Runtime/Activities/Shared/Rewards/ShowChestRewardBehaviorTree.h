#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardClaimView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
namespace Haptic {
class PlayOneShotHaptic;
}

struct ChestRewardData {
    OrderedMap<std::string, int> Rewards; // reward id -> amount, in the order shown
    int ChestLevel = 0;                   // index into m_chestObjects
};

// Opens a chest and lets its rewards appear one after another.
// Built from the data (once per build: the component caches its first tree unless its
// disable-cache setting is on): the layout's current children are deactivated (kept), then
// one claim view per reward, in the rewards' order, is made from the template under the
// layout: its amount ("infinite_life" as hours or minutes, others "x{amount}"), its icon (none
// for an unknown id), its flying transform at the fly start and its flight bent to −1 for the
// first half, +1 for the last half and 0 for the middle one of an odd count.
// The tree: the overlay on; the chest at ChestLevel on and every other chest off (none on
// when the level is outside the list); m_delayBeforeRewardsAppearance ms; the chest sound
// (not awaited); the opening haptic when one is set; then each view's appear effect started (not awaited) p × m_rewardsAppearanceDelay
// ms apart. It succeeds when the last effect has started and never hides the overlay.
class ShowChestRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<ChestRewardData> {
public:
    Engine::Ref<Engine::GameObject> m_rewardOverlay;
    Engine::Ref<Engine::Transform> m_rewardsLayout;
    Engine::Ref<RewardClaimView> m_rewardClaimViewTemplate;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    std::vector<Engine::Ref<Engine::GameObject>> m_chestObjects;
    Engine::Ref<Engine::Transform> m_rewardsFlyStart;
    int m_delayBeforeRewardsAppearance = 1000;
    int m_rewardsAppearanceDelay = 200;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    // Played right after the chest sound when all three are set.
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::optional<Haptic::HapticConfig::EntryType> m_openingHaptic;

    // The x-offset multiplier of the reward at `position` (from 1) of `count`.
    static int XOffsetMultiplier(int position, int count);
    // The amount as the claim view shows it.
    static std::string AmountText(const std::string& rewardId, int amount);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChestRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build(ChestRewardData data) override;

private:
    std::vector<Engine::Ref<RewardClaimView>> SpawnViews(const ChestRewardData& data);
};

} // namespace Client::Runtime
