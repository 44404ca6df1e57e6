/*
 * Builds the sequence that turns the popup to its "ended" state, reports how far the player got
 * and finishes the streak. Build works out the counter's numbers at once, while the analytics
 * action reads configuration and progress afresh when it runs, so the two can differ if either
 * changes in between. The report comes before FinishStreakAsNode, so it reads the record before
 * that step.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowEndStreakBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakMilestones.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// Profile and service are required, as Build dereferences both; the provider and the analytics
// command may be null.
void ShowEndStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streakService, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendObjectiveEndAnalyticsEventCommand, container);
}

// Gives the one-based position of the reached milestone, or 0 if no target equals it. With targets
// 5, 10, 20 and a reached value of 10, the match is at index 1 and the result is 2. With equal
// targets the first one counts.
int ShowEndStreakBehaviorTree::GoalReached(int progress, const std::vector<int>& targets) {
    const int reached = StreakMilestones::Reached(progress, targets);
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i] == reached) return static_cast<int>(i) + 1;
    return 0;
}

BehaviorTree::NodePtr ShowEndStreakBehaviorTree::Build() {
    const auto provider = m_streaksConfigurationProvider;
    const auto configuration = provider ? provider->ActiveConfiguration() : nullptr;
    const std::vector<int> targets = StreakEventEndNodes::Targets(configuration.get());
    // Zero stands in for a missing last target, as back() must not be called on an empty vector.
    const int last = targets.empty() ? 0 : targets.back();
    const auto record = Engine::Deref(m_playerProfile, "m_playerProfile").Streak();
    // No record counts as progress 0, so the counter can still be made.
    const int reached = StreakMilestones::Reached(record ? record->Progress() : 0, targets);
    const Engine::Ref<Engine::TextLabel> timer = m_popupView ? m_popupView->TimerText() : Engine::Ref<Engine::TextLabel>();
    // Either view may be absent; its label reference is then empty, and the rest of the tree is
    // built all the same.
    const Engine::Ref<Engine::TextLabel> counter = m_savedHexidentsView ? m_savedHexidentsView->m_counterText : Engine::Ref<Engine::TextLabel>();
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        StreakEventEndNodes::SetText(timer, [] { return std::string("Ended"); }),
        StreakEventEndNodes::SetText(m_progressLabelText, [] { return std::string("Streak Event is now over"); }),
        StreakEventEndNodes::SetText(counter, [reached, last] { return StreakMilestones::Counter(reached, last); }),
        StreakEventEndNodes::SetActive(m_joinStreakOverlay, false),
        StreakEventEndNodes::SetActive(m_rewardStreakOverlay, false),
        StreakEventEndNodes::SetActive(m_endStreakOverlay, true),
        TreeNodes::Action([send = m_sendObjectiveEndAnalyticsEventCommand, provider, record] {
            // Asked again instead of using the configuration from the build: the objective id, the
            // reference and the targets for goal_reached all come from this one.
            const auto now = provider ? provider->ActiveConfiguration() : nullptr;
            // The event needs the command, an active configuration and a record; if one is
            // missing, nothing is sent.
            if (!send || !now || !record) return;
            // Read once, so that goal_reached and levels_completed rest on the same progress. The
            // first goes out as text, for example "2", the second as a number.
            const int progress = record->Progress();
            Analytics::ObjectiveEndAnalyticsEventData data;
            data.ArgumentType = "objective_id";
            data.ArgumentValue = now->ObjectiveId;
            data.AdditionalPayload = Analytics::MakeAnalyticsPayload({
                {"config_ref", ::SolVendar::Analytics::PayloadValue(now->ConfigRef)},
                {"theming", ::SolVendar::Analytics::PayloadValue("unthemed")},
                {"event_name", ::SolVendar::Analytics::PayloadValue("Streak")},
                {"goal_reached", ::SolVendar::Analytics::PayloadValue(std::to_string(GoalReached(progress, StreakEventEndNodes::Targets(now.get()))))},
                {"levels_completed", ::SolVendar::Analytics::PayloadValue(progress)},
                {"objective", ::SolVendar::Analytics::PayloadValue(1)},
            });
            send->Execute(std::move(data));
        }),
        StreakEventEndNodes::WaitFrame(),
        Engine::Deref(m_streakService, "m_streakService").FinishStreakAsNode(),
    });
}

} // namespace Client::Runtime
