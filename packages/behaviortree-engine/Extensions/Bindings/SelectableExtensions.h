#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Selectable.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over any selectable control, fixed or held (read first at every access); a missing
// target raises MissingObjectError and a destroyed one DestroyedObjectError.
namespace BehaviorTree::Engine::SelectableExtensions {

StatePropertyPtr<bool> InteractableAsProperty(Arg<::Engine::Ref<::Engine::Selectable>> variable);
StatePropertyPtr<::Engine::Selectable::Transition>
TransitionAsProperty(Arg<::Engine::Ref<::Engine::Selectable>> variable);

} // namespace BehaviorTree::Engine::SelectableExtensions
