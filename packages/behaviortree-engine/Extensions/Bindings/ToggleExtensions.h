#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Toggle.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// The on flag of a toggle, fixed or held; a write that changes it notifies the toggle's
// listeners, a write of the state it has notifies nobody.
namespace BehaviorTree::Engine::ToggleExtensions {

StatePropertyPtr<bool> IsOnAsProperty(Arg<::Engine::Ref<::Engine::Toggle>> toggle);

} // namespace BehaviorTree::Engine::ToggleExtensions
