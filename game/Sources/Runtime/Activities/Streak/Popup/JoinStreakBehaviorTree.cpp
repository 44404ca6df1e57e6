/*
 * Builds the sequence that runs when the player joins from the popup. Input is blocked while the
 * tap effect, the join animation and the service's join node run, one after the other. Then the
 * join panel gives way to the progress label, the analytics are sent and the play button returns.
 * Switching the panel off also releases the opening sequence of `InitStreakBehaviorTree`, which
 * waits for that.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/JoinStreakBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"

namespace Client::Runtime {

namespace {

using TreeNodes::Action;
using TreeNodes::SetActive;

// A missing effect is skipped; the wait on the tap effect in `Build` likewise treats a missing one
// as finished.
void Play(const Engine::Ref<Effects::Effect<>>& effect) {
    if (effect) effect->Play();
}

} // namespace

void JoinStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streakService, container);
    Engine::ResolveIfUnset(m_sendObjectiveStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
}

BehaviorTree::NodePtr JoinStreakBehaviorTree::Build() {
    // Taken at build, so the objective event at the end describes the streak that was active then,
    // even if another becomes active while the steps run.
    const auto configuration = Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration();
    const Engine::Ref<StreakPopupView> view = m_streakPopupView;
    // The animation is optional: without a command this empty action keeps its place in the
    // sequence.
    BehaviorTree::NodePtr animation = Action([] {});
    // `AlwaysSuccess` keeps a failed animation from ending the sequence before the join itself.
    // The lambda holds the lifetime source, so it lives as long as the node.
    if (m_joinStreakCommand)
        animation = std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedTaskNode>(
            [join = m_joinStreakCommand, lifetime = AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(GetGameObject().GetScene())] {
                return join->Execute(lifetime->Token());
            }));
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([tap = m_tapEffect] { Play(tap); }),
        Action([blocker = m_inputBlocker] { SetActive(blocker, true); }),
        std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([tap = m_tapEffect] { return !tap || !tap->IsPlaying(); })),
        Action([press = m_pressJoinButton] { Play(press); }),
        animation,
        Engine::Deref(m_streakService, "m_streakService").JoinStreakAsNode(),
        Action([blocker = m_inputBlocker] { SetActive(blocker, false); }),
        Action([view] { SetActive(view ? view->JoinPanel() : Engine::Ref<Engine::GameObject>(), false); }),
        Action([view] { SetActive(view ? view->ProgressLabel() : Engine::Ref<Engine::GameObject>(), true); }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "Join"),
        Action([send = m_sendObjectiveStartAnalyticsEventCommand, configuration] {
            // Without a command or an active configuration the event is skipped, but the action
            // still completes and the play button comes back.
            if (!send || !configuration) return;
            Analytics::ObjectiveAnalyticsEventData data;
            data.ArgumentType = "objective_id";
            data.ArgumentValue = configuration->ObjectiveId;
            data.AdditionalPayload = StreakService::ObjectivePayload(*configuration);
            SendLevelAnalytics([&] { send->Execute(std::move(data)); });
        }),
        Action([play = m_playButton] { SetActive(play, true); }),
    });
}

} // namespace Client::Runtime
