/*
 * Makes the steps the lobby's feature tutorials are built from, and CommonShape, which strings
 * them into one sequence. The pointer and the funnel sender are captured when a node is made, not
 * when it runs, so injection and reference remapping have to come before a tree is built.
 */
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialBehaviorTree.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void LobbyTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendFunnelAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr LobbyTutorialBehaviorTree::Funnel(std::string funnelName, std::string screenName) const {
    // The names and the sender are captured by value, because the step runs long after this call
    // has returned.
    return std::make_shared<LoggedStep>("The funnel event " + funnelName, [send = m_sendFunnelAnalyticsEventCommand, funnelName, screenName] {
        Engine::Deref(send, "m_sendFunnelAnalyticsEventCommand").Execute({funnelName, screenName, GameMode::Journey});
    });
}

BehaviorTree::NodePtr LobbyTutorialBehaviorTree::Pointer(bool on) const {
    return TreeNodes::Action([pointer = m_tutorialObject, on] { TreeNodes::SetActive(pointer, on); });
}

BehaviorTree::NodePtr LobbyTutorialBehaviorTree::WaitLoaded(std::string scene) {
    // The check node is made once and asked again by the wait's condition, so the answer follows
    // scene loads that happen while the tree runs.
    auto loaded = BehaviorTree::Engine::EngineBT::SceneManagerBT::IsSceneLoadedAsNode(std::move(scene));
    return LobbyNodes::WaitUntil([loaded] { return loaded->Check(); });
}

BehaviorTree::NodePtr LobbyTutorialBehaviorTree::WaitUnloaded(std::string scene) {
    auto loaded = BehaviorTree::Engine::EngineBT::SceneManagerBT::IsSceneLoadedAsNode(std::move(scene));
    // This holds at once if the scene is not loaded yet, so it means "closed again" only after a
    // WaitLoaded on the same scene.
    return LobbyNodes::WaitUntil([loaded] { return !loaded->Check(); });
}

BehaviorTree::NodePtr LobbyTutorialBehaviorTree::CommonShape(std::optional<std::string> startFunnel, std::string scene,
                                                             BehaviorTree::NodePtr afterLoaded) const {
    BehaviorTree::NodeList steps;
    if (startFunnel) steps.push_back(Funnel(*startFunnel, "Lobby"));
    steps.push_back(Pointer(true));
    // The name is copied here because the last step still needs it and moves it away.
    steps.push_back(WaitLoaded(scene));
    if (afterLoaded) steps.push_back(std::move(afterLoaded));
    steps.push_back(Pointer(false));
    steps.push_back(WaitUnloaded(std::move(scene)));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
