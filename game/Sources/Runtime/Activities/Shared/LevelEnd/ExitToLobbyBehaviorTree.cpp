/*
 * Assembles the sequence that takes the player from the level back to the lobby. Injection has to
 * fill the unset services before Build runs, because Build copies each pointer and reference into
 * the lambda that uses it; a field changed afterwards no longer reaches the built tree. The values
 * behind those pointers are read only when a step runs, which lets the two waits follow changes in
 * the shared activity state.
 */
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/State/MainActivities.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::WaitUntil;
// Wraps an asynchronous call in a node. The callers return a completed task when their effect or
// notice is unset, so the parallel step is not held up by it.
NodePtr PlayToEnd(std::function<Engine::Task<>()> play) { return std::make_shared<BehaviorTree::TaskNode>(std::move(play)); }

} // namespace

void ExitToLobbyBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_joinRaceNotice, container);
    Engine::ResolveIfUnset(m_allLoadedActivitiesList, container);
    Engine::ResolveIfUnset(m_adBreakSceneLoadingBlocked, container);
    Engine::ResolveIfUnset(m_loadNextActivityCommand, container);
    Engine::ResolveIfUnset(m_nextActivityIsReadyState, container);
    Engine::ResolveIfUnset(m_unloadActivityCommand, container);
    Engine::ResolveIfUnset(m_backgroundView, container);
    Engine::ResolveIfUnset(m_guiCamera, container);
}

BehaviorTree::NodePtr ExitToLobbyBehaviorTree::Build() {
    const std::string lobby(MainActivities::Lobby);
    const std::string gameField(MainActivities::GameField);
    BehaviorTree::NodeList steps{
        WaitUntil([loaded = m_allLoadedActivitiesList, lobby] {
            if (!loaded) return true;
            // A single "Lobby" entry keeps the wait going: {"Lobby", "GameField"} gives false,
            // {"GameField"} alone gives true.
            for (const std::string& name : loaded->Value())
                if (name == lobby) return false;
            return true;
        }),
        Action([blocked = m_adBreakSceneLoadingBlocked] {
            if (blocked) blocked->SetValue(false);
        }),
        Action([effect = m_hideWarningEffect] {
            if (effect) effect->Play();
        }),
        Action([load = m_loadNextActivityCommand, lobby] {
            // Nothing is taken from the call itself; the next step learns from
            // m_nextActivityIsReadyState when the sequence may go on.
            if (load) load->Execute(lobby);
        }),
        WaitUntil([ready = m_nextActivityIsReadyState] { return ready && ready->Value(); }),
        std::make_shared<BehaviorTree::Parallel>(BehaviorTree::NodeList{
            PlayToEnd([effect = m_hideEffect] { return effect ? effect->PlayAsync() : Engine::Task<>::CompletedTask(); }),
            PlayToEnd([notice = m_joinRaceNotice] { return notice ? notice->HideAsync() : Engine::Task<>::CompletedTask(); }),
        }),
        Action([background = m_backgroundView, camera = m_guiCamera] {
            // RenderingCamera() makes a new property on each call, but its setter writes through
            // to the view's canvas, so the temporary can be dropped at once.
            if (background) background->RenderingCamera()->SetValue(camera);
        }),
        AdsBT::HideBanner(),
        Action([unload = m_unloadActivityCommand, gameField] {
            // Comes last, so the level stays loaded until the next activity is ready and the hide
            // effects have played out.
            if (unload) unload->Execute(gameField);
        }),
    };
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
