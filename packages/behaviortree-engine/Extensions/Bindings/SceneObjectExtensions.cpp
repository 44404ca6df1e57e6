/*
 * Builds nodes that activate a scene object or move it between scenes, and properties that give
 * its transform and scene. Arguments go through Detail::ReadBound inside the lambdas, so the
 * object is looked up at each run or read. Nodes finish reading their arguments before they change
 * anything.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/SceneObjectExtensions.h"

#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::SceneObjectExtensions {

using ::Engine::GameObject;
using ::Engine::Ref;

NodePtr SetActiveAsNode(Arg<Ref<GameObject>> sceneObject, Arg<bool> isActive) {
    return std::make_shared<ActionNode>([sceneObject = std::move(sceneObject), isActive = std::move(isActive)] {
        const Ref<GameObject> target = Detail::ReadBound(sceneObject, "scene object");
        // The flag is read before SetActive is called, so a failed read leaves the object as it
        // was.
        const bool active = Detail::ReadBound(isActive, "active flag");
        target->SetActive(active);
    });
}

ReadOnlyPropertyPtr<Ref<::Engine::Transform>> TransformAsProperty(Arg<Ref<GameObject>> sceneObject) {
    return std::make_shared<FuncStateProperty<Ref<::Engine::Transform>>>([sceneObject = std::move(sceneObject)] {
        // The transform is wrapped in a Ref so that the lambda returns the property's declared
        // value type.
        return Ref<::Engine::Transform>(Detail::ReadBound(sceneObject, "scene object")->GetTransform());
    });
}

// Nothing is remembered between reads, so after a move this gives the object's new scene.
ReadOnlyPropertyPtr<::Engine::Scene> SceneAsProperty(Arg<Ref<GameObject>> sceneObject) {
    return std::make_shared<FuncStateProperty<::Engine::Scene>>(
        [sceneObject = std::move(sceneObject)] { return Detail::ReadBound(sceneObject, "scene object")->GetScene(); });
}

NodePtr MoveToSceneAsNode(Arg<Ref<GameObject>> sceneObject, Arg<::Engine::Scene> scene) {
    return std::make_shared<ActionNode>([sceneObject = std::move(sceneObject), scene = std::move(scene)] {
        const Ref<GameObject> target = Detail::ReadBound(sceneObject, "scene object");
        // The destination is read on each run, so a held scene can change between runs. The
        // manager is likewise fetched at the call, not kept in the node.
        const ::Engine::Scene destination = Detail::ReadBound(scene, "scene");
        ::Engine::SceneManager::Current().MoveGameObjectToScene(*target, destination);
    });
}

} // namespace BehaviorTree::Engine::SceneObjectExtensions
