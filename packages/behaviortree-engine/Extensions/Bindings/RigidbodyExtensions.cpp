/*
 * Turns 3D and 2D rigid bodies into nodes that add force or torque and into properties over their
 * settings. Both families share two templates: Push builds the nodes and View the properties,
 * while small lambdas supply the engine call. A macro generates the plain views from getter and
 * setter names and relies on each namespace having its own BodyArg. Nothing is read from a body
 * while building; it is looked up again at each run or access.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/RigidbodyExtensions.h"

#include <memory>
#include <utility>

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"

namespace BehaviorTree::Engine {

using ::Engine::Ref;

namespace {

// One addition per run: body, amount, mode read in that order, then the engine call.
template <typename Body, typename Amount, typename Mode, typename Call>
NodePtr Push(Arg<Ref<Body>> rigidbody, Arg<Amount> amount, Arg<Mode> mode, Call call) {
    // The lambda owns its arguments and a copy of the call, so the node can outlive the factory's
    // parameters and run repeatedly.
    return std::make_shared<ActionNode>([rigidbody = std::move(rigidbody), amount = std::move(amount), mode = std::move(mode), call] {
        // Named locals fix the reading order, which would be unspecified if the reads were written
        // as arguments of the call. They also finish before the engine call, so a read that raises
        // adds no force.
        const Ref<Body> body = Detail::ReadBound(rigidbody, "rigid body");
        const Amount value = amount.Get();
        const Mode how = mode.Get();
        call(*body, value, how);
    });
}

// V is given by the caller while Body, Get and Set are deduced. The body argument is copied into
// both lambdas; moving it into one could leave the other with an emptied argument. The getter's
// value is returned as a V, so changing one component of a velocity means reading, editing and
// writing the whole vector.
template <typename V, typename Body, typename Get, typename Set>
StatePropertyPtr<V> View(Arg<Ref<Body>> rigidbody, Get get, Set set) {
    return std::make_shared<AnonymousStateProperty<V>>(
        [rigidbody, get] { return get(*Detail::ReadBound(rigidbody, "rigid body")); },
        [rigidbody, set](V value) { set(*Detail::ReadBound(rigidbody, "rigid body"), value); });
}

} // namespace

// The views both families have, by the body's getter and setter names.
#define HEX_BODY_VIEW(Body, Member, Type, Getter, Setter)                                               \
    StatePropertyPtr<Type> Member(BodyArg rigidbody) {                                                  \
        return View<Type>(                                                                              \
            std::move(rigidbody), [](const Body& b) { return b.Getter(); }, [](Body& b, Type v) { b.Setter(v); }); \
    }

namespace RigidbodyExtensions {

using ::Engine::ForceMode;
using ::Engine::Rigidbody;
using ::Engine::Vector3;

// The types of force and mode fix Push's parameters, so a 2D mode does not compile here. Amounts
// go to the engine unscaled: no frame time is applied.
NodePtr AddForceAsNode(BodyArg rigidbody, Arg<Vector3> force, Arg<ForceMode> mode) {
    return Push(std::move(rigidbody), std::move(force), std::move(mode),
                [](Rigidbody& body, Vector3 amount, ForceMode how) { body.AddForce(amount, how); });
}
// Differs from the force node only in the lambda, which keeps reading order and errors the same
// for both.
NodePtr AddTorqueAsNode(BodyArg rigidbody, Arg<Vector3> torque, Arg<ForceMode> mode) {
    return Push(std::move(rigidbody), std::move(torque), std::move(mode),
                [](Rigidbody& body, Vector3 amount, ForceMode how) { body.AddTorque(amount, how); });
}

// Each line expands to one factory: the first becomes AngularDragAsProperty(BodyArg), reading
// AngularDrag() and writing SetAngularDrag(v). The Type column must match the declaration in the
// header, because it forms the return type. Getters receive a const body, so a getter that is not
// const fails to compile.
HEX_BODY_VIEW(Rigidbody, AngularDragAsProperty, float, AngularDrag, SetAngularDrag)
HEX_BODY_VIEW(Rigidbody, AngularVelocityAsProperty, Vector3, AngularVelocity, SetAngularVelocity)
HEX_BODY_VIEW(Rigidbody, CenterOfMassAsProperty, Vector3, CenterOfMass, SetCenterOfMass)
HEX_BODY_VIEW(Rigidbody, DragAsProperty, float, Drag, SetDrag)
HEX_BODY_VIEW(Rigidbody, IsKinematicAsProperty, bool, IsKinematic, SetIsKinematic)
HEX_BODY_VIEW(Rigidbody, MassAsProperty, float, Mass, SetMass)
HEX_BODY_VIEW(Rigidbody, MaxAngularVelocityAsProperty, float, MaxAngularVelocity, SetMaxAngularVelocity)
HEX_BODY_VIEW(Rigidbody, PositionAsProperty, Vector3, Position, SetPosition)
HEX_BODY_VIEW(Rigidbody, RotationAsProperty, ::Engine::Quaternion, Rotation, SetRotation)
HEX_BODY_VIEW(Rigidbody, VelocityAsProperty, Vector3, Velocity, SetVelocity)

} // namespace RigidbodyExtensions

namespace Rigidbody2DExtensions {

using ::Engine::ForceMode2D;
using ::Engine::Rigidbody2D;
using ::Engine::Vector2;

NodePtr AddForceAsNode(BodyArg rigidbody, Arg<Vector2> force, Arg<ForceMode2D> mode) {
    return Push(std::move(rigidbody), std::move(force), std::move(mode),
                [](Rigidbody2D& body, Vector2 amount, ForceMode2D how) { body.AddForce(amount, how); });
}
// Torque is a single float here, as a body in the plane turns about one axis only; Push deduces
// that amount type from the argument.
NodePtr AddTorqueAsNode(BodyArg rigidbody, Arg<float> torque, Arg<ForceMode2D> mode) {
    return Push(std::move(rigidbody), std::move(torque), std::move(mode),
                [](Rigidbody2D& body, float amount, ForceMode2D how) { body.AddTorque(amount, how); });
}

// Angular velocity and rotation are plain floats in this family, against Vector3 and Quaternion in
// 3D. Constraints are offered here only, and the maximum angular velocity only in 3D.
HEX_BODY_VIEW(Rigidbody2D, AngularDragAsProperty, float, AngularDrag, SetAngularDrag)
HEX_BODY_VIEW(Rigidbody2D, AngularVelocityAsProperty, float, AngularVelocity, SetAngularVelocity)
HEX_BODY_VIEW(Rigidbody2D, CenterOfMassAsProperty, Vector2, CenterOfMass, SetCenterOfMass)
HEX_BODY_VIEW(Rigidbody2D, DragAsProperty, float, Drag, SetDrag)
HEX_BODY_VIEW(Rigidbody2D, IsKinematicAsProperty, bool, IsKinematic, SetIsKinematic)
HEX_BODY_VIEW(Rigidbody2D, MassAsProperty, float, Mass, SetMass)
HEX_BODY_VIEW(Rigidbody2D, PositionAsProperty, Vector2, Position, SetPosition)
HEX_BODY_VIEW(Rigidbody2D, RotationAsProperty, float, Rotation, SetRotation)
HEX_BODY_VIEW(Rigidbody2D, VelocityAsProperty, Vector2, Velocity, SetVelocity)
HEX_BODY_VIEW(Rigidbody2D, ConstraintsAsProperty, ::Engine::RigidbodyConstraints2D, Constraints, SetConstraints)

} // namespace Rigidbody2DExtensions

#undef HEX_BODY_VIEW

} // namespace BehaviorTree::Engine
