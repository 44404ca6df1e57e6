/*
 * Shows the league info popup with the share of places that promote. Build reads the active league
 * once and puts the finished text into a single action. Running that action reports the
 * interaction, sets the label and shows the popup object, without going back to the configuration.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeaderboardLeagueInfoPopupBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

std::string ShowLeaderboardLeagueInfoPopupBehaviorTree::Text(int topPlaces, int size) {
    // Also keeps a zero size away from the division below.
    if (size <= 0) {
        Engine::Log::Warning("League info: the league has {} places; the top share shows 0.", size);
        return fmt::format(TopPlacesFormat, 0);
    }
    // Widened before the multiplication so that it can't overflow an int. The division drops the
    // fraction: 10 of 30 places gives 1000 / 30 = 33.
    return fmt::format(TopPlacesFormat, static_cast<long long>(topPlaces) * 100 / size);
}

void ShowLeaderboardLeagueInfoPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

void ShowLeaderboardLeagueInfoPopupBehaviorTree::Awake() {
    if (!m_infoObject || !m_leagueInfoTopPlacesText)
        throw AssertionError("ShowLeaderboardLeagueInfoPopupBehaviorTree on '" + GetGameObject().Name() +
                             "' has no info object or text.");
}

BehaviorTree::NodePtr ShowLeaderboardLeagueInfoPopupBehaviorTree::Build() {
    // Stays null without a profile, a provider or a league id; both numbers then become 0 and Text
    // takes its warning path.
    std::shared_ptr<const LeagueLeaderboardConfiguration> league;
    if (m_playerProfile && m_leaguesConfigurationProvider && m_playerProfile->LeagueId())
        league = m_leaguesConfigurationProvider->ActiveLeagueLeaderboardConfiguration(*m_playerProfile->LeagueId());
    const std::string text = Text(league ? league->LeagueTopPlaces : 0, league ? league->LeagueSize : 0);
    // The captures are copies, so the action doesn't reach back into this component when it runs.
    return TreeNodes::Action([send = m_sendScreenInteractionAnalyticsEventCommand, info = m_infoObject,
                              label = m_leagueInfoTopPlacesText, text] {
        if (send)
            send->Execute({"ShowInfo", "League", std::nullopt, {}});
        if (label)
            label->SetText(text);
        TreeNodes::SetActive(info, true);
    });
}

} // namespace Client::Runtime
