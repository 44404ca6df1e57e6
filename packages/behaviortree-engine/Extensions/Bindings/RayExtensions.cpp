/*
 * Computes plane and ray results and 2D hit lookups on demand, and writes rays from an origin and
 * a direction. The optional distance from the plane intersection can be passed straight to the
 * matching point overload, which turns it into a position or raises when there was no hit. Inputs
 * are copied into locals first, so one evaluation works on one set of values and reads them in a
 * fixed order.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/RayExtensions.h"

#include <memory>

#include "engine/Core/Errors.h"
#include "engine/Math/Mathf.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::PlaneExtensions {

ReadOnlyPropertyPtr<std::optional<float>> RaycastAsProperty(Arg<::Engine::Plane> plane,
                                                            ReadOnlyPropertyPtr<::Engine::Ray> ray) {
    return std::make_shared<FuncStateProperty<std::optional<float>>>(
        [plane = std::move(plane), ray = std::move(ray)]() -> std::optional<float> {
            const ::Engine::Plane p = plane.Get();
            const ::Engine::Ray r = ::Engine::Deref(ray, "Ray property").Value();
            // Points x of the plane satisfy Dot(normal, x) + distance = 0; putting origin +
            // direction * t for x and solving gives t. With normal (0, 1, 0), distance 0, origin
            // (0, 5, 0) and direction (0, -1, 0), d is -1 and t is -5 / -1 = 5.
            const float d = ::Engine::Vector3::Dot(r.direction, p.normal);
            // A ray parallel to the plane would divide by almost zero below, so it counts as no
            // hit even when it lies in the plane.
            if (::Engine::Mathf::Approximately(d, 0.0f))
                return std::nullopt;
            const float t = (-::Engine::Vector3::Dot(r.origin, p.normal) - p.distance) / d;
            // The comparison is strict: an origin exactly on the plane gives t = 0 and so no hit,
            // as does a plane behind the origin.
            if (t > 0.0f)
                return t;
            return std::nullopt;
        });
}

} // namespace BehaviorTree::Engine::PlaneExtensions

namespace BehaviorTree::Engine::RayExtensions {

using ::Engine::Ray;
using ::Engine::Vector3;

NodePtr CreateAsNode(StatePropertyPtr<Ray> ray, Arg<Vector3> origin, Arg<Vector3> direction) {
    return std::make_shared<ActionNode>(
        [ray = std::move(ray), origin = std::move(origin), direction = std::move(direction)] {
            const Vector3 from = origin.Get();
            const Vector3 along = direction.Get();
            const float length = along.magnitude();
            Ray written;
            written.origin = from;
            // The threshold keeps a near-zero length out of the division. Direction (0, 3, 4) has
            // length 5 and becomes (0, 0.6, 0.8); a zero direction stays zero, and points along
            // such a ray all equal its origin.
            written.direction = length > 0.00001f ? along / length : Vector3::zero;
            ::Engine::Deref(ray, "Ray property").SetValue(written);
        });
}

ReadOnlyPropertyPtr<Vector3> GetPointAsProperty(ReadOnlyPropertyPtr<Ray> ray, Arg<float> distance) {
    return std::make_shared<FuncStateProperty<Vector3>>([ray = std::move(ray), distance = std::move(distance)] {
        const Ray r = ::Engine::Deref(ray, "Ray property").Value();
        // The distance is not clamped, so a negative one gives a point behind the origin.
        return r.origin + r.direction * distance.Get();
    });
}

ReadOnlyPropertyPtr<Vector3> GetPointAsProperty(ReadOnlyPropertyPtr<Ray> ray,
                                                ReadOnlyPropertyPtr<std::optional<float>> distance) {
    return std::make_shared<FuncStateProperty<Vector3>>([ray = std::move(ray), distance = std::move(distance)] {
        const Ray r = ::Engine::Deref(ray, "Ray property").Value();
        const std::optional<float> d = ::Engine::Deref(distance, "Distance property").Value();
        // This must come before *d, since dereferencing an empty optional is undefined behaviour.
        if (!d)
            throw ::Engine::InvalidOperationError("Nullable object must have a value.");
        return r.origin + r.direction * *d;
    });
}

} // namespace BehaviorTree::Engine::RayExtensions

namespace BehaviorTree::Engine::RaycastHit2DExtensions {

using ::Engine::RaycastHit2D;
using ::Engine::Ref;

ReadOnlyPropertyPtr<Ref<::Engine::Collider2D>> ColliderAsProperty(Arg<RaycastHit2D> hit) {
    return std::make_shared<FuncStateProperty<Ref<::Engine::Collider2D>>>([hit = std::move(hit)] {
        const RaycastHit2D h = hit.Get();
        // A reference that tests false is replaced by a default one, so readers meet a single form
        // of "none".
        return h.collider ? h.collider : Ref<::Engine::Collider2D>();
    });
}

ReadOnlyPropertyPtr<Ref<::Engine::Rigidbody2D>> RigidbodyAsProperty(Arg<RaycastHit2D> hit) {
    // The body is asked of the hit at each read rather than stored when the property is built.
    return std::make_shared<FuncStateProperty<Ref<::Engine::Rigidbody2D>>>(
        [hit = std::move(hit)] { return hit.Get().rigidbody(); });
}

} // namespace BehaviorTree::Engine::RaycastHit2DExtensions
