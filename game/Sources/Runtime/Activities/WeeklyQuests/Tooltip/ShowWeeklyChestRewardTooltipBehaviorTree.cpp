/*
 * Fills and shows the reward tooltip of one chest. Build does the preparation at once: it hides
 * the last tooltip, finds the new one and its chest by index, and remakes the reward rows from the
 * template. The tree it returns only switches the finished tooltip on, waits and switches it off.
 * m_tooltip carries the shown tooltip from one build to the next.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/ShowWeeklyChestRewardTooltipBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Object.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

namespace {

template <typename T>
Engine::Ref<T> At(const std::vector<Engine::Ref<T>>& list, int index) {
    // An index outside the list gives an empty reference, so callers test the result and not the
    // index.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : Engine::Ref<T>();
}

} // namespace

// The icon set and the profile are shared pointers, which clones keep in common.
void ShowWeeklyChestRewardTooltipBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    for (auto& tooltip : m_tooltips) map.Remap(tooltip);
    for (auto& place : m_placePositions) map.Remap(place);
    map.Remap(m_tooltip);
}

void ShowWeeklyChestRewardTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowWeeklyChestRewardTooltipBehaviorTree::Build(int index) {
    using namespace WeeklyQuestsNodes;
    // Done before any check, so the previous tooltip goes away even when this build fails.
    if (m_tooltip) m_tooltip->GetGameObject().SetActive(false);
    const Engine::Ref<WeeklyRewardTooltipView> tooltip = At(m_tooltips, index);
    std::shared_ptr<WeeklyRewardData> chest;
    if (m_playerProfile && m_playerProfile->WeeklyQuests()) {
        const auto& chests = m_playerProfile->WeeklyQuests()->WeeklyRewards();
        if (index >= 0 && index < static_cast<int>(chests.size())) chest = chests[static_cast<std::size_t>(index)];
    }
    if (!tooltip || !chest || !tooltip->RewardsParent() || !tooltip->RewardTemplate()) {
        Engine::Log::Error("Weekly quests: no tooltip or chest {}", index);
        return Fail();
    }
    // Stored before the rows are made, so the next build can hide it.
    m_tooltip = tooltip;
    Engine::Transform& rows = *tooltip->RewardsParent();
    Engine::GameObject& rowTemplate = tooltip->RewardTemplate()->GetGameObject();
    // Counts down because detaching a row shifts the indices of the ones after it.
    for (int i = rows.ChildCount() - 1; i >= 0; --i) {
        Engine::GameObject& row = rows.GetChild(i).GetGameObject();
        // The template may sit among the rows and must survive, as the new rows are copied from
        // it.
        if (&row == &rowTemplate) continue;
        row.SetActive(false);
        row.GetTransform().SetParent(nullptr, false);
        Engine::Object::Destroy(&row);
    }
    for (const auto& [rewardId, amount] : chest->Rewards) {
        // Only the icon lookup uses the replaced id; the amount text and the error keep the
        // reward's own.
        const std::string iconId = AwardIds::IsAwardBoosterType(rewardId) ? AwardIds::BoosterTypeToRandomBooster(rewardId) : rewardId;
        std::shared_ptr<Engine::Sprite> icon = m_rewardsIcons ? m_rewardsIcons->Find(iconId) : nullptr;
        if (!icon) {
            Engine::Log::Error("Weekly quests: no icon for the reward '{}'; the tooltip is not shown", rewardId);
            // The tooltip is not switched on, as that happens in the tree. Rows already made stay
            // until the next build for this chest clears them.
            return Fail();
        }
        Engine::GameObject& made = Engine::GameObject::Instantiate(rowTemplate, &rows);
        // Switches the copy on even if the template is kept inactive.
        made.SetActive(true);
        const Engine::Ref<TooltipRewardView> row = made.GetComponent<TooltipRewardView>();
        if (row && row->Amount()) row->Amount()->SetText(ShowChestRewardBehaviorTree::AmountText(rewardId, amount));
        if (row && row->Icon()) row->Icon()->SetSprite(std::move(icon));
    }
    // A chest without a place leaves its tooltip where it stands.
    if (const Engine::Ref<Engine::Transform> place = At(m_placePositions, index))
        tooltip->GetGameObject().GetTransform().SetPosition(place->Position());
    const Engine::Ref<Engine::GameObject> object(tooltip->GetGameObject());
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([object] {
            // The reference is tested when the node runs, because the tooltip may be gone by then.
            if (object) object->SetActive(true);
        }),
        std::make_shared<BehaviorTree::Wait>(static_cast<double>(m_tooltipTime)),
        Action([object] {
            if (object) object->SetActive(false);
        }),
    });
}

} // namespace Client::Runtime
