/*
 * Rebuilds the contents of a reward tooltip and returns a Sequence that shows it for a fixed time.
 * Build first tests the two conditions that refuse the tooltip, then clears the old items, makes
 * the new ones and moves the tooltip, so a refused input leaves the earlier items untouched. The
 * returned nodes only switch the tooltip on and off around the wait.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRewardTooltipBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void ShowRewardTooltipBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_tooltip);
    map.Remap(m_rewardsParent);
    map.Remap(m_rewardTemplate);
    for (auto& place : m_placePositions) map.Remap(place);
}

void ShowRewardTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowRewardTooltipBehaviorTree::Build(RewardTooltipInput input) {
    // An empty action takes the place of the tooltip, so a refused input still gives the caller a
    // node to run rather than null.
    const auto nothing = [] { return TreeNodes::Action([] {}); };
    const auto& race = Engine::Deref(m_playerProfile, "m_playerProfile").RaceData;
    if (race && race->StageFinished) return nothing();
    // One reward without an icon refuses the whole tooltip: with two known ids and one unknown,
    // none of the three is shown. Getting past this loop also means m_rewardsIcons is set whenever
    // the item loop below has a reward to handle.
    for (const auto& [rewardId, amount] : input.Reward)
        if (!m_rewardsIcons || !m_rewardsIcons->Find(rewardId)) {
            Engine::Log::Error("Race reward tooltip: no icon for reward {}; no tooltip is shown", rewardId);
            return nothing();
        }

    Engine::Transform& parent = Engine::Deref(m_rewardsParent, "m_rewardsParent");
    const TooltipRewardView& prototype = Engine::Deref(m_rewardTemplate, "m_rewardTemplate");
    // Counting down keeps the remaining indices right even if a destroyed child leaves the parent
    // at once. The template may itself be a child of this parent and has to survive, since the
    // copies below are made from it.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Engine::GameObject& child = parent.GetChild(i).GetGameObject();
        if (&child != &prototype.GetGameObject()) Engine::Object::Destroy(&child);
    }
    for (const auto& [rewardId, amount] : input.Reward) {
        Engine::GameObject& made = Engine::GameObject::Instantiate(prototype.GetGameObject(), &parent);
        made.SetActive(true);
        const Engine::Ref<TooltipRewardView> item = made.GetComponent<TooltipRewardView>();
        if (item->Amount()) item->Amount()->SetText(ShowChestRewardBehaviorTree::AmountText(rewardId, amount));
        m_rewardsIcons->SetIcon(item->Icon(), rewardId);
    }
    Engine::GameObject& tooltip = Engine::Deref(m_tooltip, "m_tooltip");
    const int index = input.PositionIndex;
    // The index is tested for being negative before the cast, which would turn -1 into a huge
    // number. With three markers, 0 to 2 are valid; index 3 or an unset marker leaves the tooltip
    // where it was, and it is still shown.
    if (index >= 0 && static_cast<std::size_t>(index) < m_placePositions.size() && m_placePositions[static_cast<std::size_t>(index)]) {
        tooltip.GetTransform().SetPosition(m_placePositions[static_cast<std::size_t>(index)]->Position());
    } else {
        Engine::Log::Error("Race reward tooltip: no place marker {} ({} markers)", index, m_placePositions.size());
    }
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        RaceScreenNodes::SetActive(m_tooltip, true, "m_tooltip"),
        std::make_shared<BehaviorTree::Wait>(m_tooltipTime),
        RaceScreenNodes::SetActive(m_tooltip, false, "m_tooltip"),
    });
}

} // namespace Client::Runtime
