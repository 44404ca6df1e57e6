/*
 * Builds a sequence that unloads the scene its own object sits in and then loads it again. The
 * object first leaves the scene so that it can go on driving the steps, and it destroys itself at
 * the end. Each wait must finish before the next step starts.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/ReloadRaceSceneBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"

namespace Client::Runtime {

void ReloadRaceSceneBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr ReloadRaceSceneBehaviorTree::Build() {
    namespace SceneManagerBT = BehaviorTree::Engine::EngineBT::SceneManagerBT;
    using BehaviorTree::Inverter;
    using BehaviorTree::UntilSuccess;
    const auto& loader = Engine::Deref(m_sceneLoader, "m_sceneLoader");
    const Engine::Ref<Engine::GameObject> self(&GetGameObject());
    // Inverter turns "loaded" into a failure, so the first two UntilSuccess nodes wait for the
    // scene to be gone. Both the engine and the loader have to report that before the load is
    // queued; with the old scene still present, the last wait would succeed at once.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([self] { Engine::Deref(self, "the reload's object").GetTransform().SetParent(nullptr, true); }),
        TreeNodes::Action([self] { Engine::GameObject::DontDestroyOnLoad(Engine::Deref(self, "the reload's object")); }),
        loader.UnloadScene(SceneName),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(SceneManagerBT::IsSceneLoadedAsNode(SceneName))),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(loader.IsSceneLoaded(SceneName))),
        loader.LoadScene(SceneName),
        std::make_shared<UntilSuccess>(SceneManagerBT::IsSceneLoadedAsNode(SceneName)),
        TreeNodes::Action([self] {
            // The object no longer belongs to a scene whose unload would remove it, so without
            // this step every reload would leave one behind.
            if (self) Engine::Object::Destroy(self.Get());
        }),
    });
}

} // namespace Client::Runtime
