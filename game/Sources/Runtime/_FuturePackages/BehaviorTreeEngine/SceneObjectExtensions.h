#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>
#include <string_view>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// The game's scene-object members. Targets read at every check or access.
namespace Client::Runtime::SceneObjectExtensions {

using BehaviorTree::Arg;
using BehaviorTree::BehaviorConditionPtr;
using BehaviorTree::StatePropertyPtr;

// The object's own active flag (ancestors not looked at).
BehaviorConditionPtr ActiveSelf(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject);
// The object and all its ancestors active.
BehaviorConditionPtr ActiveInHierarchy(::Engine::Ref<::Engine::GameObject> sceneObject);

// The name of the object's layer; writing sets the layer of that name (a name no layer has
// changes nothing and is logged by the engine).
StatePropertyPtr<std::string> Layer(Arg<::Engine::Ref<::Engine::GameObject>> sceneObject);

// Sets the layer of the given name at once; with `withChildren`, every descendant too
// (inactive ones included), depth first in pre-order, the name looked up for each object.
void SetLayer(const ::Engine::Ref<::Engine::GameObject>& sceneObject, std::string_view layer, bool withChildren);

} // namespace Client::Runtime::SceneObjectExtensions
