#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <utility>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Selectable.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// The game's component nodes. Targets as in the engine bindings: read at every run, a missing
// one raising MissingObjectError and a destroyed one DestroyedObjectError there.
namespace Client::Runtime::ComponentExtensions {

using BehaviorTree::ActionNode;
using BehaviorTree::Arg;
using BehaviorTree::BehaviorConditionPtr;
using BehaviorTree::FuncStateProperty;
using BehaviorTree::NodePtr;
using BehaviorTree::ReadOnlyPropertyPtr;
using BehaviorTree::StatePropertyPtr;

// Success when the component is empty or destroyed; never raises for the component.
BehaviorConditionPtr IsComponentNull(Arg<::Engine::Ref<::Engine::Component>> component);

// Sets the behaviour's enabled flag; Success.
NodePtr EnableComponent(Arg<::Engine::Ref<::Engine::Behaviour>> behaviour);
NodePtr DisableComponent(Arg<::Engine::Ref<::Engine::Behaviour>> behaviour);

// Sets the control's interactable flag; Success.
NodePtr SetInteractable(::Engine::Ref<::Engine::Selectable> control, bool interactable);

// Adds a new T at every run and, when given, writes it into `outComponent`; Success.
template <typename T>
NodePtr AddComponentAsNode(::Engine::Ref<::Engine::GameObject> sceneObject, StatePropertyPtr<::Engine::Ref<T>> outComponent = nullptr) {
    return std::make_shared<ActionNode>([sceneObject = std::move(sceneObject), outComponent = std::move(outComponent)] {
        ::Engine::Ref<T> added(sceneObject->template AddComponent<T>());
        if (outComponent) outComponent->SetValue(std::move(added));
    });
}

// Adds one more T at every read and returns it.
template <typename T>
ReadOnlyPropertyPtr<::Engine::Ref<T>> AddComponentAsProperty(::Engine::Ref<::Engine::GameObject> sceneObject) {
    return std::make_shared<FuncStateProperty<::Engine::Ref<T>>>(
        [sceneObject = std::move(sceneObject)] { return ::Engine::Ref<T>(sceneObject->template AddComponent<T>()); });
}

} // namespace Client::Runtime::ComponentExtensions
