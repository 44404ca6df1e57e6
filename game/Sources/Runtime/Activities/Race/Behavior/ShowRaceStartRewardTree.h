#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceRewardView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class PlayerProfile;
namespace Haptic {
class PlayOneShotHaptic;
}

// The overlay that presents a stage's start reward (already granted). Built with the reward:
// one copy of m_rewardTemplate per item under m_rewardsLayout, on, its reward parent on, its
// amount ("infinite_life" as hours or minutes, others "x{amount}") and icon (none for an
// unknown id). The tree, a Sequence: the overlay on; the info logo set to the stage's
// (LogoSprites at CurrentStageIndex; outside the list it stays, logged); the haptic
// CollectRacePrize; a click on m_closeButton; the overlay off.
class ShowRaceStartRewardTree final : public BehaviorTree::Engine::ComponentBehaviorTree<RewardsMap> {
public:
    Engine::Ref<Engine::GameObject> m_rewardOverlay;
    Engine::Ref<RaceRewardView> m_rewardTemplate;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    Engine::Ref<Engine::Transform> m_rewardsLayout;
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::Image> m_infoLogoImage;
    std::vector<std::shared_ptr<Engine::Sprite>> m_logoSprites;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRaceStartRewardTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(RewardsMap rewards) override;
};

} // namespace Client::Runtime
