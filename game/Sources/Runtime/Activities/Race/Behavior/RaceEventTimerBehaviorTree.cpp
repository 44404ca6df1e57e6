/*
 * Chooses between two trees while building: one that just switches the view to its ended display,
 * and one that runs the countdown first and then ends with that same display. The configuration,
 * the race record and the clock are read once in Build, so the end time is fixed for that run;
 * StageFinished alone is read again on later ticks. Inject has to run first, because Build
 * dereferences both services.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceEventTimerBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

std::shared_ptr<Engine::Component> RaceEventTimerBehaviorTree::Clone() const { return std::make_shared<RaceEventTimerBehaviorTree>(*this); }
// Clone copies the view reference as it stands, so the copy starts out pointing at the source's
// view until this hands it to the map.
void RaceEventTimerBehaviorTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_raceScreenView); }

void RaceEventTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
}

BehaviorTree::NodePtr RaceEventTimerBehaviorTree::Build() {
    using BehaviorTree::ActionNode;
    const Engine::Ref<RaceScreenView> view = m_raceScreenView;
    const auto ended = std::make_shared<ActionNode>([view] {
        Engine::Deref(Engine::Deref(view->TimerView(), "TimerView").Hide(), "Hide").Execute();
        Engine::Deref(view->EndedTimer(), "EndedTimer").SetActive(true);
    });

    const RaceStageInForce inForce = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                            Engine::Deref(m_playerProfile, "m_playerProfile"));
    const StageConfiguration* stage = inForce.stageConfiguration;
    if (!stage || !inForce.stage) return ended;
    const auto& configuration = inForce.configuration;
    // The finished condition keeps this record alive and watches this very object for the whole
    // run.
    const std::shared_ptr<RaceData> race = inForce.race;

    const Engine::DateTime now = Engine::Clock::Get().UtcNow();
    const RaceStage& running = *race->CurrentRaceStage;
    const Engine::DateTime eventEnd = race->EventStartTime + Engine::TimeSpan::FromSeconds(configuration->Duration);
    const Engine::TimeSpan eventLeft = race->EventStarted ? eventEnd - now : Engine::TimeSpan::FromSeconds(configuration->Duration);
    const Engine::DateTime stageEnd = running.StartTime + Engine::TimeSpan::FromSeconds(running.StageDuration);
    // The configured StageDuration is compared, not the time the stage has left. With a
    // StageDuration of 3600 and 1800 seconds of event left the countdown runs to eventEnd; with
    // 7200 left it runs to stageEnd.
    const Engine::DateTime end = Engine::TimeSpan::FromSeconds(stage->StageDuration) > eventLeft ? eventEnd : stageEnd;
    if (stageEnd < now) return ended;

    const auto show = std::make_shared<ActionNode>([view] { Engine::Deref(Engine::Deref(view->TimerView(), "TimerView").Show(), "Show").Execute(); });
    const auto start = std::make_shared<ActionNode>([view, end] {
        Engine::Deref(Engine::Deref(view->TimerView(), "TimerView").StartCommand(), "StartCommand").Execute(end);
    });
    const auto finished = std::make_shared<BehaviorTree::ConditionNode>([race] { return race->StageFinished; });
    // While StageFinished is false the inner Sequence fails and UntilSuccess starts it again,
    // which is what repeats show; its first success lets the outer Sequence reach ended.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        show,
        start,
        std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{show, finished})),
        ended,
    });
}

} // namespace Client::Runtime
