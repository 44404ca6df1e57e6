/*
 * Builds the endless tree that closes a finished week and starts the next one. The fields filled
 * by Inject are copied into the steps when Build runs, so they must be set before it. The steps
 * read the end date from the profile at each run, and hand the reported end and the retry time
 * from pass to pass through one shared Rollover.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherBehaviorTree.h"

#include <algorithm>
#include <optional>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

namespace {

// What the passes share: the end already reported and the earliest next try.
struct Rollover {
    // Empty until the first report. An empty optional equals no date, so the first end is never
    // taken for a repeat.
    std::optional<Engine::DateTime> reportedEnd;
    Engine::DateTime retryAt;
};

} // namespace

void WeeklyQuestsDispatcherBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_weeklyQuestsService, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
}

BehaviorTree::NodePtr WeeklyQuestsDispatcherBehaviorTree::Build() {
    using BehaviorTree::ActionNode;
    using BehaviorTree::ConditionNode;
    const auto profile = m_playerProfile;
    const auto state = std::make_shared<Rollover>();
    const auto screen = [activity = m_currentActivityState] {
        return activity && activity->Value() == std::optional<std::string>("Lobby") ? "Lobby" : "Game_Screen";
    };
    // The end date alone would not do: when no new week came it still lies in the past, and the
    // sequence would run again at once.
    const auto ended = [profile, state] {
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        return now >= profile->WeeklyQuests()->EndDate() && now >= state->retryAt;
    };
    const auto reportEnd = [profile, state, screen, send = m_sendEventEndAnalyticsEventCommand] {
        const WeeklyQuests& week = *profile->WeeklyQuests();
        // A retry reaches this step again with the same end date, and the remembered one keeps it
        // from sending a second event.
        if (week.Quests().empty() || state->reportedEnd == week.EndDate()) return;
        state->reportedEnd = week.EndDate();
        const auto& quests = week.Quests();
        // A null entry is not counted. Progress 3 of 5 counts as left, 5 of 5 does not.
        const int left = static_cast<int>(std::count_if(quests.begin(), quests.end(), [](const auto& entry) {
            return entry.second && entry.second->QuestProgress() < entry.second->Target;
        }));
        if (send) send->Execute({"WeeklyQuests", "", screen(), left, nullptr, GameMode::Journey});
    };
    const auto reportStart = [profile, state, screen, send = m_sendEventStartAnalyticsEventCommand] {
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        // The new week is judged by its end date, not by an answer from the service. If the end is
        // still past at 12:00:00, the next try waits until 12:01:00.
        if (profile->WeeklyQuests()->EndDate() <= now) {
            state->retryAt = now.AddSeconds(RetrySeconds);
            return false;
        }
        if (send) {
            Analytics::EventStartAnalyticsEventData data;
            data.EventType = "WeeklyQuests";
            data.ScreenName = screen();
            data.ArgumentType = "event_id";
            data.GameMode = GameMode::Journey;
            send->Execute(std::move(data));
        }
        return true;
    };
    // AlwaysFailure hides how the sequence ended, so the outer UntilSuccess begins another pass
    // after a good one and a failed one alike.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<ConditionNode>(ended)),
            std::make_shared<LoggedStep>("The weekly quests' end report", reportEnd),
            std::make_shared<LoggedStep>("The weekly quests' new week", [service = m_weeklyQuestsService] {
                if (service) service->TryGenerateNewWeek();
            }),
            std::make_shared<ConditionNode>(reportStart),
        })));
}

} // namespace Client::Runtime
