#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Rotations as values: a fixed value is copied when built, a held one read as a copy at each
// run or read. Euler angles are degrees in the engine's order. A null property (written,
// held or argument) raises NullReferenceError at the run or read.
namespace BehaviorTree::Engine::QuaternionExtensions {

// The point rotated by the rotation (the rotation read first, then the point).
ReadOnlyPropertyPtr<::Engine::Vector3> MultiplyAsProperty(Arg<::Engine::Quaternion> rotation,
                                                          Arg<::Engine::Vector3> point);
// Each run replaces `rotation` by rotation x q (not renormalised); Success.
NodePtr MultiplyAsProperty(StatePropertyPtr<::Engine::Quaternion> rotation, Arg<::Engine::Quaternion> q);
// Each run writes the rotation of the angles into `quaternion` (which is not read); Success.
NodePtr AssignFromEulerAsNode(StatePropertyPtr<::Engine::Quaternion> quaternion, Arg<::Engine::Vector3> euler);
NodePtr AssignFromEulerAsNode(StatePropertyPtr<::Engine::Quaternion> quaternion, Arg<float> x, Arg<float> y,
                              Arg<float> z);
// The angles of the rotation, each in [0, 360); a write stores the rotation of the written
// angles. Over a fixed rotation the view keeps its own copy, which a write replaces.
StatePropertyPtr<::Engine::Vector3> EulerAnglesAsProperty(::Engine::Quaternion quaternion);
StatePropertyPtr<::Engine::Vector3> EulerAnglesAsProperty(StatePropertyPtr<::Engine::Quaternion> quaternion);

} // namespace BehaviorTree::Engine::QuaternionExtensions
