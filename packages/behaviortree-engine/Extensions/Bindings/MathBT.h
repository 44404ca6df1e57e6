#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstdint>
#include <string>

#include "engine/Input/KeyCode.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Derived numbers, random draws, input, rotations and vectors as read-only properties,
// computed at every read from arguments fixed when built or held (read in parameter order;
// an unassigned argument property raises MissingObjectError at the read).
namespace BehaviorTree::Engine::EngineBT {

namespace MathBT {

ReadOnlyPropertyPtr<float> AbsAsProperty(Arg<float> val);
// |float1 - float2| (single precision) at most 10^-precision (double precision).
ReadOnlyPropertyPtr<bool> ApproximatelyAsProperty(float float1, float float2, int precision = 4);
ReadOnlyPropertyPtr<float> CeilAsProperty(Arg<float> value);
ReadOnlyPropertyPtr<float> FloorAsProperty(Arg<float> value);
// Saturated at the 32-bit limits; 0 for a non-number.
ReadOnlyPropertyPtr<int> CeilToIntAsProperty(Arg<float> value);
ReadOnlyPropertyPtr<int> FloorToIntAsProperty(Arg<float> value);
// The half-precision bit pattern.
ReadOnlyPropertyPtr<std::uint16_t> FloatToHalfAsProperty(Arg<float> value);
// Below min gives min, else above max gives max (the lower bound tested first, so min > max
// gives min below it and max otherwise). The vector form clamps x, y, z in turn, reading
// held bounds anew for each component after the vector.
ReadOnlyPropertyPtr<float> ClampAsProperty(Arg<float> value, Arg<float> min, Arg<float> max);
ReadOnlyPropertyPtr<int> ClampAsProperty(Arg<int> value, Arg<int> min, Arg<int> max);
ReadOnlyPropertyPtr<::Engine::Vector3> ClampAsProperty(Arg<::Engine::Vector3> vector3, Arg<::Engine::Vector3> min,
                                                       Arg<::Engine::Vector3> max);
// a + (b - a) * t with t limited to 0..1.
ReadOnlyPropertyPtr<float> LerpAsProperty(Arg<float> a, Arg<float> b, Arg<float> t);
ReadOnlyPropertyPtr<float> MaxAsProperty(Arg<float> a, Arg<float> b);
ReadOnlyPropertyPtr<float> MinAsProperty(Arg<float> a, Arg<float> b);
// One smoothing step per read over the last frame's time: reads the velocity, then current,
// target and smoothTime; writes the new velocity; gives the new value.
ReadOnlyPropertyPtr<float> SmoothDampAsProperty(Arg<float> current, Arg<float> target,
                                                StatePropertyPtr<float> currentVelocity, Arg<float> smoothTime);

} // namespace MathBT

// Draws from the engine's random source at every read.
namespace RandomBT {

// At least min and below max.
ReadOnlyPropertyPtr<int> RangeAsProperty(int min, int max);
ReadOnlyPropertyPtr<int> RangeAsProperty(Arg<int> min, Arg<int> max);
// From min to max, both included.
ReadOnlyPropertyPtr<float> RangeAsProperty(float min, float max);
ReadOnlyPropertyPtr<float> RangeAsProperty(Arg<float> min, Arg<float> max);

} // namespace RandomBT

// The input of the current frame of the current engine. Names go to the engine unchanged:
// an unknown key or axis name raises ArgumentError at the read.
namespace InputBT {

ReadOnlyPropertyPtr<float> GetAxisAsProperty(Arg<std::string> axisName);
ReadOnlyPropertyPtr<float> GetAxisRawAsProperty(Arg<std::string> axisName);
ReadOnlyPropertyPtr<bool> GetKeyDownAsProperty(Arg<std::string> name);
ReadOnlyPropertyPtr<bool> GetKeyDownAsProperty(Arg<::Engine::KeyCode> key);
ReadOnlyPropertyPtr<bool> GetKeyAsProperty(Arg<std::string> name);
ReadOnlyPropertyPtr<bool> GetKeyAsProperty(Arg<::Engine::KeyCode> key);
ReadOnlyPropertyPtr<bool> GetKeyUpAsProperty(Arg<std::string> name);
ReadOnlyPropertyPtr<bool> GetKeyUpAsProperty(Arg<::Engine::KeyCode> key);
// Made once, on first use; each read asks the current engine.
const ReadOnlyPropertyPtr<::Engine::Vector3>& MousePositionAsProperty();
const ReadOnlyPropertyPtr<bool>& AnyKeyAsProperty();

} // namespace InputBT

namespace QuaternionBT {

// The rotation of the Euler angles in degrees, in the engine's order.
ReadOnlyPropertyPtr<::Engine::Quaternion> EulerAsProperty(Arg<float> x, Arg<float> y, Arg<float> z);
ReadOnlyPropertyPtr<::Engine::Quaternion> LerpAsProperty(Arg<::Engine::Quaternion> a, Arg<::Engine::Quaternion> b,
                                                         Arg<float> t);

} // namespace QuaternionBT

namespace Vector3BT {

ReadOnlyPropertyPtr<float> DotAsProperty(Arg<::Engine::Vector3> left, Arg<::Engine::Vector3> right);
// Per component a + (b - a) * t with t limited to 0..1.
ReadOnlyPropertyPtr<::Engine::Vector3> LerpAsProperty(Arg<::Engine::Vector3> a, Arg<::Engine::Vector3> b, Arg<float> t);

} // namespace Vector3BT

} // namespace BehaviorTree::Engine::EngineBT
