/*
 * Describes the popup's revive flow as a ReviveWithVideo::Parts and hands it to the shared
 * ReviveWithVideo::Build, which puts the nodes together. What is particular to this popup is the
 * locking of its canvas group around the video and what happens once the video has been watched.
 * Inject has to fill in the services before Build, since Build copies them into the parts.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupReviveBehaviorTree.h"

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverNodes.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ReviveWithVideo.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"

namespace Client::Runtime {

namespace {

using namespace GameOverNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// Makes a node that switches a canvas group's input; the node keeps its own reference, and an
// unset group is skipped when it runs.
NodePtr SetInteractable(Engine::Ref<Engine::CanvasGroup> group, bool interactable) {
    return Action([group = std::move(group), interactable] {
        if (group) group->SetInteractable(interactable);
    });
}

} // namespace

void GameOverPopupReviveBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_gameSceneApplicationQuitHandler, container);
    Engine::ResolveIfUnset(m_reviveUsedState, container);
    Engine::ResolveIfUnset(m_connectionLostState, container);
    Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr GameOverPopupReviveBehaviorTree::Build() {
    ReviveWithVideo::Parts parts;
    parts.who = "GameOverPopupReviveBehaviorTree";
    parts.screen = Analytics::Screens::LoseScreen;
    parts.checkFailed = "Check internet connection before revive";
    parts.send = m_sendScreenInteractionAnalyticsEventCommand;
    parts.check = m_checkInternetConnectionCommand;
    parts.connectionLost = m_connectionLostState;
    parts.button = m_reviveButton;
    parts.process = m_processObject;
    parts.processEffect = m_processEffect;
    parts.video = m_showRewardedVideoTree;
    // Paired with the first afterVideo step: a lock set here without that release would leave the
    // popup unresponsive.
    parts.beforeVideo = {SetInteractable(m_popupCanvasGroup, false)};
    // Kept apart from the watched callback because these steps are needed after an unfinished
    // video too, when the popup stays open and must answer again.
    parts.afterVideo = {SetInteractable(m_popupCanvasGroup, true), SetQuitHandlerActive(m_gameSceneApplicationQuitHandler, true)};
    // The reward itself: the flag marks the revive as used, and hiding the content uncovers the
    // level.
    parts.watched = [used = m_reviveUsedState, view = m_popupView] {
        if (used) used->SetValue(true);
        if (view) SetActive(view->m_content, false);
    };
    return ReviveWithVideo::Build(std::move(parts));
}

} // namespace Client::Runtime
