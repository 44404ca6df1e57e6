/*
 * Puts a transform at its start value and returns an engine tween towards To, or nothing when a
 * needed transform is missing. Awake reports a missing target early, the SetCurrentAs pair
 * overwrites From or To through the virtual CurrentValue, and Create reads those fields when it
 * runs. The spiral effect first turns From and To into a list of points, while the move-to-target
 * effect has no From and starts wherever its object stands.
 */
#include "packages/effects/Tween/TransformationTweenEffect.h"

#include <cmath>
#include <numbers>

#include "engine/Math/Quaternion.h"
#include "engine/Tween/Tweens.h"
#include "packages/effects/Core/EffectLog.h"

namespace Effects::Tween {

using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

void TransformationTweenEffect::Awake() {
    if (!m_target) LogError(*this, "Invalid target on Tween Effect");
    BaseTweenEffect::Awake();
}

void TransformationTweenEffect::SetCurrentAsFrom() {
    if (const Transform* target = m_target.Get()) From = CurrentValue(*target);
    else LogError(*this, "Invalid target value.");
}

void TransformationTweenEffect::SetCurrentAsTo() {
    if (const Transform* target = m_target.Get()) To = CurrentValue(*target);
    else LogError(*this, "Invalid target value.");
}

// The tween call receives To but no start, so From is written to the transform first, in the same
// space (local or world) as the tween that follows.
std::optional<::Engine::Tween> MoveToPositionEffect::Create() {
    Transform* target = m_target.Get();
    if (!target) return std::nullopt;
    if (m_isLocal) {
        target->SetLocalPosition(From);
        return ::Engine::Tweens::LocalMove(m_target, To, Duration());
    }
    target->SetPosition(From);
    return ::Engine::Tweens::Move(m_target, To, Duration());
}

Vector3 RotationEffect::CurrentValue(const Transform& target) const {
    auto wrap = [](float degrees) {
        // Brings an angle into the range from 0 up to, but not including, 360: -90 stays -90 after
        // fmod and becomes 270, and 720 becomes 0. The last check catches rounding: -0.000001 +
        // 360 is exactly 360 in float and becomes 0.
        float value = std::fmod(degrees, 360.0f);
        if (value < 0.0f) value += 360.0f;
        return value >= 360.0f ? 0.0f : value;
    };
    const Vector3 euler = target.LocalEulerAngles();
    return Vector3(wrap(euler.x), wrap(euler.y), wrap(euler.z));
}

std::optional<::Engine::Tween> RotationEffect::Create() {
    Transform* target = m_target.Get();
    if (!target) return std::nullopt;
    const ::Engine::Quaternion start = ::Engine::Quaternion::Euler(From);
    if (m_isLocal) {
        target->SetLocalRotation(start);
        return ::Engine::Tweens::LocalRotate(m_target, To, Duration(), m_rotateMode);
    }
    target->SetRotation(start);
    return ::Engine::Tweens::Rotate(m_target, To, Duration(), m_rotateMode);
}

std::optional<::Engine::Tween> ScaleEffect::Create() {
    Transform* target = m_target.Get();
    if (!target) return std::nullopt;
    target->SetLocalScale(From);
    return ::Engine::Tweens::Scale(m_target, To, Duration());
}

namespace {

// Lengths up to 0.00001 give the zero vector instead of a division by almost nothing. Points
// relies on that zero to notice an unusable cross product.
Vector3 Normalised(Vector3 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? Vector3(v.x / length, v.y / length, v.z / length) : Vector3(0.0f, 0.0f, 0.0f);
}

} // namespace

std::vector<Vector3> SpiralMoveToPositionEffect::Points(Vector3 from, Vector3 to, int turns, int pointCount, float radius) {
    std::vector<Vector3> points;
    if (pointCount < 2) return points;
    const Vector3 d = to - from;
    const float length = d.magnitude();
    const Vector3 dir = Normalised(d);
    Vector3 u = Normalised(Vector3::Cross(dir, Vector3(-1.0f, 0.0f, 0.0f)));
    // A path along the x axis is parallel to the first helper vector, which makes u zero, so the y
    // axis takes over. When from equals to, dir, u and v are all zero and each point equals from.
    if (u.sqrMagnitude() < 9.9999994e-11f) u = Normalised(Vector3::Cross(dir, Vector3(0.0f, 1.0f, 0.0f)));
    const Vector3 v = Normalised(Vector3::Cross(dir, u));
    points.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        // Dividing by pointCount - 1 makes t include both 0 and 1: 5 points and 1 turn give t = 0,
        // 0.25, 0.5, 0.75, 1 and angles of 0, 90, 180, 270, 360 degrees.
        const float t = static_cast<float>(i) / static_cast<float>(pointCount - 1);
        const float angle = static_cast<float>(turns) * 2.0f * std::numbers::pi_v<float> * t;
        points.push_back(from + dir * (length * t) + u * (radius * std::sin(angle)) + v * (radius * std::cos(angle)));
    }
    return points;
}

std::optional<::Engine::Tween> SpiralMoveToPositionEffect::Create() {
    Transform* target = m_target.Get();
    if (!target || m_pointCount < 2) return std::nullopt; // one point would divide by zero
    target->SetPosition(From);
    return ::Engine::Tweens::Path(m_target, Points(From, To, m_turns, m_pointCount, m_radius), Duration());
}

std::optional<::Engine::Tween> MoveToTargetEffect::Create() {
    const Transform* destination = m_target.Get();
    if (!m_object || !destination) return std::nullopt;
    // A local position is relative to the transform's own parent, so in this mode the object ends
    // on the destination when both share a parent.
    if (m_isLocal) return ::Engine::Tweens::LocalMove(m_object, destination->LocalPosition(), Duration());
    return ::Engine::Tweens::Move(m_object, destination->Position(), Duration());
}

} // namespace Effects::Tween
