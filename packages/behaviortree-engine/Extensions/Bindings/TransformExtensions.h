#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Component.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/RectTransform.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over transforms. The transform is read first at every access or run (except where
// a member says it is read when built), then the other arguments in parameter order; a
// missing transform raises MissingObjectError and a destroyed one DestroyedObjectError there,
// a missing argument property NullReferenceError.
namespace BehaviorTree::Engine::TransformExtensions {

using TransformArg = Arg<::Engine::Ref<::Engine::Transform>>;

// Views of the pose, local or world; a write goes to the transform held at that moment.
StatePropertyPtr<::Engine::Vector3> LocalPositionAsProperty(TransformArg transform);
StatePropertyPtr<::Engine::Vector3> PositionAsProperty(TransformArg transform);
StatePropertyPtr<::Engine::Quaternion> LocalRotationAsProperty(TransformArg transform);
StatePropertyPtr<::Engine::Quaternion> RotationAsProperty(TransformArg transform);
StatePropertyPtr<::Engine::Vector3> LocalScaleAsProperty(TransformArg transform);

// The parent (empty at the root); writing re-parents keeping the world pose, empty moves the
// transform to the root. A parent inside the transform's own subtree is refused and logged.
StatePropertyPtr<::Engine::Ref<::Engine::Transform>> ParentAsProperty(TransformArg transform);

// Re-parents under `parent` (empty: to the root), last among the new siblings; with
// worldPositionStays the world pose is kept, otherwise the local values. Success.
NodePtr SetParentAsNode(TransformArg transform, TransformArg parent, bool worldPositionStays);

// Rotates about the world-space line through `point` along `axis` by `angle` degrees,
// position and rotation both. Success.
NodePtr RotateAroundAsNode(TransformArg transform, ReadOnlyPropertyPtr<::Engine::Vector3> point,
                           ReadOnlyPropertyPtr<::Engine::Vector3> axis, ReadOnlyPropertyPtr<float> angle);

// Moves the transform last among its siblings. A property is read once, now, and the
// transform it held then is moved at every run. Success.
NodePtr SetAsLastSiblingAsNode(TransformArg transform);

// The index among the parent's children; a written index is clamped into the child list.
StatePropertyPtr<int> SiblingIndex(::Engine::Ref<::Engine::Transform> transform);
// The same over the transform the property holds now (read twice now, once for reading and
// once for writing); later changes of the property are not followed.
StatePropertyPtr<int> SiblingIndex(const ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Transform>>& transform);

// The local direction in world space: rotation only, position and scale do not apply.
ReadOnlyPropertyPtr<::Engine::Vector3> TransformDirectionAsProperty(TransformArg transform,
                                                                     Arg<::Engine::Vector3> direction);

// The world point in the transform's local space: position, rotation and scale apply.
ReadOnlyPropertyPtr<::Engine::Vector3> InverseTransformPoint(TransformArg transform, Arg<::Engine::Vector3> point);

// The component's transform as a rect transform; InvalidCastError at every read when it is a
// plain transform.
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::RectTransform>> RectTransform(Arg<::Engine::Ref<::Engine::Component>> component);

// The anchored position as (x, y, 0); writing sets (x, y) and ignores z.
StatePropertyPtr<::Engine::Vector3> AnchoredPosition(Arg<::Engine::Ref<::Engine::RectTransform>> rectTransform);

} // namespace BehaviorTree::Engine::TransformExtensions
