/*
 * Builds behaviour-tree nodes and properties whose vector arithmetic happens when a node runs or a
 * result is read. Each builder moves its arguments into a lambda, which keeps the properties alive
 * and sees their current values later. Nodes that change a three-component vector go through
 * InPlace or Assign, which take the operation as a parameter, and the writable component
 * properties all go through ComponentView. NormalizeAsNode is the exception: it reads its vector
 * while being built and keeps no hold on it.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/VectorExtensions.h"

#include <cmath>

#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine {

using ::Engine::Vector2;
using ::Engine::Vector3;

namespace {

// The pointer is checked at every access and not at build, so a view over a null property can be
// built and raises only once it is read or written.
template <typename V>
IStateProperty<V>& Source(const StatePropertyPtr<V>& vector) {
    return ::Engine::Deref(vector, "Vector property");
}

// get picks the component out of a vector; put changes it in a local copy. Each lambda holds its
// own copy of the shared pointer, so the view keeps the vector property alive for both directions.
template <typename V, typename Get, typename Put>
StatePropertyPtr<float> ComponentView(StatePropertyPtr<V> vector, Get get, Put put) {
    return std::make_shared<AnonymousStateProperty<float>>([vector, get] { return get(Source(vector).Value()); },
                                                           [vector, put](float component) {
                                                               auto& source = Source(vector);
                                                               // A property is written only as a whole, so the
                                                               // current vector is read, changed and stored back.
                                                               // With (1, 2, 3) in the property, writing 9 through
                                                               // a Y view stores (1, 9, 3).
                                                               V value = source.Value();
                                                               put(value, component);
                                                               source.SetValue(value);
                                                           });
}

// The brackets fix the order of the float additions; another grouping can change the last bits.
// Squares can overflow: a component of 1e20 gives infinity.
float SquaredLength(const Vector3& d) noexcept { return (d.x * d.x + d.y * d.y) + d.z * d.z; }

Vector3 Plus(const Vector3& a, const Vector3& b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Minus(const Vector3& a, const Vector3& b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// op gets the current left value first and the right value second, an order that matters for
// Minus. The same property may be passed as both: adding (1, 2, 3) to itself stores (2, 4, 6).
template <typename Op>
NodePtr InPlace(StatePropertyPtr<Vector3> left, Arg<Vector3> right, Op op) {
    return std::make_shared<ActionNode>([left = std::move(left), right = std::move(right), op] {
        auto& target = ::Engine::Deref(left, "Left property");
        // Copied before right is read, so the result starts from this value even if reading right
        // changes the target.
        const Vector3 current = target.Value();
        target.SetValue(op(current, right.Get()));
    });
}

// Both operands are copied before the write, so result may be the same property as left or right.
// A null result raises only after both have been read.
template <typename Op>
NodePtr Assign(StatePropertyPtr<Vector3> result, Arg<Vector3> left, Arg<Vector3> right, Op op) {
    return std::make_shared<ActionNode>([result = std::move(result), left = std::move(left), right = std::move(right), op] {
        const Vector3 a = left.Get();
        const Vector3 b = right.Get();
        ::Engine::Deref(result, "Result property").SetValue(op(a, b));
    });
}

} // namespace

namespace Vector2Extensions {

ReadOnlyPropertyPtr<Vector3> ToVector3AsProperty(Arg<Vector2> vector2) {
    return std::make_shared<FuncStateProperty<Vector3>>([vector2 = std::move(vector2)] {
        const Vector2 v = vector2.Get();
        return Vector3{v.x, v.y, 0.0f};
    });
}

// right is a bare property pointer and not an Arg, so it gets its own null check, made at each run
// after left has been read.
NodePtr SubtractAsNode(StatePropertyPtr<Vector2> left, ReadOnlyPropertyPtr<Vector2> right) {
    return std::make_shared<ActionNode>([left = std::move(left), right = std::move(right)] {
        auto& target = ::Engine::Deref(left, "Left property");
        const Vector2 a = target.Value();
        const Vector2 b = ::Engine::Deref(right, "Right property").Value();
        target.SetValue(Vector2{a.x - b.x, a.y - b.y});
    });
}

StatePropertyPtr<float> XAsProperty(StatePropertyPtr<Vector2> vector2) {
    return ComponentView(
        std::move(vector2), [](const Vector2& v) { return v.x; }, [](Vector2& v, float c) { v.x = c; });
}

StatePropertyPtr<float> YAsProperty(StatePropertyPtr<Vector2> vector2) {
    return ComponentView(
        std::move(vector2), [](const Vector2& v) { return v.y; }, [](Vector2& v, float c) { v.y = c; });
}

// No square root is taken, so compare the result with a squared range. From (1, 2) to (4, 6) it
// gives 3 * 3 + 4 * 4 = 25, for a distance of 5.
ReadOnlyPropertyPtr<float> SqrDistanceAsProperty(Arg<Vector2> start, Arg<Vector2> end) {
    return std::make_shared<FuncStateProperty<float>>([start = std::move(start), end = std::move(end)] {
        const Vector2 e = end.Get();
        const Vector2 s = start.Get();
        const float dx = e.x - s.x;
        const float dy = e.y - s.y;
        return dx * dx + dy * dy;
    });
}

} // namespace Vector2Extensions

namespace Vector3Extensions {

// z is dropped, so converting (1, 2, 3) here and back with ToVector3AsProperty gives (1, 2, 0).
ReadOnlyPropertyPtr<Vector2> ToVector2AsProperty(Arg<Vector3> vector3) {
    return std::make_shared<FuncStateProperty<Vector2>>([vector3 = std::move(vector3)] {
        const Vector3 v = vector3.Get();
        return Vector2{v.x, v.y};
    });
}

NodePtr Add(StatePropertyPtr<Vector3> left, Arg<Vector3> right) { return InPlace(std::move(left), std::move(right), Plus); }
NodePtr Subtract(StatePropertyPtr<Vector3> left, Arg<Vector3> right) {
    return InPlace(std::move(left), std::move(right), Minus);
}
NodePtr AssignFromSum(StatePropertyPtr<Vector3> result, Arg<Vector3> left, Arg<Vector3> right) {
    return Assign(std::move(result), std::move(left), std::move(right), Plus);
}
NodePtr AssignFromDifferenceAsNode(StatePropertyPtr<Vector3> result, Arg<Vector3> left, Arg<Vector3> right) {
    return Assign(std::move(result), std::move(left), std::move(right), Minus);
}

StatePropertyPtr<float> XAsProperty(StatePropertyPtr<Vector3> vector3) {
    return ComponentView(
        std::move(vector3), [](const Vector3& v) { return v.x; }, [](Vector3& v, float c) { v.x = c; });
}
StatePropertyPtr<float> YAsProperty(StatePropertyPtr<Vector3> vector3) {
    return ComponentView(
        std::move(vector3), [](const Vector3& v) { return v.y; }, [](Vector3& v, float c) { v.y = c; });
}
StatePropertyPtr<float> ZAsProperty(StatePropertyPtr<Vector3> vector3) {
    return ComponentView(
        std::move(vector3), [](const Vector3& v) { return v.z; }, [](Vector3& v, float c) { v.z = c; });
}
StatePropertyPtr<float> X(StatePropertyPtr<Vector3> vector3) { return XAsProperty(std::move(vector3)); }
StatePropertyPtr<float> Y(StatePropertyPtr<Vector3> vector3) { return YAsProperty(std::move(vector3)); }
StatePropertyPtr<float> Z(StatePropertyPtr<Vector3> vector3) { return ZAsProperty(std::move(vector3)); }

ReadOnlyPropertyPtr<Vector3> NormalizedAsProperty(Arg<Vector3> vector3) {
    return std::make_shared<FuncStateProperty<Vector3>>([vector3 = std::move(vector3)] {
        const Vector3 v = vector3.Get();
        const float length = std::sqrt(SquaredLength(v));
        // The negated test also catches NaN, for which every ordered comparison is false; length
        // <= 1e-5f would let it through to the divisions. A vector (3, 0, 4) has length 5 and
        // becomes (0.6, 0, 0.8).
        if (!(length > 1e-5f)) return Vector3{};
        return Vector3{v.x / length, v.y / length, v.z / length};
    });
}

ReadOnlyPropertyPtr<float> MagnitudeAsProperty(ReadOnlyPropertyPtr<Vector3> vector3) {
    return std::make_shared<FuncStateProperty<float>>(
        [vector3 = std::move(vector3)] { return std::sqrt(SquaredLength(::Engine::Deref(vector3, "Vector property").Value())); });
}

NodePtr NormalizeAsNode(ReadOnlyPropertyPtr<Vector3> vector3) {
    // Read once, as built; nothing is written (the argument is read-only).
    if (vector3) static_cast<void>(vector3->Value());
    // The vector is not captured, so the node does not keep the property alive.
    return std::make_shared<ActionNode>([] {});
}

ReadOnlyPropertyPtr<float> SqrDistanceAsProperty(Arg<Vector3> start, Arg<Vector3> end) {
    return std::make_shared<FuncStateProperty<float>>([start = std::move(start), end = std::move(end)] {
        const Vector3 e = end.Get();
        const Vector3 s = start.Get();
        return SquaredLength(Minus(e, s));
    });
}

// The differences are squared, so swapping the points changes the read order but not the distance.
// From (1, 2, 3) to (1, 5, 7) the sum is 0 + 9 + 16 = 25 and the result 5.
ReadOnlyPropertyPtr<float> DistanceAsProperty(ReadOnlyPropertyPtr<Vector3> p1, ReadOnlyPropertyPtr<Vector3> p2) {
    return std::make_shared<FuncStateProperty<float>>([p1 = std::move(p1), p2 = std::move(p2)] {
        const Vector3 a = ::Engine::Deref(p1, "First point property").Value();
        const Vector3 b = ::Engine::Deref(p2, "Second point property").Value();
        return std::sqrt(SquaredLength(Minus(a, b)));
    });
}

} // namespace Vector3Extensions

namespace MathBT {

ReadOnlyPropertyPtr<int> ClampIntAsProperty(ReadOnlyPropertyPtr<int> value, int min, int max) {
    return std::make_shared<FuncStateProperty<int>>([value = std::move(value), min, max] {
        const int v = ::Engine::Deref(value, "Value property").Value();
        // Testing min first settles the case of min above max: with min 5 and max 2, a value of 3
        // gives 5 and a value of 7 gives 2. std::clamp has undefined behaviour for such bounds.
        if (v < min) return min;
        if (v > max) return max;
        return v;
    });
}

} // namespace MathBT

} // namespace BehaviorTree::Engine
