#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Math/Vector3.h"
#include "engine/Media/CharacterController.h"
#include "engine/Media/Collider.h"
#include "engine/Media/NavMeshAgent.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over colliders, character controllers, navigation agents and paths. Every access
// calls the engine; a missing target raises MissingObjectError and a destroyed one
// DestroyedObjectError there, a missing motion or destination property NullReferenceError.

namespace BehaviorTree::Engine::ColliderExtensions {

StatePropertyPtr<bool> EnabledAsProperty(Arg<::Engine::Ref<::Engine::Collider>> collider);
StatePropertyPtr<bool> IsTriggerAsProperty(Arg<::Engine::Ref<::Engine::Collider>> collider);

} // namespace BehaviorTree::Engine::ColliderExtensions

namespace BehaviorTree::Engine::CharacterControllerExtensions {

using ControllerArg = Arg<::Engine::Ref<::Engine::CharacterController>>;

ReadOnlyPropertyPtr<bool> IsGroundedAsProperty(ControllerArg characterController);
// Every read is a new move by `motion` (controller read first, then the motion) and gives
// that move's collision flags.
ReadOnlyPropertyPtr<::Engine::CollisionFlags> MoveAsProperty(ControllerArg characterController, Arg<::Engine::Vector3> motion);

} // namespace BehaviorTree::Engine::CharacterControllerExtensions

namespace BehaviorTree::Engine::NavMeshAgentExtensions {

using AgentRef = ::Engine::Ref<::Engine::NavMeshAgent>;

// `enable` is accepted and not used: the view reads and writes the agent's flag.
StatePropertyPtr<bool> UpdatePositionAsProperty(AgentRef navMeshAgent, bool enable);
StatePropertyPtr<::Engine::Vector3> VelocityAsProperty(AgentRef navMeshAgent);
// Reading leaves the destination and path as they are; writing requests the destination.
StatePropertyPtr<::Engine::Vector3> DestinationAsProperty(AgentRef navMeshAgent);
StatePropertyPtr<bool> IsStoppedAsProperty(AgentRef navMeshAgent);
StatePropertyPtr<float> SpeedAsProperty(AgentRef navMeshAgent);
StatePropertyPtr<::Engine::ObstacleAvoidanceType> AvoidanceTypeAsProperty(AgentRef navMeshAgent);
StatePropertyPtr<int> AvoidancePriorityAsProperty(AgentRef navMeshAgent);
StatePropertyPtr<int> AreaMaskAsProperty(AgentRef navMeshAgent);
// The name of the agent's type. Writing looks the name up through the build settings in
// index order, case-sensitive, and takes the first match; with no match nothing changes and
// the agent is not touched (so a missing agent raises nothing then).
StatePropertyPtr<std::string> AgentTypeAsProperty(AgentRef navMeshAgent);
// The current path, fetched at every read.
ReadOnlyPropertyPtr<std::shared_ptr<::Engine::NavMeshPath>> PathAsProperty(AgentRef navMeshAgent);
// Every read sends a new request for the destination read then and gives the engine's answer.
ReadOnlyPropertyPtr<bool> SetDestinationAsProperty(AgentRef navMeshAgent, ReadOnlyPropertyPtr<::Engine::Vector3> destination);
ReadOnlyPropertyPtr<float> RemainingDistanceAsProperty(AgentRef navMeshAgent);
ReadOnlyPropertyPtr<bool> IsOnNavMeshAsProperty(AgentRef navMeshAgent);

} // namespace BehaviorTree::Engine::NavMeshAgentExtensions

namespace BehaviorTree::Engine::NavMeshPathExtensions {

// The corners of the path the property holds, fetched at every read (and every count).
ReadOnlyStateCollectionPtr<::Engine::Vector3> CornersAsCollection(ReadOnlyPropertyPtr<std::shared_ptr<::Engine::NavMeshPath>> path);

} // namespace BehaviorTree::Engine::NavMeshPathExtensions
