/*
 * Builds the one-time sequence that congratulates the player and reports the finished objective.
 * Build reads the active configuration once and shares it with both analytics actions, so they
 * describe the same event even if another becomes active before they run. The screen is changed
 * first, then after a frame the service records the showing, and only then are the two events
 * sent.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowCongratsStreakBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakMilestones.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

using TreeNodes::Action;

// Build copies the commands into its actions, so they must be resolved before it; the service is
// dereferenced there and is required.
void ShowCongratsStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streakService, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendEventCompleteAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendObjectiveCompleteAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ShowCongratsStreakBehaviorTree::Build() {
    const auto configuration = m_streaksConfigurationProvider ? m_streaksConfigurationProvider->ActiveConfiguration() : nullptr;
    // Hands back a node that fails when run instead of a null pointer, so the caller still gets a
    // usable tree. None of the steps below happen, and the congratulation is not recorded as
    // shown.
    if (!configuration) {
        Engine::Log::Warning("The streak's congratulation has no active streak configuration.");
        return std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; });
    }
    const std::vector<int> targets = StreakEventEndNodes::Targets(configuration.get());
    // The last target serves as both halves of the counter: targets 5, 10, 20 give 20 and the text
    // "20/20". The check is needed because back() on an empty vector is undefined; with no targets
    // the value is 0.
    const int last = targets.empty() ? 0 : targets.back();
    // Without the view, the label reference handed to the text step is empty.
    const Engine::Ref<Engine::TextLabel> counter = m_savedHexidentsView ? m_savedHexidentsView->m_counterText : Engine::Ref<Engine::TextLabel>();
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        StreakEventEndNodes::SetActive(m_playButton, false),
        StreakEventEndNodes::SetText(counter, [last] { return StreakMilestones::Counter(last, last); }),
        StreakEventEndNodes::SetActive(m_congratsStreakOverlay, true),
        Action([effect = m_hexidentsEffect] {
            // The effect is optional; the sequence does not wait here for it to end.
            if (effect) effect->Play();
        }),
        StreakEventEndNodes::WaitFrame(),
        Engine::Deref(m_streakService, "m_streakService").SetCongratsWasShownAsNode(),
        Action([send = m_sendEventCompleteAnalyticsEventCommand, configuration] {
            // A missing command skips only this event's data and sending; the objective event
            // below makes its own check.
            if (!send) return;
            Analytics::EventCompleteAnalyticsEventData data;
            data.EventType = "Streak";
            data.EventId = configuration->Id;
            data.ArgumentType = "event_id";
            data.ScreenName = Analytics::Screens::StreakPopup;
            data.GameMode = GameMode::Journey;
            data.AdditionalPayload = Analytics::MakeAnalyticsPayload({
                {"config_ref", ::SolVendar::Analytics::PayloadValue(configuration->ConfigRef)},
                {"theming", ::SolVendar::Analytics::PayloadValue("unthemed")},
                {"event_name", ::SolVendar::Analytics::PayloadValue("Streak")},
            });
            // The data is moved into the command, so it must not be read after this call.
            send->Execute(std::move(data));
        }),
        Action([send = m_sendObjectiveCompleteAnalyticsEventCommand, configuration] {
            // The configuration captured here is a shared pointer, which keeps it alive until the
            // action runs.
            if (!send) return;
            Analytics::ObjectiveAnalyticsEventData data;
            data.ArgumentType = "objective_id";
            data.ArgumentValue = configuration->ObjectiveId;
            data.AdditionalPayload = Analytics::MakeAnalyticsPayload({
                {"config_ref", ::SolVendar::Analytics::PayloadValue(configuration->ConfigRef)},
                {"theming", ::SolVendar::Analytics::PayloadValue("unthemed")},
                {"event_name", ::SolVendar::Analytics::PayloadValue("Streak")},
                {"objective", ::SolVendar::Analytics::PayloadValue(1)},
            });
            send->Execute(std::move(data));
        }),
    });
}

} // namespace Client::Runtime
