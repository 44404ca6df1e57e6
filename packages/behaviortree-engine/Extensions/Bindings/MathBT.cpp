/*
 * Wraps maths, random draws, input, rotation and vector functions as read-only properties whose
 * value is worked out at the read. A builder moves its arguments into a lambda and passes it to
 * Computed; at a read the lambda fetches the arguments through Read and calls the engine function.
 * Nothing is cached, so two reads in one frame do the work twice, which matters for the random
 * draws and for SmoothDampAsProperty, which also writes to a property. Arguments are read in
 * parameter order, kept by storing the earlier ones in locals.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/MathBT.h"

#include <cmath>
#include <initializer_list>

#include "engine/App/FrameTime.h"
#include "engine/Input/Input.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Random.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::EngineBT {

using ::Engine::Quaternion;
using ::Engine::Vector3;
namespace Mathf = ::Engine::Mathf;

namespace {

// T is named by the caller and F is deduced from the lambda, so the property's type is set by the
// builder and not by what the engine function returns.
template <typename T, typename F> ReadOnlyPropertyPtr<T> Computed(F read) {
    return std::make_shared<FuncStateProperty<T>>(std::move(read));
}

// Gives the fixed or currently held value by copy; `what` is the label for the argument passed on
// to ReadBound.
template <typename T> T Read(const Arg<T>& argument, const char* what) { return Detail::ReadBound(argument, what); }

} // namespace

namespace MathBT {

ReadOnlyPropertyPtr<float> AbsAsProperty(Arg<float> val) {
    return Computed<float>([val = std::move(val)] { return Mathf::Abs(Read(val, "value")); });
}

// Takes plain numbers, so the answer is fixed once the property is built. With precision 4 the
// limit is 0.0001: 1.0 and 1.00005 match, 1.0 and 1.001 do not. Precision 0 allows a difference of
// 1, and a negative precision widens the limit further, to 10 for -1.
ReadOnlyPropertyPtr<bool> ApproximatelyAsProperty(float float1, float float2, int precision) {
    return Computed<bool>([float1, float2, precision] {
        const float difference = std::fabs(float1 - float2);
        // A NaN difference makes the comparison false, so NaN matches nothing, and two equal
        // infinities do not match either because their difference is NaN.
        return std::pow(10.0, -static_cast<double>(precision)) >= static_cast<double>(difference);
    });
}

ReadOnlyPropertyPtr<float> CeilAsProperty(Arg<float> value) {
    return Computed<float>([value = std::move(value)] { return Mathf::Ceil(Read(value, "value")); });
}

ReadOnlyPropertyPtr<float> FloorAsProperty(Arg<float> value) {
    return Computed<float>([value = std::move(value)] { return Mathf::Floor(Read(value, "value")); });
}

ReadOnlyPropertyPtr<int> CeilToIntAsProperty(Arg<float> value) {
    return Computed<int>([value = std::move(value)] { return Mathf::CeilToInt(Read(value, "value")); });
}

ReadOnlyPropertyPtr<int> FloorToIntAsProperty(Arg<float> value) {
    return Computed<int>([value = std::move(value)] { return Mathf::FloorToInt(Read(value, "value")); });
}

// The result is the raw bits in an integer and not a rounded number: 1.0 gives 15360 (0x3C00).
ReadOnlyPropertyPtr<std::uint16_t> FloatToHalfAsProperty(Arg<float> value) {
    return Computed<std::uint16_t>([value = std::move(value)] { return Mathf::FloatToHalf(Read(value, "value")); });
}

ReadOnlyPropertyPtr<float> ClampAsProperty(Arg<float> value, Arg<float> min, Arg<float> max) {
    return Computed<float>([value = std::move(value), min = std::move(min), max = std::move(max)] {
        // The locals fix the order of reads. C++ leaves the order in which function arguments are
        // evaluated unspecified, so reading all three inside the call could change which missing
        // argument is reported first. With minimum 10 and maximum 0, a value of 5 gives 10 and a
        // value of 12 gives 0.
        const float v = Read(value, "value");
        const float low = Read(min, "minimum");
        const float high = Read(max, "maximum");
        return Mathf::Clamp(v, low, high);
    });
}

ReadOnlyPropertyPtr<int> ClampAsProperty(Arg<int> value, Arg<int> min, Arg<int> max) {
    return Computed<int>([value = std::move(value), min = std::move(min), max = std::move(max)] {
        const int v = Read(value, "value");
        const int low = Read(min, "minimum");
        const int high = Read(max, "maximum");
        return Mathf::Clamp(v, low, high);
    });
}

ReadOnlyPropertyPtr<Vector3> ClampAsProperty(Arg<Vector3> vector3, Arg<Vector3> min, Arg<Vector3> max) {
    return Computed<Vector3>([vector3 = std::move(vector3), min = std::move(min), max = std::move(max)] {
        Vector3 v = Read(vector3, "vector");
        // Walks the components through member pointers. Both bounds are read inside the loop,
        // three times each per result, so a bound that changes from read to read, such as one
        // built on a random draw, can differ between x, y and z. The vector itself is read once.
        for (float Vector3::*component : {&Vector3::x, &Vector3::y, &Vector3::z}) {
            const float low = Read(min, "minimum").*component;
            const float high = Read(max, "maximum").*component;
            v.*component = Mathf::Clamp(v.*component, low, high);
        }
        return v;
    });
}

ReadOnlyPropertyPtr<float> LerpAsProperty(Arg<float> a, Arg<float> b, Arg<float> t) {
    return Computed<float>([a = std::move(a), b = std::move(b), t = std::move(t)] {
        const float from = Read(a, "a");
        const float to = Read(b, "b");
        // With the other two already in locals, this last read can sit inside the call without
        // disturbing the order. From 2 to 10, t of 0.25 gives 4, and t of 3 is limited to 1 and
        // gives 10.
        return Mathf::Lerp(from, to, Read(t, "t"));
    });
}

ReadOnlyPropertyPtr<float> MaxAsProperty(Arg<float> a, Arg<float> b) {
    return Computed<float>([a = std::move(a), b = std::move(b)] {
        const float first = Read(a, "a");
        return Mathf::Max(first, Read(b, "b"));
    });
}

ReadOnlyPropertyPtr<float> MinAsProperty(Arg<float> a, Arg<float> b) {
    return Computed<float>([a = std::move(a), b = std::move(b)] {
        const float first = Read(a, "a");
        return Mathf::Min(first, Read(b, "b"));
    });
}

// Reading this property has a side effect: it advances the smoothing by one step. Two reads in a
// frame advance it twice, and two smoothers that share a velocity property disturb each other. The
// velocity lives in the caller's property because the lambda keeps no state between reads.
ReadOnlyPropertyPtr<float> SmoothDampAsProperty(Arg<float> current, Arg<float> target,
                                                StatePropertyPtr<float> currentVelocity, Arg<float> smoothTime) {
    return Computed<float>([current = std::move(current), target = std::move(target),
                            currentVelocity = std::move(currentVelocity), smoothTime = std::move(smoothTime)] {
        // Tested at the read, so a null velocity property does not stop the tree from being built.
        if (!currentVelocity)
            throw ::Engine::MissingObjectError("The velocity property has not been assigned.");
        // A working copy that SmoothDamp updates. It is stored back after the other reads and the
        // computation, so an argument that raises leaves the held velocity unchanged.
        float velocity = currentVelocity->Value();
        const float from = Read(current, "current");
        const float to = Read(target, "target");
        const float time = Read(smoothTime, "smooth time");
        const float step = ::Engine::FrameTime::Current().DeltaTime();
        const float result = Mathf::SmoothDamp(from, to, velocity, time, step);
        currentVelocity->SetValue(velocity);
        return result;
    });
}

} // namespace MathBT

namespace RandomBT {

// The explicit Arg wrappers select the overload below. Passing the plain ints on would choose this
// same function again and recurse without end.
ReadOnlyPropertyPtr<int> RangeAsProperty(int min, int max) { return RangeAsProperty(Arg<int>(min), Arg<int>(max)); }

// The upper bound is excluded, so 0 and 3 can give 0, 1 or 2. Held bounds are read again for each
// draw.
ReadOnlyPropertyPtr<int> RangeAsProperty(Arg<int> min, Arg<int> max) {
    return Computed<int>([min = std::move(min), max = std::move(max)] {
        const int low = Read(min, "minimum");
        return ::Engine::Random::Range(low, Read(max, "maximum"));
    });
}

// Wrapped in Arg for the same reason as the int form. Here both ends can be drawn, so int and
// float arguments differ in more than type.
ReadOnlyPropertyPtr<float> RangeAsProperty(float min, float max) {
    return RangeAsProperty(Arg<float>(min), Arg<float>(max));
}

ReadOnlyPropertyPtr<float> RangeAsProperty(Arg<float> min, Arg<float> max) {
    return Computed<float>([min = std::move(min), max = std::move(max)] {
        const float low = Read(min, "minimum");
        return ::Engine::Random::Range(low, Read(max, "maximum"));
    });
}

} // namespace RandomBT

namespace InputBT {

using ::Engine::Input;
using ::Engine::KeyCode;

// Input::Current() is called inside the lambda, so the property keeps no reference to an input
// object and follows whichever engine is current at the read.
ReadOnlyPropertyPtr<float> GetAxisAsProperty(Arg<std::string> axisName) {
    return Computed<float>(
        [axisName = std::move(axisName)] { return Input::Current().GetAxis(Read(axisName, "axis name")); });
}

ReadOnlyPropertyPtr<float> GetAxisRawAsProperty(Arg<std::string> axisName) {
    return Computed<float>(
        [axisName = std::move(axisName)] { return Input::Current().GetAxisRaw(Read(axisName, "axis name")); });
}

// The key queries come in pairs, one by name and one by KeyCode. The type of the argument picks
// the engine overload, and a held name or key can be changed between reads, which rebinds the
// control without rebuilding the tree.
ReadOnlyPropertyPtr<bool> GetKeyDownAsProperty(Arg<std::string> name) {
    return Computed<bool>([name = std::move(name)] { return Input::Current().GetKeyDown(Read(name, "key name")); });
}

ReadOnlyPropertyPtr<bool> GetKeyDownAsProperty(Arg<KeyCode> key) {
    return Computed<bool>([key = std::move(key)] { return Input::Current().GetKeyDown(Read(key, "key")); });
}

ReadOnlyPropertyPtr<bool> GetKeyAsProperty(Arg<std::string> name) {
    return Computed<bool>([name = std::move(name)] { return Input::Current().GetKey(Read(name, "key name")); });
}

ReadOnlyPropertyPtr<bool> GetKeyAsProperty(Arg<KeyCode> key) {
    return Computed<bool>([key = std::move(key)] { return Input::Current().GetKey(Read(key, "key")); });
}

ReadOnlyPropertyPtr<bool> GetKeyUpAsProperty(Arg<std::string> name) {
    return Computed<bool>([name = std::move(name)] { return Input::Current().GetKeyUp(Read(name, "key name")); });
}

ReadOnlyPropertyPtr<bool> GetKeyUpAsProperty(Arg<KeyCode> key) {
    return Computed<bool>([key = std::move(key)] { return Input::Current().GetKeyUp(Read(key, "key")); });
}

const ReadOnlyPropertyPtr<Vector3>& MousePositionAsProperty() {
    // A function-local static is initialised once, even with concurrent first calls. Sharing it
    // between callers works because the lambda captures nothing and looks up the input at each
    // read.
    static const ReadOnlyPropertyPtr<Vector3> property =
        Computed<Vector3>([] { return Input::Current().MousePosition(); });
    return property;
}

const ReadOnlyPropertyPtr<bool>& AnyKeyAsProperty() {
    static const ReadOnlyPropertyPtr<bool> property = Computed<bool>([] { return Input::Current().AnyKey(); });
    return property;
}

} // namespace InputBT

namespace QuaternionBT {

ReadOnlyPropertyPtr<Quaternion> EulerAsProperty(Arg<float> x, Arg<float> y, Arg<float> z) {
    return Computed<Quaternion>([x = std::move(x), y = std::move(y), z = std::move(z)] {
        // x and y are stored first so that the three angles are read in order, whatever order the
        // compiler picks for call arguments.
        const float ax = Read(x, "x");
        const float ay = Read(y, "y");
        return Quaternion::Euler(ax, ay, Read(z, "z"));
    });
}

// Both rotations are read before t, so an unassigned rotation is reported ahead of an unassigned
// t.
ReadOnlyPropertyPtr<Quaternion> LerpAsProperty(Arg<Quaternion> a, Arg<Quaternion> b, Arg<float> t) {
    return Computed<Quaternion>([a = std::move(a), b = std::move(b), t = std::move(t)] {
        const Quaternion from = Read(a, "a");
        const Quaternion to = Read(b, "b");
        return Quaternion::Lerp(from, to, Read(t, "t"));
    });
}

} // namespace QuaternionBT

namespace Vector3BT {

// For (1, 2, 3) and (4, 5, 6) the result is 4 + 10 + 18 = 32.
ReadOnlyPropertyPtr<float> DotAsProperty(Arg<Vector3> left, Arg<Vector3> right) {
    return Computed<float>([left = std::move(left), right = std::move(right)] {
        const Vector3 l = Read(left, "left");
        return Vector3::Dot(l, Read(right, "right"));
    });
}

// From (0, 0, 0) to (10, 20, 30), t of 0.5 gives (5, 10, 15), and t of 2 gives the end point.
ReadOnlyPropertyPtr<Vector3> LerpAsProperty(Arg<Vector3> a, Arg<Vector3> b, Arg<float> t) {
    return Computed<Vector3>([a = std::move(a), b = std::move(b), t = std::move(t)] {
        const Vector3 from = Read(a, "a");
        const Vector3 to = Read(b, "b");
        return Vector3::Lerp(from, to, Read(t, "t"));
    });
}

} // namespace Vector3BT

} // namespace BehaviorTree::Engine::EngineBT
