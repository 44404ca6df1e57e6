#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/TooltipRewardView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;

struct RewardTooltipInput {
    int PositionIndex = 0; // into m_placePositions
    RewardsMap Reward;
};

// A stage's win reward in a tooltip, built with the input:
//  1. the stage finished (StageFinished): a node that succeeds at once, nothing shown;
//  2. every child of m_rewardsParent but the template's object destroyed;
//  3. one copy of the template per reward, on, with its amount ("infinite_life" as hours or
//     minutes, others "x{amount}") and icon; a reward without icon shows no tooltip (logged);
//  4. the tooltip at the world position of place marker PositionIndex (outside the markers
//     it stays, logged);
//  5. a Sequence: the tooltip on, m_tooltipTime ms, the tooltip off.
class ShowRewardTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<RewardTooltipInput> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::Transform> m_rewardsParent;
    Engine::Ref<TooltipRewardView> m_rewardTemplate;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    std::vector<Engine::Ref<Engine::Transform>> m_placePositions;
    int m_tooltipTime = 2000; // milliseconds
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRewardTooltipBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(RewardTooltipInput input) override;
};

} // namespace Client::Runtime
