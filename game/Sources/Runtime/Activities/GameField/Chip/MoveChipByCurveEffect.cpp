/*
 * Turns a start, a control point and an end into a smooth path and moves the chip along it. Create
 * fixes the three points and starts a tween from 0 to 1; each step passes that fraction to Sample,
 * which turns it into a share of the path's length and then into a curve parameter for At.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/MoveChipByCurveEffect.h"

#include <algorithm>

#include "engine/Tween/Tweens.h"

namespace Client::Runtime {
namespace {

using Engine::Vector3;

// Catmull-Rom between p1 and p2 with neighbours p0 and p3.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    // Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet exactly at the waypoints.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// The path's point at parameter u in [0, segments]: ends extended by reflection.
Vector3 At(const std::vector<Vector3>& points, float u) {
    const int segments = static_cast<int>(points.size()) - 1;
    // The clamp keeps the path's end in the last segment: with three points, u = 2 gives i = 1 and
    // a local t of 1, which is the last point.
    const int i = std::clamp(static_cast<int>(u), 0, segments - 1);
    const auto point = [&](int k) {
        if (k < 0) return points[0] * 2.0f - points[1];
        if (k > segments) return points[segments] * 2.0f - points[segments - 1];
        return points[k];
    };
    return CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), u - static_cast<float>(i));
}

} // namespace

Vector3 MoveChipByCurveEffect::Sample(const std::vector<Vector3>& points, float t, int resolution) {
    if (points.empty()) return {};
    if (points.size() == 1) return points[0];
    const int segments = static_cast<int>(points.size()) - 1;
    const int steps = segments * std::max(1, resolution);
    // Entry s is the path's length up to step s, summed over straight chords. Three points at
    // resolution 10 make 20 steps and 21 entries.
    std::vector<float> lengths(static_cast<std::size_t>(steps) + 1, 0.0f);
    Vector3 previous = points[0];
    for (int s = 1; s <= steps; ++s) {
        const Vector3 here = At(points, static_cast<float>(s) * static_cast<float>(segments) / static_cast<float>(steps));
        lengths[static_cast<std::size_t>(s)] = lengths[static_cast<std::size_t>(s) - 1] + (here - previous).magnitude();
        previous = here;
    }
    const float total = lengths.back();
    // All points coincide, so there is no length to divide.
    if (total <= 0.0f) return points.back();
    const float wanted = std::clamp(t, 0.0f, 1.0f) * total;
    const auto upper = std::lower_bound(lengths.begin(), lengths.end(), wanted);
    // For t = 0 the search stops at entry 0; starting from 1 keeps s - 1 inside the table.
    const std::size_t s = std::max<std::size_t>(1, static_cast<std::size_t>(upper - lengths.begin()));
    const float span = lengths[s] - lengths[s - 1];
    const float within = span > 0.0f ? (wanted - lengths[s - 1]) / span : 0.0f;
    // Turns the step back into a curve parameter: with 2 segments and 20 steps, s = 7 and within =
    // 0.5 give 6.5 * 2 / 20 = 0.65, inside the first segment.
    const float u = (static_cast<float>(s - 1) + within) * static_cast<float>(segments) / static_cast<float>(steps);
    return At(points, u);
}

std::optional<Engine::Tween> MoveChipByCurveEffect::Create() {
    Engine::Transform* target = m_target.Get();
    if (!target) return std::nullopt;
    const Vector3 start = target->LocalPosition();
    // Worked out again at each Create from the target's current place: a start at z -0.1 and an
    // end at -0.5 with the offset -1.7 give -2.2.
    m_controlPoint.z = std::min(m_endPoint.z, start.z) + m_controlPointOffset;
    m_points = {start, m_controlPoint, m_endPoint};
    auto progress = std::make_shared<float>(0.0f);
    Engine::Ref<Engine::Transform> moved = m_target;
    // The tween owns its copy of the points, so a later SetEndPoint or Create does not bend a move
    // under way.
    auto tween = Engine::Tweens::To([progress] { return *progress; },
                                    [progress, moved, points = m_points](float t) {
                                        *progress = t;
                                        if (auto* transform = moved.Get()) transform->SetLocalPosition(Sample(points, t));
                                    },
                                    1.0f, Duration());
    tween.SetEase(Engine::Ease::Linear);
    return tween;
}

} // namespace Client::Runtime
