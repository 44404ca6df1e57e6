#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Bindings over a component of any type (a property of a derived component type is taken as
// it is). Missing and destroyed targets as in SceneObjectExtensions.
namespace BehaviorTree::Engine::ComponentExtensions {

// The transform and the scene object of the component's object, at each read.
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Transform>> TransformAsProperty(Arg<::Engine::Ref<::Engine::Component>> component);
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::GameObject>> SceneObjectAsProperty(Arg<::Engine::Ref<::Engine::Component>> component);

} // namespace BehaviorTree::Engine::ComponentExtensions
