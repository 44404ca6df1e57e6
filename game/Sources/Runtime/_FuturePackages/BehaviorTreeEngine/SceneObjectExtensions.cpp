/*
 * Builds behaviour-tree conditions and a read-write string property over scene objects, plus one
 * layer setter that acts at once. The factories capture their target in lambdas and touch the
 * object only when the node or property is evaluated later. SetLayer instead does its work during
 * the call, passing the dereferenced object to a recursive helper.
 */
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/SceneObjectExtensions.h"

#include "engine/Render/LayerMask.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"

namespace Client::Runtime::SceneObjectExtensions {

using ::Engine::GameObject;
using BehaviorTree::AnonymousStateProperty;
using ::Engine::LayerMask;
using ::Engine::Ref;
using BehaviorTree::ConditionNode;
namespace Detail = BehaviorTree::Engine::Detail;

BehaviorConditionPtr ActiveSelf(Arg<Ref<GameObject>> sceneObject) {
    return std::make_shared<ConditionNode>(
        [sceneObject = std::move(sceneObject)] { return Detail::ReadBound(sceneObject, "scene object")->ActiveSelf(); });
}

// Takes a plain Ref instead of an Arg, so the reference is fixed when the condition is built and
// is dereferenced without ReadBound.
BehaviorConditionPtr ActiveInHierarchy(Ref<GameObject> sceneObject) {
    return std::make_shared<ConditionNode>([sceneObject = std::move(sceneObject)] { return sceneObject->ActiveInHierarchy(); });
}

StatePropertyPtr<std::string> Layer(Arg<Ref<GameObject>> sceneObject) {
    return std::make_shared<AnonymousStateProperty<std::string>>(
        [sceneObject] { return LayerMask::LayerToName(Detail::ReadBound(sceneObject, "scene object")->Layer()); },
        [sceneObject](std::string name) {
            const Ref<GameObject> target = Detail::ReadBound(sceneObject, "scene object");
            target->SetLayer(LayerMask::NameToLayer(name));
        });
}

namespace {
void SetLayerOf(GameObject& object, std::string_view layer, bool withChildren) {
    object.SetLayer(LayerMask::NameToLayer(layer));
    if (!withChildren) return;
    // The flag stays true down the recursion: a root with children A (holding B) and C is set in
    // the order root, A, B, C.
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerOf(object.GetChild(i), layer, true);
}
} // namespace

void SetLayer(const Ref<GameObject>& sceneObject, std::string_view layer, bool withChildren) {
    SetLayerOf(*sceneObject, layer, withChildren);
}

} // namespace Client::Runtime::SceneObjectExtensions
