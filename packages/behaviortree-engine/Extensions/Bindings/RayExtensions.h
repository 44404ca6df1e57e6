#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <optional>

#include "engine/Math/Plane.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Vector3.h"
#include "engine/Media/Collider2D.h"
#include "engine/Media/Rigidbody.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Planes, rays and 2D raycast hits as values (copied when fixed, read as copies when held).
// A null property raises NullReferenceError at the run or read.
namespace BehaviorTree::Engine::PlaneExtensions {

// The distance along the ray at which it meets the plane (the plane read first): none when
// the ray runs along the plane or the plane is not in front of its origin.
ReadOnlyPropertyPtr<std::optional<float>> RaycastAsProperty(Arg<::Engine::Plane> plane,
                                                            ReadOnlyPropertyPtr<::Engine::Ray> ray);

} // namespace BehaviorTree::Engine::PlaneExtensions

namespace BehaviorTree::Engine::RayExtensions {

// Writes the ray from origin along direction (divided by its length above 0.00001, else the
// zero vector); Success.
NodePtr CreateAsNode(StatePropertyPtr<::Engine::Ray> ray, Arg<::Engine::Vector3> origin,
                     Arg<::Engine::Vector3> direction);
// origin + direction x distance (the ray read first). An empty optional distance raises
// InvalidOperationError at the read.
ReadOnlyPropertyPtr<::Engine::Vector3> GetPointAsProperty(ReadOnlyPropertyPtr<::Engine::Ray> ray, Arg<float> distance);
ReadOnlyPropertyPtr<::Engine::Vector3> GetPointAsProperty(ReadOnlyPropertyPtr<::Engine::Ray> ray,
                                                          ReadOnlyPropertyPtr<std::optional<float>> distance);

} // namespace BehaviorTree::Engine::RayExtensions

namespace BehaviorTree::Engine::RaycastHit2DExtensions {

// The collider of the hit, and the body attached to it, looked up at every read: none for
// a destroyed collider.
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Collider2D>> ColliderAsProperty(Arg<::Engine::RaycastHit2D> hit);
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Rigidbody2D>> RigidbodyAsProperty(Arg<::Engine::RaycastHit2D> hit);

} // namespace BehaviorTree::Engine::RaycastHit2DExtensions
