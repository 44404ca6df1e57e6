/*
 * Builds the tree that unloads the calendar scene and loads it again while being driven by an
 * object from that very scene.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarReload.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"

namespace Client::Runtime::CalendarReload {

BehaviorTree::NodePtr Reload(const BehaviorTree::Engine::Assets::AssetSceneLoader& loader, Engine::Ref<Engine::GameObject> carrier) {
    namespace SceneManagerBT = BehaviorTree::Engine::EngineBT::SceneManagerBT;
    using BehaviorTree::Inverter;
    using BehaviorTree::UntilSuccess;
    // The order matters: the load is queued only after both the engine and the loader have let go
    // of the scene. Otherwise the final wait could be satisfied by the old scene, still loaded.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([carrier] {
            Engine::GameObject& object = Engine::Deref(carrier, "the reloading object");
            // Detached first, since a child of a window object would be destroyed along with its
            // parent at the unload.
            object.GetTransform().SetParent(nullptr, true);
            Engine::GameObject::DontDestroyOnLoad(object);
        }),
        loader.UnloadScene(SceneName),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(SceneManagerBT::IsSceneLoadedAsNode(SceneName))),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(loader.IsSceneLoaded(SceneName))),
        loader.LoadScene(SceneName),
        std::make_shared<UntilSuccess>(SceneManagerBT::IsSceneLoadedAsNode(SceneName)),
        TreeNodes::Action([carrier] {
            // Comes last because the carrier drives this sequence; if it is already gone, nothing
            // is done.
            if (carrier) Engine::Object::Destroy(carrier.Get());
        }),
    });
}

} // namespace Client::Runtime::CalendarReload
