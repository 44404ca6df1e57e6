#include "game/Sources/Runtime/Activities/Lobby/Header/AssetSceneTrees.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"

namespace Client::Runtime {

void LoadAssetSceneBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr LoadAssetSceneBehaviorTree::Build() {
    const BehaviorTree::Engine::Assets::AssetSceneLoader& loader = ::Engine::Deref(m_sceneLoader, "m_sceneLoader");
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::Inverter>(loader.IsSceneLoaded(m_sceneName)),
        loader.LoadSceneAsync(m_sceneName),
    });
}

void UnloadAssetSceneBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr UnloadAssetSceneBehaviorTree::Build() {
    return ::Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(m_sceneName);
}

} // namespace Client::Runtime
