/*
 * Holds a line's points, widths, colours and flags as plain values, which the setters store as
 * given. SetPosition does not extend the line, so SetPositionCount or SetPositions must make room
 * first. WorldPositions and GetBounds compute from the current values on each call, so nothing
 * needs refreshing after a change.
 */
#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Renderer.h"

namespace Engine {

// Draws a polyline through its positions (world space, or the transform's local space).
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    int PositionCount() const noexcept { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const; // ArgumentOutOfRangeError
    void SetPosition(int index, Vector3 position); // ArgumentOutOfRangeError
    // The points as stored: in local space when UseWorldSpace is off, and without the closing
    // point of a loop.
    const std::vector<Vector3>& Positions() const noexcept { return m_positions; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }

    float StartWidth() const noexcept { return m_startWidth; }
    void SetStartWidth(float width) noexcept { m_startWidth = width; }
    float EndWidth() const noexcept { return m_endWidth; }
    void SetEndWidth(float width) noexcept { m_endWidth = width; }
    Color StartColor() const noexcept { return m_startColor; }
    void SetStartColor(Color color) noexcept { m_startColor = color; }
    Color EndColor() const noexcept { return m_endColor; }
    void SetEndColor(Color color) noexcept { m_endColor = color; }
    bool UseWorldSpace() const noexcept { return m_worldSpace; }
    // Only changes how the stored points are read; they are not converted, so the line can jump
    // when this is switched.
    void SetUseWorldSpace(bool world) noexcept { m_worldSpace = world; }
    bool Loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }

    // The positions in world space, the first repeated at the end when looping.
    std::vector<Vector3> WorldPositions() const;
    Bounds GetBounds() const override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<LineRenderer>(*this); }

private:
    // A new line is one unit long, along +z.
    std::vector<Vector3> m_positions{{0, 0, 0}, {0, 0, 1}};
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    Color m_startColor = Color::white;
    Color m_endColor = Color::white;
    // While this is on, moving the transform leaves the line where it is.
    bool m_worldSpace = true;
    bool m_loop = false;
};

} // namespace Engine
