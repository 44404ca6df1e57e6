#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/TooltipRewardView.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class PlayerProfile;
namespace Haptic {
class PlayOneShotHaptic;
}

// The rewards of milestone i's chest for a moment. While the tree is built:
// 1. i below ReceivedRewardsNum (claimed), or i without a milestone of the track or without a
//    place position (a track longer than the window; the window logs the mismatch): a node
//    that succeeds at once, nothing shown, no haptic;
// 2. m_rewardsParent's pivot x 0.8 at the last place position, else 0.5 (y kept);
// 3. every entry under m_rewardsParent but the template taken out of the drawing and
//    destroyed;
// 4. an entry per reward in the rewards map's order, copied from the template and on: the
//    amount "x{amount}" ("infinite_life" as hours or minutes), the first icon of the id or
//    none;
// 5. m_tooltip moved to m_placePositions[i].
// The tree, a Sequence: the first haptic of type SelectDCRewardView (looked up when the step
// runs; none: nothing); m_tooltip on; m_tooltipTime ms; m_tooltip off. Built anew for every
// tap; the profile and the haptics are resolved from the scene unless set.
class ShowDailyChallengeTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::RectTransform> m_rewardsParent;
    Engine::Ref<TooltipRewardView> m_rewardTemplate;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    std::vector<Engine::Ref<Engine::Transform>> m_placePositions;
    int m_tooltipTime = 2000; // milliseconds
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    static constexpr float LastPivotX = 0.8f;
    static constexpr float PivotX = 0.5f;

    ShowDailyChallengeTooltipBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowDailyChallengeTooltipBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int index) override;

private:
    void FillEntries(const OrderedMap<std::string, int>& rewards);
};

} // namespace Client::Runtime
