/*
 * Builds properties and action nodes that do rotation arithmetic at the moment of a read or run,
 * not at build time. Each factory stores its arguments in the lambda of a property or node, so a
 * held argument is fetched afresh on each access. Writers reach their target through Deref, and
 * the order of statements inside a lambda decides which null argument raises first.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/QuaternionExtensions.h"

#include <memory>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::QuaternionExtensions {

using ::Engine::Quaternion;
using ::Engine::Vector3;

ReadOnlyPropertyPtr<Vector3> MultiplyAsProperty(Arg<Quaternion> rotation, Arg<Vector3> point) {
    return std::make_shared<FuncStateProperty<Vector3>>([rotation = std::move(rotation), point = std::move(point)] {
        const Quaternion q = rotation.Get();
        return q * point.Get();
    });
}

// The type of the first argument picks the overload: a writable rotation property gives this node,
// which stores the product back instead of returning it.
NodePtr MultiplyAsProperty(StatePropertyPtr<Quaternion> rotation, Arg<Quaternion> q) {
    return std::make_shared<ActionNode>([rotation = std::move(rotation), q = std::move(q)] {
        // The target is checked before q is read, so a null rotation raises with q untouched.
        IStateProperty<Quaternion>& target = ::Engine::Deref(rotation, "Rotation property");
        const Quaternion current = target.Value();
        // q stands on the right, so it turns about the rotation's own axes; swapping the factors
        // would turn about the parent's. If q is held by the same property, both factors are the
        // old value, and 30 degrees about one axis becomes 60.
        target.SetValue(current * q.Get());
    });
}

NodePtr AssignFromEulerAsNode(StatePropertyPtr<Quaternion> quaternion, Arg<Vector3> euler) {
    return std::make_shared<ActionNode>([quaternion = std::move(quaternion), euler = std::move(euler)] {
        // The angles are read before the target is checked, so a failing read leaves the property
        // unwritten.
        const Quaternion rotation = Quaternion::Euler(euler.Get());
        ::Engine::Deref(quaternion, "Rotation property").SetValue(rotation);
    });
}

NodePtr AssignFromEulerAsNode(StatePropertyPtr<Quaternion> quaternion, Arg<float> x, Arg<float> y, Arg<float> z) {
    return std::make_shared<ActionNode>(
        [quaternion = std::move(quaternion), x = std::move(x), y = std::move(y), z = std::move(z)] {
            // Separate statements fix the order x, y, z; C++ leaves the order of evaluation of
            // call arguments open.
            const float ax = x.Get();
            const float ay = y.Get();
            const float az = z.Get();
            ::Engine::Deref(quaternion, "Rotation property").SetValue(Quaternion::Euler(ax, ay, az));
        });
}

StatePropertyPtr<Vector3> EulerAnglesAsProperty(Quaternion quaternion) {
    // Both lambdas capture the same heap copy, so a read sees the last write. With a copy in each,
    // writes would be lost to the reader.
    auto own = std::make_shared<Quaternion>(quaternion);
    return std::make_shared<AnonymousStateProperty<Vector3>>(
        [own] { return own->eulerAngles(); }, [own](Vector3 angles) { *own = Quaternion::Euler(angles); });
}

// The stored value stays a quaternion, so angles written need not come back alike: (0, -90, 0)
// reads as about (0, 270, 0).
StatePropertyPtr<Vector3> EulerAnglesAsProperty(StatePropertyPtr<Quaternion> quaternion) {
    return std::make_shared<AnonymousStateProperty<Vector3>>(
        [quaternion] { return ::Engine::Deref(quaternion, "Rotation property").Value().eulerAngles(); },
        [quaternion](Vector3 angles) {
            ::Engine::Deref(quaternion, "Rotation property").SetValue(Quaternion::Euler(angles));
        });
}

} // namespace BehaviorTree::Engine::QuaternionExtensions
