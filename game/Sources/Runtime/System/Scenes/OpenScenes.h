#pragma once

#include <string>
#include <string_view>

#include "engine/Scenes/Scene.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// The engine's open scenes by name, as the start-up sees them.
namespace Client::Runtime::OpenScenes {

// The latest scene of `name` that is open or still loading and not being unloaded; else none.
Engine::Scene OpenOrLoading(std::string_view name);

// Waits for the open or loading scene of `name` when there is one (Failure when it goes away
// before it is loaded); otherwise runs `load`. So a name is never opened twice.
BehaviorTree::NodePtr LoadUnlessOpen(std::string name, BehaviorTree::NodePtr load);

} // namespace Client::Runtime::OpenScenes
