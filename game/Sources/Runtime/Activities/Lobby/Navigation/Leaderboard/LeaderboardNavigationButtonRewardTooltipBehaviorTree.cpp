/*
 * Builds a sequence that does nothing but fail until the league's end has passed, then shows one
 * of two tooltips for a fixed time. The league end and whether the place earns a reward are worked
 * out in Build; the clock and the profile's reward flags are read when the nodes run. Both
 * tooltips share the same show, wait and hide steps.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonRewardTooltipBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

void LeaderboardNavigationButtonRewardTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
}

NodePtr LeaderboardNavigationButtonRewardTooltipBehaviorTree::Build() {
    using namespace LobbyNodes;
    const std::optional<LeaguePlace::Standing> standing =
        LeaguePlace::Find(m_playerProfile, m_leaguesConfigurationProvider, m_leaderboardSave, "The league end on the leaderboard tab");
    // As the tree always fails in this case, neither tooltip is touched.
    if (!standing) return Condition([] { return false; });
    const auto profile = m_playerProfile;
    // The duration is in seconds: 86400 puts the end one day after the start. The condition below
    // is strict, so the exact end moment still counts as running.
    const Engine::DateTime end = profile->LeagueStartDate().AddSeconds(standing->timeDuration);
    const bool rewardDue = standing->hasReward && standing->aboveCount <= standing->topPlaces;
    // The wait length is copied from m_timeToHide during Build, so a later change needs a rebuilt
    // tree. The tooltip ref is captured by value because the actions run after Build has returned.
    const auto showFor = [this](Engine::Ref<Engine::GameObject> tooltip) {
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([tooltip] { SetActive(tooltip, true); }),
            std::make_shared<BehaviorTree::Wait>(static_cast<double>(m_timeToHide)),
            Action([tooltip] { SetActive(tooltip, false); }),
        });
    };
    // The reward condition stands before its tooltip is shown, so a reward already taken falls
    // through to the new-season tooltip with no flash of the other one.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([end] { return Engine::DateTime::UtcNow() > end; }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Condition([rewardDue, profile] { return rewardDue && profile->LeagueUnlocked && !profile->LeagueRewardTaken(); }),
                showFor(m_rewardTooltip),
            }),
            showFor(m_newSeasonTooltip),
        }),
    });
}

} // namespace Client::Runtime
