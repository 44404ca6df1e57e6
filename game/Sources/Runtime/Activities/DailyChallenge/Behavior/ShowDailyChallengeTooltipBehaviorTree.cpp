/*
 * Fills and places the reward tooltip while the tree is built, then returns a Sequence that only
 * plays the haptic and switches the tooltip on and off. Build first rejects an index it cannot
 * show, before touching the scene, so a refused tap leaves the entries and position of the last
 * tooltip as they were. FillEntries reuses one parent for every milestone, which is why it clears
 * the old entries before adding new ones.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Object.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void ShowDailyChallengeTooltipBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_tooltip);
    map.Remap(m_rewardsParent);
    map.Remap(m_rewardTemplate);
    for (auto& place : m_placePositions) map.Remap(place);
}

void ShowDailyChallengeTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

void ShowDailyChallengeTooltipBehaviorTree::FillEntries(const OrderedMap<std::string, int>& rewards) {
    Engine::Transform& parent = Engine::Deref(m_rewardsParent, "m_rewardsParent");
    Engine::GameObject& prototype = Engine::Deref(m_rewardTemplate, "m_rewardTemplate").GetGameObject();
    // Goes backwards because detaching an entry shortens the child list; counting up would skip
    // the one after each removed entry.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Engine::GameObject& entry = parent.GetChild(i).GetGameObject();
        // The template may sit under the same parent and must survive, as the copies below are
        // made from it.
        if (&entry == &prototype) continue;
        // Out of the drawing now; the destroy itself waits for the frame's end.
        entry.SetActive(false);
        // Detached at once so that the new entries do not share the parent with old ones still
        // awaiting destruction.
        entry.GetTransform().SetParent(nullptr, false);
        Engine::Object::Destroy(&entry);
    }
    for (const auto& [rewardId, amount] : rewards) {
        Engine::GameObject& made = Engine::GameObject::Instantiate(prototype, &parent);
        // A copy takes over the template's active state, so it is switched on in case the template
        // is kept off.
        made.SetActive(true);
        const Engine::Ref<TooltipRewardView> entry = made.GetComponent<TooltipRewardView>();
        if (!entry) continue;
        if (entry->Amount()) entry->Amount()->SetText(ShowChestRewardBehaviorTree::AmountText(rewardId, amount));
        // With no icon set, the sprite is cleared; otherwise the copy would show the template's
        // own picture for any reward.
        if (m_rewardsIcons)
            m_rewardsIcons->SetIcon(entry->Icon(), rewardId);
        else if (entry->Icon())
            entry->Icon()->SetSprite(nullptr);
    }
}

BehaviorTree::NodePtr ShowDailyChallengeTooltipBehaviorTree::Build(int index) {
    const auto nothing = [] { return TreeNodes::Action([] {}); };
    const std::shared_ptr<DailyChallengeData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData();
    // Rewards are claimed in track order, so a count covers them: with ReceivedRewardsNum 2,
    // indexes 0 and 1 do nothing and 2 goes on.
    if (!data || index < data->ReceivedRewardsNum) return nothing();
    const auto places = static_cast<int>(m_placePositions.size());
    const auto& milestones = data->Milestones();
    // The range tests come before the element access and short-circuit, so m_placePositions is
    // read only with a valid index.
    if (index < 0 || !milestones || index >= static_cast<int>(milestones->size()) || index >= places ||
        !m_placePositions[static_cast<std::size_t>(index)])
        return nothing();

    Engine::RectTransform& parent = Engine::Deref(m_rewardsParent, "m_rewardsParent");
    // Compared with the number of places, not milestones: with five places index 4 gets 0.8 and
    // index 3 gets 0.5, and on a track of three milestones the last one still gets 0.5.
    parent.SetPivot({index + 1 == places ? LastPivotX : PivotX, parent.Pivot().y});
    FillEntries((*milestones)[static_cast<std::size_t>(index)].Rewards);
    Engine::Deref(m_tooltip, "m_tooltip").GetTransform().SetPosition(m_placePositions[static_cast<std::size_t>(index)]->Position());

    // Starts as a step that does nothing, so the Sequence has a valid first node when either
    // haptic service is absent.
    BehaviorTree::NodePtr haptic = nothing();
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        haptic = Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider,
                                                       Haptic::HapticConfig::EntryType::SelectDCRewardView);
    // Makes a new node per call, each holding its own `on`, so one helper serves both the showing
    // and the hiding step.
    const auto shown = [tooltip = m_tooltip](bool on) {
        return TreeNodes::Action([tooltip, on] { Engine::Deref(tooltip, "m_tooltip").SetActive(on); });
    };
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::move(haptic),
        shown(true),
        std::make_shared<BehaviorTree::Wait>(static_cast<double>(m_tooltipTime)),
        shown(false),
    });
}

} // namespace Client::Runtime
