#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Bindings over a scene object, taken fixed or held by a property (read first at every run
// or read). A missing object raises MissingObjectError and a destroyed one
// DestroyedObjectError when the node runs or the property is read, never when built.
namespace BehaviorTree::Engine::SceneObjectExtensions {

// Sets the object's own active flag (read after the object); Success.
NodePtr SetActiveAsNode(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject, Arg<bool> isActive);
// The object's transform and scene at each read.
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Transform>> TransformAsProperty(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject);
ReadOnlyPropertyPtr<::Engine::Scene> SceneAsProperty(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject);
// Moves the (root) object into the scene; the engine decides whether it accepts; Success.
NodePtr MoveToSceneAsNode(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject, Arg<::Engine::Scene> scene);

} // namespace BehaviorTree::Engine::SceneObjectExtensions
