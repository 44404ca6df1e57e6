/*
 * Builds the trees that fill a tooltip with the lines of one league reward, show it for a time and
 * hide it again. Each derived Build picks the reward, one by trophy index in the player's league
 * set, the other by the row's place in the player's league, and hands it to the shared Flow. A
 * null reward is the agreed sign that there is nothing to show. The lines are made while the tree
 * is built, not when its steps run, so a tree shows the profile and configuration of the moment it
 * was built.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeagueRewardTooltipBehaviorTrees.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueRewardLine.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void LeagueRewardTooltipBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_rewardTemplate);
    map.Remap(m_tooltip);
    map.Remap(m_rewardsParent);
}

void LeagueRewardTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // This one may stay unset, since the step that sends the event tests it; the profile and the
    // configuration provider are required by both Build methods.
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// `reward` is read only during this call and no step keeps it, so the caller's configuration may
// be released once the tree is returned.
BehaviorTree::NodePtr LeagueRewardTooltipBehaviorTree::Flow(const RewardsMap* reward, const std::string& element, BehaviorTree::NodePtr first) {
    // Copied to a local so that the steps capture the reference and not `this`.
    const auto tooltip = m_tooltip;
    const auto hide = TreeNodes::Action([tooltip] { TreeNodes::SetActive(tooltip, false); });
    // `first` is dropped here as well, so without a reward a trophy's tree leaves the other
    // tooltips as they are.
    if (!reward) return hide;

    Engine::Transform& parent = Engine::Deref(m_rewardsParent, "m_rewardsParent");
    const LeaderboardLeagueLabelRewardItemView& prototype = Engine::Deref(m_rewardTemplate, "m_rewardTemplate");
    // Counting down keeps the indexes still to be visited valid even if a child leaves the list.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Engine::GameObject& child = parent.GetChild(i).GetGameObject();
        // The template sits among the lines and is the source of the copies below, so it has to
        // outlive the clearing.
        if (&child == &prototype.GetGameObject()) continue;
        child.SetActive(false); // out of the layout at once; gone at the frame's end
        Engine::Object::Destroy(&child);
    }
    for (const auto& [id, amount] : *reward) {
        Engine::GameObject& made = Engine::GameObject::Instantiate(prototype.GetGameObject(), &parent);
        const auto line = made.GetComponent<LeaderboardLeagueLabelRewardItemView>();
        // LeagueTrophiesLook makes both the template line and its visible part inactive, so a copy
        // needs both switched on to be seen.
        if (line->RewardParent()) line->RewardParent()->GetGameObject().SetActive(true);
        made.SetActive(true);
        LeagueRewardLine::Dress(line->Icon(), line->Amount(), id, amount, m_rewardsIcons.get(), "League reward tooltip");
    }

    BehaviorTree::NodeList steps;
    // This has to come before the tooltip is shown: the trophy tree's list of tooltips to hide
    // includes its own, and the other order would hide the one just opened.
    if (first) steps.push_back(std::move(first));
    steps.push_back(TreeNodes::Action([tooltip] { TreeNodes::SetActive(tooltip, true); }));
    steps.push_back(std::make_shared<LoggedStep>("League reward tooltip's Screen_Interaction",
                                                 [element, send = m_sendScreenInteractionAnalyticsEventCommand] {
                                                     if (send) send->Execute({element, "League", std::nullopt, {}});
                                                 }));
    steps.push_back(std::make_shared<BehaviorTree::Wait>(m_timeToHide));
    steps.push_back(hide);
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

void ShowLeaderboardLeagueTrophyRewardTooltipBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    LeagueRewardTooltipBehaviorTree::RemapReferences(map);
    map.Remap(m_leaderboardLeagueTrophyView);
    // Without this a cloned tree would go on hiding the tooltips of its source.
    for (auto& tooltip : m_tooltips) map.Remap(tooltip);
}

BehaviorTree::NodePtr ShowLeaderboardLeagueTrophyRewardTooltipBehaviorTree::Build() {
    const int index = Engine::Deref(m_leaderboardLeagueTrophyView, "m_leaderboardLeagueTrophyView").Index();
    const std::string setId = Engine::Deref(m_playerProfile, "m_playerProfile").LeagueSetId.value_or("");
    // Kept in a local until Flow returns, because `set` and `reward` are looked up inside it.
    const auto configuration = Engine::Deref(m_leaguesConfigurationProvider, "m_leaguesConfigurationProvider").Configuration();
    const LeaguesSetConfiguration* set = LeaguePlace::FindSet(configuration.get(), setId);
    const RewardsMap* reward = nullptr;
    // The index is checked at both ends before it is cast to an unsigned type. In a set of three
    // leagues 0 to 2 pass, while 3 or -1 gives the warning and a null reward.
    if (!set || index < 0 || index >= static_cast<int>(set->Leagues.size()))
        Engine::Log::Warning("League trophy tooltip: the set '{}' has no league {}; no tooltip.", setId, index);
    else if (const auto& rewards = set->Leagues[static_cast<std::size_t>(index)].LeaguePlaceRewards; rewards.empty())
        Engine::Log::Warning("League trophy tooltip: the league '{}' has no place reward; no tooltip.",
                             set->Leagues[static_cast<std::size_t>(index)].LeagueId.value_or(""));
    else
        reward = &rewards[0].second;
    const auto tooltips = m_tooltips;
    return Flow(reward, "ShowTrophyReward" + std::to_string(index) + "Tooltip", TreeNodes::Action([tooltips] {
                    for (const auto& tooltip : tooltips) TreeNodes::SetActive(tooltip, false);
                }));
}

void ShowLeagueLeaderboardItemRewardLabelBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    LeagueRewardTooltipBehaviorTree::RemapReferences(map);
    map.Remap(m_leaderboardLeagueItemView);
}

BehaviorTree::NodePtr ShowLeagueLeaderboardItemRewardLabelBehaviorTree::Build() {
    const int position = Engine::Deref(m_leaderboardLeagueItemView, "m_leaderboardLeagueItemView").Model().Position;
    const std::string leagueId = Engine::Deref(m_playerProfile, "m_playerProfile").LeagueId().value_or("");
    const auto league =
        Engine::Deref(m_leaguesConfigurationProvider, "m_leaguesConfigurationProvider").ActiveLeagueLeaderboardConfiguration(leagueId);
    // Looked up by place, unlike the trophy's tree, which takes the first entry of the list.
    // `league` must stay alive until Flow returns, as the reward belongs to it.
    const RewardsMap* reward = league ? league->LeaguePlaceRewards.Find(position) : nullptr;
    if (!reward) Engine::Log::Info("League row tooltip: no reward of place {} in '{}'; no tooltip.", position, leagueId);
    return Flow(reward, "ShowReward" + std::to_string(position) + "Tooltip", nullptr);
}

} // namespace Client::Runtime
