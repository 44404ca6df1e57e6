/*
 * Leads the player through the first visit to the league while preparing the profile for it. Build
 * looks up the starting league once, then returns a sequence that writes the profile, shows the
 * pointer until the league scene is loaded, sends the start event and waits for the scene to
 * close. The steps share the profile through captured pointers, so each sees what the earlier ones
 * wrote.
 */
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LeagueTutorialBehaviorTree.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

// The first league of the first set; none (logged) without one.
std::optional<std::string> FirstLeagueId(const std::shared_ptr<LeaguesConfigurationProvider>& provider) {
    // A configuration that cannot be read must not stop the tutorial from being built, so the
    // exception ends here as a log line and an empty result.
    try {
        const std::shared_ptr<const LeaguesConfiguration> configuration = provider ? provider->Get() : nullptr;
        if (configuration && !configuration->LeaguesSet.empty()) {
            const LeaguesSetConfiguration& first = configuration->LeaguesSet.begin()->second;
            // Only the front league of the first set is considered: if it has no id, later leagues
            // and sets are not tried.
            if (!first.Leagues.empty() && first.Leagues.front().LeagueId) return first.Leagues.front().LeagueId;
        }
        Engine::Log::Error("The league tutorial finds no first league; the profile's league id stays");
    } catch (const std::exception& e) {
        Engine::Log::Error("The league tutorial cannot read the leagues configuration: {}", e.what());
    }
    return std::nullopt;
}

} // namespace

void LeagueTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    LobbyTutorialBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr LeagueTutorialBehaviorTree::Build() {
    // Read here, outside the sequence, so the lookup and its possible error log happen once per
    // build and not at the step that uses the id.
    const std::optional<std::string> leagueId = FirstLeagueId(m_leaguesConfigurationProvider);
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    // The profile steps come before the pointer, so the id, run count and start date are in place
    // when the player is shown the way to the league.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Funnel("Tutorial_League_Unlock_Start", "Lobby"),
        TreeNodes::Action([profile, leagueId] {
            // With no league found this step does nothing, and the sequence still goes on to the
            // run count and start date.
            if (leagueId) Engine::Deref(profile, "m_playerProfile").SetLeagueId(leagueId);
        }),
        TreeNodes::Action([profile] { ++Engine::Deref(profile, "m_playerProfile").LeagueRunsCount; }),
        TreeNodes::Action([profile] { Engine::Deref(profile, "m_playerProfile").SetLeagueStartDate(Engine::DateTime::UtcNow()); }),
        Pointer(true),
        WaitLoaded(TutorialScenes::League),
        Pointer(false),
        std::make_shared<LoggedStep>("The league tutorial's Event_Start", [profile, send = m_sendEventStartAnalyticsEventCommand] {
            Analytics::EventStartAnalyticsEventData data;
            data.EventType = "Leagues";
            // The id is taken from the profile, not from leagueId, so an id kept from before is
            // sent when the configuration gave none; with neither, the event carries an empty
            // string.
            data.EventId = Engine::Deref(profile, "m_playerProfile").LeagueId().value_or("");
            data.ScreenName = "League";
            data.GameMode = GameMode::Journey;
            data.ArgumentType = "event_id";
            Engine::Deref(send, "m_sendEventStartAnalyticsEventCommand").Execute(std::move(data));
        }),
        WaitUnloaded(TutorialScenes::League),
    });
}

} // namespace Client::Runtime
