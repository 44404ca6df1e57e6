/*
 * Moves the player from a finished league run into the next one: it picks the league and set,
 * resets the run's profile fields, restarts the league, hides the content and sends analytics.
 * Build picks the target league and set up front, and a problem found there gives a tree that
 * fails before any write. The profile changes only as the steps run, in the order they are pushed.
 * The button is locked meanwhile and unlocked again on success and on failure.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueNextRunBehaviorTrees.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardLeagueRestartLeagueBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEventData.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;

// The id of the league at `index` of `set`, clamped to its leagues (logged when clamped).
std::string ClampedLeague(const LeaguesSetConfiguration& set, const std::string& setId, int index) {
    // A signed count lets an index of -1 or one past the end be compared and clamped as a plain
    // number.
    const int count = static_cast<int>(set.Leagues.size());
    // An empty set would give std::clamp an upper bound of -1 below its lower bound of 0, which is
    // undefined; the exception reaches Build and becomes its failing node.
    if (count == 0) throw std::runtime_error("the league set '" + setId + "' has no league");
    // With 5 leagues, index 5 becomes 4 and index -1 becomes 0, so moving beyond either end stays
    // at that end.
    const int clamped = std::clamp(index, 0, count - 1);
    if (clamped != index)
        Engine::Log::Warning("League next run: the set '{}' has no league at {}; the player stays in its league {}.", setId,
                             index, clamped);
    return set.Leagues[static_cast<std::size_t>(clamped)].LeagueId.value_or("");
}

} // namespace

// These three point into the scene, so a clone must be turned to its own content, button and
// restart tree.
void LeagueNextRunBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_content);
    map.Remap(m_button);
    map.Remap(m_leaderboardLeagueRestartLeagueBehaviorTree);
}

// The analytics commands are optional, as the steps test them before use; the configuration
// provider and the profile are required by BuildRun.
void LeagueNextRunBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
}

// Turns any standard exception from BuildRun into a node that logs and fails when it runs, so the
// caller gets a usable tree either way.
BehaviorTree::NodePtr LeagueNextRunBehaviorTree::Build() {
    try {
        return BuildRun();
    } catch (const std::exception& e) {
        // The text is copied because the node runs long after the exception object is gone.
        const std::string message = e.what();
        return TreeNodes::Condition([message] {
            Engine::Log::Error("League next run: {}; nothing changes.", message);
            return false;
        });
    }
}

BehaviorTree::NodePtr LeagueNextRunBehaviorTree::BuildRun() {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    auto& leagues = Engine::Deref(m_leaguesConfigurationProvider, "m_leaguesConfigurationProvider");
    const std::string currentId = Engine::Deref(profile, "m_playerProfile").LeagueId().value_or("");
    const std::string currentSetId = profile->LeagueSetId.value_or("");
    // Held in a local because currentSet points into this configuration and is used until the new
    // league is chosen.
    const auto configuration = leagues.Configuration();
    const LeaguesSetConfiguration* currentSet = LeaguePlace::FindSet(configuration.get(), currentSetId);
    // An unknown set gives -1, the same as a league that is not found, so one check below covers
    // both.
    const int index = currentSet ? LeaguePlace::IndexOf(*currentSet, currentId) : -1;
    const auto next = leagues.GetNextLeagueSetConfiguration();
    if (!next) throw std::runtime_error("there is no league set for the next run");
    const std::string nextSetId = next->first;
    std::optional<std::string> newId; // none: the profile's league, read when the step runs
    // Staying in the same league needs no index, so it also works when the current league is not
    // in the current set.
    if (m_target != Target::Same) {
        if (index < 0)
            throw std::runtime_error("the league '" + currentId + "' is not in the set '" + currentSetId + "'");
        // A move up is looked up in the next run's set, which may have fewer leagues than the
        // current one. Example: from index 2 it asks for index 3, and a set of 3 leagues gives
        // index 2.
        newId = m_target == Target::Next ? ClampedLeague(next->second, nextSetId, index + 1)
                                         : ClampedLeague(*currentSet, currentSetId, index - 1);
    }

    const auto step = [](auto action) { return TreeNodes::Action(std::move(action)); };
    NodeList steps;
    const auto setId = step([profile, nextSetId] { profile->LeagueSetId = nextSetId; });
    const auto prevScore = step([profile] { profile->SetLeaguePrevScore(0); });
    // With a new league, its id is written directly before the set id; otherwise the league id is
    // left alone and only the set id changes.
    if (newId) {
        steps.push_back(step([profile, newId] { profile->SetLeagueId(newId); }));
        steps.push_back(setId);
        steps.push_back(prevScore);
    } else {
        steps.push_back(prevScore);
        steps.push_back(setId);
    }
    steps.push_back(step([profile] { profile->SetLeagueScore(0); }));
    // Clearing the flag lets the end check offer a reward again for the new run.
    steps.push_back(step([profile] { profile->SetLeagueRewardTaken(false); }));
    // The time is taken when the step runs, not at build, so a player who lingers on the screen
    // loses none of the new run. The end of the run and the bots' periods count from this date.
    steps.push_back(step([profile] { profile->SetLeagueStartDate(Engine::DateTime::UtcNow()); }));
    steps.push_back(step([profile] { profile->PrevLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::None; }));
    steps.push_back(step([profile] { profile->SetPrevLobbyLeaguePlayerPosition(0); }));
    const auto restart = m_leaderboardLeagueRestartLeagueBehaviorTree;
    // The node is created only when this step starts, so it reads the league id after the write
    // above; taken at build, it would be the old league's.
    steps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([restart, profile] {
        return Engine::Deref(restart, "m_leaderboardLeagueRestartLeagueBehaviorTree").Execute(profile->LeagueId().value_or(""));
    }));
    // Placed after the restart, so a restart that fails is not counted and also leaves the content
    // visible for another try.
    steps.push_back(step([profile] { ++profile->LeagueRunsCount; }));
    const auto content = m_content;
    steps.push_back(step([content] { TreeNodes::SetActive(content, false); }));
    // Reporting comes last, once the restart has succeeded, so a failed attempt sends nothing from
    // here. A missing command is skipped.
    steps.push_back(std::make_shared<LoggedStep>("League next run's Screen_Interaction",
                                                 [send = m_sendScreenInteractionAnalyticsEventCommand, element = m_element] {
                                                     if (send) send->Execute({element, "League", std::nullopt, {}});
                                                 }));
    steps.push_back(std::make_shared<LoggedStep>(
        "League next run's analytics",
        [profile, start = m_sendEventStartAnalyticsEventCommand, end = m_sendEventEndAnalyticsEventCommand] {
            const std::string id = profile->LeagueId().value_or("");
            if (start) start->Execute(LeagueEventData::Of(id));
            if (end) end->Execute(Analytics::EventEndAnalyticsEventData("Leagues", id, "League", 0, nullptr, GameMode::Journey));
        }));

    const auto button = m_button;
    // Makes a step that sets the button on or off; without a button the step does nothing and the
    // sequence goes on.
    const auto interactable = [button](bool on) {
        return TreeNodes::Action([button, on] {
            if (button) button->SetInteractable(on);
        });
    };
    // Locking first keeps a second press from starting another run during this one. If a step
    // fails, the selector's second branch unlocks the button and then fails on purpose, so the
    // whole tree reports failure instead of passing for a restart. That branch restores only the
    // button; profile writes already made stay. On success the last step unlocks it.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        interactable(false),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(std::move(steps)),
            std::make_shared<BehaviorTree::Sequence>(NodeList{interactable(true), TreeNodes::Condition([] { return false; })}),
        }),
        interactable(true),
    });
}

} // namespace Client::Runtime
