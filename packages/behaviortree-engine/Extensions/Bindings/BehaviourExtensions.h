#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over a behaviour component. Missing and destroyed targets as in
// SceneObjectExtensions.
namespace BehaviorTree::Engine::BehaviourExtensions {

// A view of the enabled flag: every read and write goes to the component (the setter reads
// the target, then writes).
StatePropertyPtr<bool> EnabledAsProperty(Arg<::Engine::Ref<::Engine::Behaviour>> behaviour);
// Enabled and its object active in the hierarchy, as the engine reports it at each read.
ReadOnlyPropertyPtr<bool> IsActiveAndEnabledAsProperty(Arg<::Engine::Ref<::Engine::Behaviour>> behaviour);

} // namespace BehaviorTree::Engine::BehaviourExtensions
