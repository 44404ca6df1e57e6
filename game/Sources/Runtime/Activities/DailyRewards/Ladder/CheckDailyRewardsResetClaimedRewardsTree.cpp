/*
 * Watches the two reset times in the player's daily-rewards record and clears the matching
 * progress when one falls due. Build first reports a cycle start on a first run, then runs two
 * endless loops side by side, one for the whole ladder and one for the free item's cooldown. The
 * loops share the record: DateTime::MinValue in a reset time means that nothing is pending, and
 * each loop writes it back so that one due time fires once.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Ladder/CheckDailyRewardsResetClaimedRewardsTree.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// UntilSuccess over AlwaysFailure: the steps again from the first on every tick.
NodePtr Endless(NodeList steps) {
    // While the first condition fails the Sequence stops there, so an idle tick costs one
    // comparison. AlwaysFailure also turns a finished pass into Failure, so UntilSuccess goes on
    // and the loop ends only when the tree is stopped from outside.
    return std::make_shared<BehaviorTree::UntilSuccess>(
        std::make_shared<BehaviorTree::AlwaysFailure>(std::make_shared<BehaviorTree::Sequence>(std::move(steps))));
}

using Client::Runtime::TreeNodes::Condition;
using Client::Runtime::TreeNodes::Action;

// An event that is logged when it fails and never stops the steps after it.
NodePtr Report(std::string what, std::function<void()> send) {
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedStep>(std::move(what), std::move(send)));
}

// Set (past the minimum) and not later than now.
bool Due(Engine::DateTime at) { return at > Engine::DateTime::MinValue() && at <= Engine::DateTime::UtcNow(); }

} // namespace

void CheckDailyRewardsResetClaimedRewardsTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_dailyRewardsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
    Engine::ResolveIfUnset(m_firstRunState, container);
}

BehaviorTree::NodePtr CheckDailyRewardsResetClaimedRewardsTree::Build() {
    const auto profile = m_playerProfile;
    const auto provider = m_dailyRewardsConfigurationProvider;
    const DailyRewardsExtensions::Data data = profile ? profile->DailyRewards() : nullptr;
    // The error is thrown when the node runs, not while the tree is being built.
    if (!data) return Action([] { throw Engine::InvalidOperationError("CheckDailyRewardsResetClaimedRewardsTree: no player profile"); });
    const auto completedRvRewardId = DailyRewardsExtensions::CompletedRvRewardId(data);
    const auto freeRewardResetAt = DailyRewardsExtensions::FreeRewardResetAt(data);
    const auto allRewardsResetAt = DailyRewardsExtensions::AllRewardsResetAt(data);
    const auto lteAutoShowNumber = DailyRewardsExtensions::LteAutoShowNumber(data);

    // Called at each send, so an event names the activity current at that moment. A missing state,
    // an empty value or any activity but "Lobby" gives "Game_Screen".
    const auto screen = [activity = m_currentActivityState] {
        return activity && activity->Value() == std::optional<std::string>("Lobby") ? "Lobby" : "Game_Screen";
    };
    const auto sendStart = [screen, send = m_sendEventStartAnalyticsEventCommand] {
        if (!send) return;
        Analytics::EventStartAnalyticsEventData event;
        event.EventType = EventType;
        event.ScreenName = screen();
        event.GameMode = GameMode::Journey;
        event.ArgumentType = "event_id";
        send->Execute(std::move(event));
    };
    // The items of the configuration in force; none when it cannot be read.
    const auto itemCount = [provider]() -> int {
        if (!provider) return 0;
        try {
            // Looked up at each call because the ladder reset puts a new configuration in force; a
            // count taken during Build would go stale after the first cycle.
            const auto configuration = DailyRewardsConfigurationExtensions::ActiveConfiguration(provider)->Value();
            return configuration ? static_cast<int>(configuration->Items.size()) : 0;
        } catch (const std::exception& error) {
            Engine::Log::Warning("The daily-rewards cycle end counts no items: {}", error.what());
            return 0;
        }
    };
    const auto sendEnd = [screen, itemCount, completedRvRewardId, send = m_sendEventEndAnalyticsEventCommand] {
        if (!send) return;
        // The completed id doubles as a count of claimed items: with 7 items and id 3, the event
        // carries "3" and 4 remaining.
        const int completed = completedRvRewardId->Value();
        send->Execute({EventType, std::to_string(completed), screen(), itemCount() - completed, nullptr, GameMode::Journey});
    };
    // Either sign is enough: the first-run state or a profile with no sessions yet. `profile`
    // needs no test, since `data` above could only come from a profile that is set.
    const auto firstRun = [profile, state = m_firstRunState] { return (state && state->Value()) || profile->SessionsCount == 0; };
    // Without a provider a logging node takes this place, so the node list below never holds a
    // null entry.
    NodePtr newConfiguration = provider ? DailyRewardsConfigurationExtensions::AssignNewActiveConfigurationAsNode(provider)
                                        : Action([] { Engine::Log::Error("The daily-rewards reset finds no configuration provider"); });

    // The order matters. The end event goes first because it reads the completed id and the item
    // count, which later steps clear or replace. The start event goes last, once the new
    // configuration is assigned. Clearing AllRewardsResetAt disarms the condition: a reset time of
    // 13:00 fails at 12:59, passes at 13:00, and then reads as unset on the next pass.
    NodePtr ladderReset = Endless({
        Condition([allRewardsResetAt] { return Due(allRewardsResetAt->Value()); }),
        Report("The daily-rewards cycle end", sendEnd),
        Action([lteAutoShowNumber] { lteAutoShowNumber->SetValue(0); }),
        Action([allRewardsResetAt] { allRewardsResetAt->SetValue(Engine::DateTime::MinValue()); }),
        Action([freeRewardResetAt] { freeRewardResetAt->SetValue(Engine::DateTime::MinValue()); }),
        Action([completedRvRewardId] { completedRvRewardId->SetValue(0); }),
        std::move(newConfiguration),
        Report("The daily-rewards cycle start", sendStart),
    });
    // Ends the free item's cooldown alone: the completed id, the ladder's reset time and the
    // configuration stay. After a ladder reset this loop finds its time already cleared and does
    // nothing.
    NodePtr freeCooldownEnd = Endless({
        Condition([freeRewardResetAt] { return Due(freeRewardResetAt->Value()); }),
        Action([lteAutoShowNumber] { lteAutoShowNumber->SetValue(0); }),
        Action([freeRewardResetAt] { freeRewardResetAt->SetValue(Engine::DateTime::MinValue()); }),
    });

    // The Selector succeeds on both paths, by its condition on a later run or by Report on a first
    // one, so the loops start either way. It stands outside them, so the first-cycle event is sent
    // at most once per run of the tree.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::Selector>(NodeList{
            Condition([firstRun] { return !firstRun(); }),
            Report("The daily-rewards first cycle start", sendStart),
        }),
        std::make_shared<BehaviorTree::Parallel>(NodeList{std::move(ladderReset), std::move(freeCooldownEnd)}),
    });
}

} // namespace Client::Runtime
