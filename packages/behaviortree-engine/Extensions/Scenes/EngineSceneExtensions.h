#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Scene.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Builders over an engine scene value, each fixed (the scene captured at build) or held by
// a property (read when the node runs or at every read of the result).
namespace BehaviorTree::Engine::EngineSceneExtensions {

// UnloadSceneByInstanceAsync / UnloadSceneByPropertyInstanceAsync, without a process.
NodePtr UnloadAsNode(::Engine::Scene variable);
NodePtr UnloadAsNode(ReadOnlyPropertyPtr<::Engine::Scene> variable);

// SetSceneInstanceActive / SetSceneInstanceStateActive.
NodePtr SetActiveAsNode(::Engine::Scene variable);
NodePtr SetActiveAsNode(ReadOnlyPropertyPtr<::Engine::Scene> variable);

// The scene's loaded flag, name and integer handle at each read.
ReadOnlyPropertyPtr<bool> IsLoadedAsProperty(::Engine::Scene variable);
ReadOnlyPropertyPtr<bool> IsLoadedAsProperty(ReadOnlyPropertyPtr<::Engine::Scene> variable);
ReadOnlyPropertyPtr<std::string> NameAsProperty(::Engine::Scene variable);
ReadOnlyPropertyPtr<std::string> NameAsProperty(ReadOnlyPropertyPtr<::Engine::Scene> variable);
ReadOnlyPropertyPtr<int> HandleAsProperty(::Engine::Scene variable);
ReadOnlyPropertyPtr<int> HandleAsProperty(ReadOnlyPropertyPtr<::Engine::Scene> variable);

} // namespace BehaviorTree::Engine::EngineSceneExtensions
