#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// Vector arithmetic over properties, in single precision with IEEE results (infinities and
// NaN flow on). Plain arguments are captured when built; properties are read at every run or
// read, the changed vector first, then the others in parameter order (except where a member
// says otherwise). A missing property raises NullReferenceError there.

namespace BehaviorTree::Engine::Vector2Extensions {

// (x, y, 0).
ReadOnlyPropertyPtr<::Engine::Vector3> ToVector3AsProperty(Arg<::Engine::Vector2> vector2);
// left becomes left - right; Success.
NodePtr SubtractAsNode(StatePropertyPtr<::Engine::Vector2> left, ReadOnlyPropertyPtr<::Engine::Vector2> right);
// Views of one component: a write replaces only that component of the current vector.
StatePropertyPtr<float> XAsProperty(StatePropertyPtr<::Engine::Vector2> vector2);
StatePropertyPtr<float> YAsProperty(StatePropertyPtr<::Engine::Vector2> vector2);
// |end - start|^2, `end` read first.
ReadOnlyPropertyPtr<float> SqrDistanceAsProperty(Arg<::Engine::Vector2> start, Arg<::Engine::Vector2> end);

} // namespace BehaviorTree::Engine::Vector2Extensions

namespace BehaviorTree::Engine::Vector3Extensions {

// The scalar types that MultiplyAsNode and DivideAsNode take.
template <typename S>
concept Scalar = std::is_same_v<S, float> || std::is_same_v<S, std::int32_t> || std::is_same_v<S, std::uint32_t> ||
                 std::is_same_v<S, std::int64_t> || std::is_same_v<S, std::uint64_t> || std::is_same_v<S, std::uint8_t> ||
                 std::is_same_v<S, std::int8_t> || std::is_same_v<S, std::int16_t> || std::is_same_v<S, std::uint16_t>;

// The scalar as a float; the unsigned 64-bit one through a double.
template <Scalar S>
float ToFloat(S value) noexcept {
    if constexpr (std::is_same_v<S, std::uint64_t>)
        return static_cast<float>(static_cast<double>(value));
    else
        return static_cast<float>(value);
}

// (x, y).
ReadOnlyPropertyPtr<::Engine::Vector2> ToVector2AsProperty(Arg<::Engine::Vector3> vector3);

// left becomes left + right, left - right; Success.
NodePtr Add(StatePropertyPtr<::Engine::Vector3> left, Arg<::Engine::Vector3> right);
NodePtr Subtract(StatePropertyPtr<::Engine::Vector3> left, Arg<::Engine::Vector3> right);
// result becomes left + right, left - right (left read before right); Success.
NodePtr AssignFromSum(StatePropertyPtr<::Engine::Vector3> result, Arg<::Engine::Vector3> left, Arg<::Engine::Vector3> right);
NodePtr AssignFromDifferenceAsNode(StatePropertyPtr<::Engine::Vector3> result, Arg<::Engine::Vector3> left,
                                   Arg<::Engine::Vector3> right);

namespace Detail {
template <Scalar S, typename Op>
NodePtr Scale(StatePropertyPtr<::Engine::Vector3> left, Arg<S> right, Op op) {
    return std::make_shared<ActionNode>([left = std::move(left), right = std::move(right), op] {
        auto& target = ::Engine::Deref(left, "Left property");
        const ::Engine::Vector3 value = target.Value();
        const float scalar = ToFloat(right.Get());
        target.SetValue(::Engine::Vector3{op(value.x, scalar), op(value.y, scalar), op(value.z, scalar)});
    });
}
inline float Times(float a, float b) noexcept { return a * b; }
inline float Over(float a, float b) noexcept { return a / b; }
} // namespace Detail

// Each component of left multiplied, or divided (three divisions), by the scalar as a float;
// Success.
template <Scalar S>
NodePtr MultiplyAsNode(StatePropertyPtr<::Engine::Vector3> left, S right) {
    return Detail::Scale<S>(std::move(left), Arg<S>::Fixed(right), Detail::Times);
}
template <ReadOnlyProperty P>
    requires Scalar<PropertyValue<P>>
NodePtr MultiplyAsNode(StatePropertyPtr<::Engine::Vector3> left, std::shared_ptr<P> right) {
    using S = PropertyValue<P>;
    return Detail::Scale<S>(std::move(left), Arg<S>::FromProperty(std::move(right)), Detail::Times);
}
template <Scalar S>
NodePtr DivideAsNode(StatePropertyPtr<::Engine::Vector3> left, S right) {
    return Detail::Scale<S>(std::move(left), Arg<S>::Fixed(right), Detail::Over);
}
template <ReadOnlyProperty P>
    requires Scalar<PropertyValue<P>>
NodePtr DivideAsNode(StatePropertyPtr<::Engine::Vector3> left, std::shared_ptr<P> right) {
    using S = PropertyValue<P>;
    return Detail::Scale<S>(std::move(left), Arg<S>::FromProperty(std::move(right)), Detail::Over);
}

// Views of one component: a write replaces only that component of the current vector. X, Y
// and Z are the same views under the game's names.
StatePropertyPtr<float> XAsProperty(StatePropertyPtr<::Engine::Vector3> vector3);
StatePropertyPtr<float> YAsProperty(StatePropertyPtr<::Engine::Vector3> vector3);
StatePropertyPtr<float> ZAsProperty(StatePropertyPtr<::Engine::Vector3> vector3);
StatePropertyPtr<float> X(StatePropertyPtr<::Engine::Vector3> vector3);
StatePropertyPtr<float> Y(StatePropertyPtr<::Engine::Vector3> vector3);
StatePropertyPtr<float> Z(StatePropertyPtr<::Engine::Vector3> vector3);

// The unit vector, or zero when the length is 1e-5 or less (or NaN).
ReadOnlyPropertyPtr<::Engine::Vector3> NormalizedAsProperty(Arg<::Engine::Vector3> vector3);
// sqrt((x*x + y*y) + z*z).
ReadOnlyPropertyPtr<float> MagnitudeAsProperty(ReadOnlyPropertyPtr<::Engine::Vector3> vector3);
// Reads the vector once, now; every run changes nothing and succeeds.
NodePtr NormalizeAsNode(ReadOnlyPropertyPtr<::Engine::Vector3> vector3);
// |end - start|^2, `end` read first.
ReadOnlyPropertyPtr<float> SqrDistanceAsProperty(Arg<::Engine::Vector3> start, Arg<::Engine::Vector3> end);
// |p1 - p2|, `p1` read first.
ReadOnlyPropertyPtr<float> DistanceAsProperty(ReadOnlyPropertyPtr<::Engine::Vector3> p1,
                                              ReadOnlyPropertyPtr<::Engine::Vector3> p2);

} // namespace BehaviorTree::Engine::Vector3Extensions

namespace BehaviorTree::Engine::MathBT {

// min when the value is below min, else max when above max, else the value (so min wins for
// values below it when min > max, and max for all others).
ReadOnlyPropertyPtr<int> ClampIntAsProperty(ReadOnlyPropertyPtr<int> value, int min, int max);

} // namespace BehaviorTree::Engine::MathBT
