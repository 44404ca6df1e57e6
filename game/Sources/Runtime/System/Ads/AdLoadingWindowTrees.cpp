/*
 * Builds the step list shared by the retry and close buttons, which differ only in what Retry()
 * returns. Inject fills the services first, and Build then copies them into the nodes.
 */
#include "game/Sources/Runtime/System/Ads/AdLoadingWindowTrees.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void AdLoadingWindowTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_retryAdLoadingState, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
}

BehaviorTree::NodePtr AdLoadingWindowTree::Build() {
    using BehaviorTree::ActionNode;
    // The answer is written before the unload is asked for, so it is already in place once the
    // popup is gone. Retry() is called once, while the tree is built.
    BehaviorTree::NodeList steps{
        std::make_shared<ActionNode>([raycaster = m_sceneRaycaster] {
            if (raycaster) raycaster->SetEnabled(false);
        }),
        std::make_shared<ActionNode>([state = m_retryAdLoadingState, retry = Retry()] {
            if (state) state->SetValue(retry);
        }),
    };
    if (m_assetSceneLoader) steps.push_back(m_assetSceneLoader->UnloadScene(ShowRewardedVideoTree::AdLoadingScene));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
