#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over any engine object. Missing and destroyed targets as in SceneObjectExtensions.
namespace BehaviorTree::Engine::ObjectExtensions {

// A view of the object's name: reads and writes go to whichever object the target holds then.
StatePropertyPtr<std::string> NameAsProperty(Arg<::Engine::Ref<::Engine::Object>> engineObject);

} // namespace BehaviorTree::Engine::ObjectExtensions
