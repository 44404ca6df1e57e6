/*
 * Builds the single action that switches the swipe detector's object on or off to match the shared
 * detection state.
 */
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void SwipeDetectionBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_swipeDetectionState) m_swipeDetectionState = container.TryResolve<SwipeDetectionState>();
}

BehaviorTree::NodePtr SwipeDetectionBehaviorTree::Build() {
    // Detector and state are captured at the build, so fields set later do not reach a built node,
    // and both are checked only when the action runs.
    return std::make_shared<BehaviorTree::ActionNode>([detection = m_swipeDetection, state = m_swipeDetectionState] {
        Engine::Deref(detection, "m_swipeDetection").GetGameObject().SetActive(Engine::Deref(state, "m_swipeDetectionState").Value());
    });
}

} // namespace Client::Runtime
