/*
 * Builds a tree that shows the league's countdown until its end and the time-is-over display from
 * then on. Build works out the end moment once, from profile and configuration, so a changed
 * league or start date takes effect only with another Build. The tree tries the running branch
 * first and falls back to the ended step, which both branches share.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueTimerBehaviorTree.h"

#include <optional>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

namespace Client::Runtime {

void LeaderboardLeagueTimerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_leaderboardLeaguePopupView);
}

void LeaderboardLeagueTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
}

BehaviorTree::NodePtr LeaderboardLeagueTimerBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    // Stays empty when the profile, the provider, the league id or the league's configuration is
    // missing.
    std::optional<Engine::DateTime> end;
    if (m_playerProfile && m_leaguesConfigurationProvider && m_playerProfile->LeagueId())
        if (const auto league =
                m_leaguesConfigurationProvider->ActiveLeagueLeaderboardConfiguration(*m_playerProfile->LeagueId()))
            end = m_playerProfile->LeagueStartDate() + Engine::TimeSpan::FromSeconds(league->LeagueTimeDuration);
    const Engine::Ref<LeaderboardLeaguePopupView> view = m_leaderboardLeaguePopupView;
    const auto timer = [view](bool shown) {
        if (!view || !view->GetTimerView())
            return;
        if (shown) {
            if (view->GetTimerView()->Show())
                view->GetTimerView()->Show()->Execute();
        } else if (view->GetTimerView()->Hide()) {
            view->GetTimerView()->Hide()->Execute();
        }
    };
    const auto timeIsOver = [view](bool shown) {
        if (view)
            TreeNodes::SetActive(view->TimeIsOver(), shown);
    };
    const auto ended = TreeNodes::Action([timer, timeIsOver] {
        timer(false);
        timeIsOver(true);
    });
    // With no known end the league counts as over.
    if (!end)
        return ended;
    const Engine::DateTime at = *end;
    // Strict comparison in UTC: a start at 12:00:00 with a duration of 3600 ends at 13:00:00, and
    // at exactly that moment this is already false.
    const auto before = [at] { return Engine::Clock::Get().UtcNow() < at; };
    // A false first condition fails the sequence before the timer is touched. Otherwise the loop
    // repeats wait and check: while time remains the check fails and UntilSuccess starts over, and
    // once it is up the ended step runs and completes the loop.
    const auto running = std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::Condition(before),
        TreeNodes::Action([view, timer, timeIsOver, at] {
            timer(true);
            if (view && view->GetTimerView() && view->GetTimerView()->StartCommand())
                view->GetTimerView()->StartCommand()->Execute(at);
            timeIsOver(false);
        }),
        std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Sequence>(NodeList{
            BehaviorTree::BT::Wait(1000.0),
            TreeNodes::Condition([before] { return !before(); }),
            ended,
        })),
    });
    // When running completes, the selector stops there, so ended does not run a second time.
    return std::make_shared<BehaviorTree::Selector>(NodeList{running, ended});
}

} // namespace Client::Runtime
