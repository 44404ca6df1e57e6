/*
 * Fills the reward overlay while the tree is being built and returns a Sequence that shows it
 * until the player clicks it away. The items with their amounts and icons are made during Build
 * from the reward passed in, while the overlay switch, the logo, the haptic and the wait for the
 * click happen only as the nodes run. Build reads the injected services, so Inject has to come
 * first.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceStartRewardTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/Trees/WaitForClick.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// Clone copies the fields as they are, so the scene references of a clone are redirected here
// through the map. A new Engine::Ref field needs its own line; the icons and logo sprites are
// shared pointers and stay shared.
void ShowRaceStartRewardTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_rewardOverlay);
    map.Remap(m_rewardTemplate);
    map.Remap(m_rewardsLayout);
    map.Remap(m_closeButton);
    map.Remap(m_infoLogoImage);
}

void ShowRaceStartRewardTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr ShowRaceStartRewardTree::Build(RewardsMap rewards) {
    // Without a template or a layout no item is made, yet the overlay still opens and waits for
    // its click.
    if (m_rewardTemplate && m_rewardsLayout) {
        for (const auto& [rewardId, amount] : rewards) {
            Engine::GameObject& made = Engine::GameObject::Instantiate(m_rewardTemplate->GetGameObject(), m_rewardsLayout.Get());
            made.SetActive(true);
            const Engine::Ref<RaceRewardView> item = made.GetComponent<RaceRewardView>();
            if (item->RewardParent()) item->RewardParent()->GetGameObject().SetActive(true);
            if (item->Amount()) item->Amount()->SetText(ShowChestRewardBehaviorTree::AmountText(rewardId, amount));
            if (m_rewardsIcons) m_rewardsIcons->SetIcon(item->Icon(), rewardId);
        }
    }
    const auto profile = m_playerProfile;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        RaceScreenNodes::SetActive(m_rewardOverlay, true, "m_rewardOverlay"),
        TreeNodes::Action([image = m_infoLogoImage, sprites = m_logoSprites, profile] {
            // The stage index is read when this node runs, not during Build. Without a profile or
            // race data it falls back to index 0, the first logo.
            const auto& race = profile ? profile->RaceData : nullptr;
            RaceScreenNodes::ShowStageLogo(image, sprites, race ? race->CurrentStageIndex : 0);
        }),
        RaceScreenNodes::Haptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::CollectRacePrize),
        std::make_shared<TreeNodes::WaitForClick>(m_closeButton),
        RaceScreenNodes::SetActive(m_rewardOverlay, false, "m_rewardOverlay"),
    });
}

} // namespace Client::Runtime
