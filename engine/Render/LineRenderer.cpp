/*
 * Turns the stored positions into a world-space line and its bounding box. GetBounds works from
 * the result of WorldPositions, so both follow the same space and loop settings.
 */
#include "engine/Render/LineRenderer.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

LineRenderer::LineRenderer() = default;

// Shrinking drops positions from the end and growing keeps the existing ones; a negative count
// empties the line.
void LineRenderer::SetPositionCount(int count) { m_positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeError(fmt::format("Line position index {} is outside 0..{}.", index, PositionCount() - 1));
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeError(fmt::format("Line position index {} is outside 0..{}.", index, PositionCount() - 1));
    m_positions[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    std::vector<Vector3> points = m_positions;
    if (!m_worldSpace) {
        const Transform& t = GetTransform();
        for (Vector3& p : points) p = t.TransformPoint(p);
    }
    // Two points already form the whole line; closing it would only retrace the segment.
    if (m_loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::GetBounds() const {
    std::vector<Vector3> points = WorldPositions();
    // An empty line still has a place: a box of no size at the transform's position.
    if (points.empty()) return Bounds(GetTransform().Position(), Vector3::zero);
    Bounds b(points[0], Vector3::zero);
    for (const Vector3& p : points) b.Encapsulate(p);
    return b;
}

} // namespace Engine
