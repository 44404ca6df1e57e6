#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Media/Rigidbody.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over 3D and 2D rigid bodies. A node reads the body, then the force or torque,
// then the mode, and adds once per run (twice when run twice); the mode is continuous force
// when omitted. A missing body raises MissingObjectError and a destroyed one
// DestroyedObjectError once those have been read; views touch the body at every access.

namespace BehaviorTree::Engine::RigidbodyExtensions {

using BodyArg = Arg<::Engine::Ref<::Engine::Rigidbody>>;

NodePtr AddForceAsNode(BodyArg rigidbody, Arg<::Engine::Vector3> force, Arg<::Engine::ForceMode> mode = ::Engine::ForceMode::Force);
NodePtr AddTorqueAsNode(BodyArg rigidbody, Arg<::Engine::Vector3> torque, Arg<::Engine::ForceMode> mode = ::Engine::ForceMode::Force);

StatePropertyPtr<float> AngularDragAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector3> AngularVelocityAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector3> CenterOfMassAsProperty(BodyArg rigidbody);
StatePropertyPtr<float> DragAsProperty(BodyArg rigidbody);
StatePropertyPtr<bool> IsKinematicAsProperty(BodyArg rigidbody);
StatePropertyPtr<float> MassAsProperty(BodyArg rigidbody);
StatePropertyPtr<float> MaxAngularVelocityAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector3> PositionAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Quaternion> RotationAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector3> VelocityAsProperty(BodyArg rigidbody);

} // namespace BehaviorTree::Engine::RigidbodyExtensions

namespace BehaviorTree::Engine::Rigidbody2DExtensions {

using BodyArg = Arg<::Engine::Ref<::Engine::Rigidbody2D>>;

NodePtr AddForceAsNode(BodyArg rigidbody, Arg<::Engine::Vector2> force,
                       Arg<::Engine::ForceMode2D> mode = ::Engine::ForceMode2D::Force);
NodePtr AddTorqueAsNode(BodyArg rigidbody, Arg<float> torque, Arg<::Engine::ForceMode2D> mode = ::Engine::ForceMode2D::Force);

StatePropertyPtr<float> AngularDragAsProperty(BodyArg rigidbody);
StatePropertyPtr<float> AngularVelocityAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector2> CenterOfMassAsProperty(BodyArg rigidbody);
StatePropertyPtr<float> DragAsProperty(BodyArg rigidbody);
StatePropertyPtr<bool> IsKinematicAsProperty(BodyArg rigidbody);
StatePropertyPtr<float> MassAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector2> PositionAsProperty(BodyArg rigidbody);
// The angle in the plane, in degrees.
StatePropertyPtr<float> RotationAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::Vector2> VelocityAsProperty(BodyArg rigidbody);
StatePropertyPtr<::Engine::RigidbodyConstraints2D> ConstraintsAsProperty(BodyArg rigidbody);

} // namespace BehaviorTree::Engine::Rigidbody2DExtensions
