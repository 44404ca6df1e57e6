/*
 * Samples a quadratic Bezier curve into points and sends the object along them as a path tween.
 * Create resolves the transforms, scales the offset's x, gets the samples from Points and only
 * then moves the object to the start.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"

#include "engine/Tween/Tweens.h"

namespace Internal::Effects {

using ::Engine::Vector3;

std::vector<Vector3> MoveFromTargetToTargetWithOffsetEffect::Points(Vector3 from, Vector3 to, Vector3 offset, int resolution) {
    std::vector<Vector3> points;
    if (resolution < 1) return points;
    // The curve bends by half the offset: from (0,0,0) to (10,0,0) with offset (0,4,0) the control
    // point is (5,4,0), and t = 0.5 gives (5,2,0).
    const Vector3 control = from + (to - from) * 0.5f + offset;
    points.reserve(static_cast<std::size_t>(resolution));
    // Starts at 1 because Create itself places the object at the start; a resolution of 4 gives t
    // = 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(resolution);
        const float u = 1.0f - t;
        points.push_back(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
    }
    return points;
}

std::optional<::Engine::Tween> MoveFromTargetToTargetWithOffsetEffect::Create() {
    ::Engine::Transform* object = m_object.Get();
    const ::Engine::Transform* fromTarget = m_fromTarget.Get();
    const ::Engine::Transform* toTarget = m_toTarget.Get();
    if (!object || !fromTarget || !toTarget || m_curveResolution < 1) return std::nullopt;
    const Vector3 from = fromTarget->Position();
    const Vector3 offset(m_offset.x * static_cast<float>(m_xOffsetMultiplier), m_offset.y, m_offset.z);
    std::vector<Vector3> points = Points(from, toTarget->Position(), offset, m_curveResolution);
    object->SetPosition(from);
    return ::Engine::Tweens::Path(m_object, std::move(points), Duration());
}

} // namespace Internal::Effects
