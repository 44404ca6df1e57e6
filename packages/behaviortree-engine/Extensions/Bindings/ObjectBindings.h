#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree-engine/Extensions/Bindings/TryGetComponentAction.h"
#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/Out.h"

// Component look-ups, destroyed tests, destroy, instantiate and find-by-type. The target is
// read at every read or run; a missing one raises MissingObjectError and a destroyed one
// DestroyedObjectError there. Absence of a component is an empty result or Failure.

namespace BehaviorTree::Engine::ComponentExtensions {

// The first TComponent on the component's object.
template <typename TComponent>
ReadOnlyPropertyPtr<::Engine::Ref<TComponent>> GetComponentAsProperty(Arg<::Engine::Ref<::Engine::Component>> component) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TComponent>>>(
        [component = std::move(component)] { return Detail::ReadBound(component, "component")->template GetComponent<TComponent>(); });
}

// The object, then its descendants depth first; objects inactive in the hierarchy skipped.
template <typename TComponent>
ReadOnlyPropertyPtr<::Engine::Ref<TComponent>> GetComponentInChildrenAsProperty(
    Arg<::Engine::Ref<::Engine::Component>> component) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TComponent>>>([component = std::move(component)] {
        return Detail::ReadBound(component, "component")->template GetComponentInChildren<TComponent>();
    });
}

// The object, then its ancestors; objects inactive in the hierarchy skipped.
template <typename TComponent>
ReadOnlyPropertyPtr<::Engine::Ref<TComponent>> GetComponentInParentAsProperty(
    Arg<::Engine::Ref<::Engine::Component>> component) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TComponent>>>([component = std::move(component)] {
        return Detail::ReadBound(component, "component")->template GetComponentInParent<TComponent>();
    });
}

// Every TComponent on the object and its active descendants, looked up afresh at every read
// (and at every read of a count).
template <typename TComponent>
ReadOnlyStateCollectionPtr<::Engine::Ref<TComponent>> GetComponentsInChildrenAsProperty(
    ::Engine::Ref<::Engine::Component> component) {
    return std::make_shared<FuncStateCollection<::Engine::Ref<TComponent>>>([component = std::move(component)] {
        return Seq<::Engine::Ref<TComponent>>(component->template GetComponentsInChildren<TComponent>());
    });
}

} // namespace BehaviorTree::Engine::ComponentExtensions

namespace BehaviorTree::Engine::SceneObjectExtensions {

template <typename TComponent>
ReadOnlyPropertyPtr<::Engine::Ref<TComponent>> GetComponentAsProperty(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TComponent>>>([sceneObject = std::move(sceneObject)] {
        return Detail::ReadBound(sceneObject, "scene object")->template GetComponent<TComponent>();
    });
}

template <typename TComponent>
ReadOnlyPropertyPtr<::Engine::Ref<TComponent>> GetComponentInChildrenAsProperty(
    Arg<::Engine::Ref<::Engine::GameObject>> sceneObject) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TComponent>>>([sceneObject = std::move(sceneObject)] {
        return Detail::ReadBound(sceneObject, "scene object")->template GetComponentInChildren<TComponent>();
    });
}

template <typename TComponent>
ReadOnlyPropertyPtr<::Engine::Ref<TComponent>> GetComponentInParentAsProperty(
    Arg<::Engine::Ref<::Engine::GameObject>> sceneObject) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TComponent>>>([sceneObject = std::move(sceneObject)] {
        return Detail::ReadBound(sceneObject, "scene object")->template GetComponentInParent<TComponent>();
    });
}

// Writes the component found into the caller's property (kept when none is found).
template <typename TComponent>
NodePtr TryGetComponentAsNode(::Engine::Ref<::Engine::GameObject> sceneObject,
                              StatePropertyPtr<::Engine::Ref<TComponent>> component) {
    return std::make_shared<TryGetStateComponentAction<TComponent>>(std::move(sceneObject), std::move(component));
}

// The same over a new, empty property handed back through `component`.
template <typename TComponent>
NodePtr TryGetComponentAsNode(::Engine::Ref<::Engine::GameObject> sceneObject, Out<::Engine::Ref<TComponent>> component) {
    return std::make_shared<TryGetStateComponentAction<TComponent>>(std::move(sceneObject), component.Produce());
}

// `slot` is set to empty now and never written later; the component found stays in the
// node (TryGetComponentAction::Component).
template <typename TComponent>
NodePtr TryGetComponentAsNode(::Engine::Ref<::Engine::GameObject> sceneObject, ::Engine::Ref<TComponent>& slot) {
    return std::make_shared<TryGetComponentAction<TComponent>>(std::move(sceneObject), slot);
}

} // namespace BehaviorTree::Engine::SceneObjectExtensions

namespace BehaviorTree::Engine::ObjectExtensions {

// Success when the object is empty or destroyed (engine object equality); never raises for
// the object. A property of any engine object type is taken as it is.
BehaviorConditionPtr IsDestroyedAsNode(Arg<::Engine::Ref<::Engine::Object>> engineObject);
BehaviorConditionPtr IsNotDestroyedAsNode(Arg<::Engine::Ref<::Engine::Object>> engineObject);

// Hands the object to the engine's destroy (end of the frame); Success. Destroying a
// destroyed object does nothing.
NodePtr DestroyAsNode(Arg<::Engine::Ref<::Engine::Object>> engineObject);

} // namespace BehaviorTree::Engine::ObjectExtensions

namespace BehaviorTree::Engine::Detail {
template <typename TTemplate>
::Engine::Ref<TTemplate> Copy(const TTemplate& original) {
    if constexpr (std::is_same_v<TTemplate, ::Engine::GameObject>)
        return ::Engine::Ref<TTemplate>(::Engine::GameObject::Instantiate(original));
    else
        return ::Engine::Ref<TTemplate>(::Engine::GameObject::Instantiate<TTemplate>(original));
}
template <typename TTemplate>
::Engine::GameObject& ObjectOf(TTemplate& copy) {
    if constexpr (std::is_same_v<TTemplate, ::Engine::GameObject>)
        return copy;
    else
        return copy.GetGameObject();
}
} // namespace BehaviorTree::Engine::Detail

namespace BehaviorTree::Engine::ObjectExtensions {

// A new copy of the template (a scene object or a component) at every read, at the root of
// the active scene.
template <typename TTemplate>
ReadOnlyPropertyPtr<::Engine::Ref<TTemplate>> InstantiateAsProperty(Arg<::Engine::Ref<TTemplate>> original) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TTemplate>>>([original = std::move(original)] {
        return Detail::Copy(*Detail::ReadBound(original, "template"));
    });
}

// The same, the copy's object then moved into the scene (read after the copy is made).
template <typename TTemplate>
ReadOnlyPropertyPtr<::Engine::Ref<TTemplate>> InstantiateAsProperty(Arg<::Engine::Ref<TTemplate>> original,
                                                                     Arg<::Engine::Scene> scene) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<TTemplate>>>(
        [original = std::move(original), scene = std::move(scene)] {
            ::Engine::Ref<TTemplate> copy = Detail::Copy(*Detail::ReadBound(original, "template"));
            const ::Engine::Scene destination = Detail::ReadBound(scene, "scene");
            ::Engine::SceneManager::Current().MoveGameObjectToScene(Detail::ObjectOf(*copy), destination);
            return copy;
        });
}

} // namespace BehaviorTree::Engine::ObjectExtensions

namespace BehaviorTree::Engine::EngineBT::ObjectBT {

// The first T on an object active in the hierarchy across the loaded scenes, searched at
// every read; empty when there is none.
template <typename T>
ReadOnlyPropertyPtr<::Engine::Ref<T>> FindObjectOfTypeAsProperty() {
    return std::make_shared<FuncStateProperty<::Engine::Ref<T>>>(
        [] { return ::Engine::SceneManager::Current().FindObjectOfType<T>(); });
}

} // namespace BehaviorTree::Engine::EngineBT::ObjectBT
