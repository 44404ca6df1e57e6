/*
 * Fits the shared revive-with-video flow to this warning. Inject fills the services, and Build
 * gathers them with the scene references into one Parts value and hands it over; the flow itself
 * lives in ReviveWithVideo, and only the texts and the reaction to a watched video are decided
 * here.
 */
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupReviveBehaviorTree.h"

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ReviveWithVideo.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

// Covers only the services. The button, process object, effect and video tree are scene references
// and must be set by whoever builds the scene.
void StreakBrokenWarningPopupReviveBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_reviveUsedState, container);
    Engine::ResolveIfUnset(m_connectionLostState, container);
    Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr StreakBrokenWarningPopupReviveBehaviorTree::Build() {
    ReviveWithVideo::Parts parts;
    parts.who = "StreakBrokenWarningPopupReviveBehaviorTree";
    parts.screen = Analytics::Screens::StreakWarning;
    parts.checkFailed = CheckFailed;
    parts.send = m_sendScreenInteractionAnalyticsEventCommand;
    parts.check = m_checkInternetConnectionCommand;
    parts.connectionLost = m_connectionLostState;
    parts.button = m_reviveButton;
    parts.process = m_processObject;
    parts.processEffect = m_processEffect;
    parts.video = m_showRewardedVideoTree;
    // Captures copies of the state and the view and not `this`. The used state is set before the
    // content goes off, and either may be unset without stopping the other.
    parts.watched = [used = m_reviveUsedState, view = m_streakBrokenWarningPopupView] {
        if (used) used->SetValue(true);
        if (view) TreeNodes::SetActive(view->m_content, false);
    };
    // `parts` is moved from here and must not be read afterwards.
    return ReviveWithVideo::Build(std::move(parts));
}

} // namespace Client::Runtime
