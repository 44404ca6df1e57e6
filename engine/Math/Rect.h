/*
 * Keeps a corner and a signed size and derives the edges on demand. Contains and Overlaps read the
 * edge accessors, which swap ends when a size is negative, so both tests work whichever way the
 * rectangle extends from its corner.
 */
#pragma once

#include "engine/Math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle by its minimum corner and size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 5 and width = -2 the edges are 3 and 5, while position() still returns the raw 5.
    constexpr float xMin() const { return width >= 0.0f ? x : x + width; }
    constexpr float xMax() const { return width >= 0.0f ? x + width : x; }
    constexpr float yMin() const { return height >= 0.0f ? y : y + height; }
    constexpr float yMax() const { return height >= 0.0f ? y + height : y; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // The minimum edges are inside, the maximum edges outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // Compares raw fields, so (0, 0, 2, 2) and (2, 2, -2, -2) differ although they have the same
    // edges.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace Engine
