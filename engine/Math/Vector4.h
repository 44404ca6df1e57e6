/*
 * Holds four floats with exact equality and a hash over the same four fields. Widening from
 * Vector3 is implicit, while narrowing is explicit because it loses w.
 */
#pragma once

#include "engine/Core/Hash.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// A 4D float vector (shader vector properties, tangents).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w keeps its default, so (1, 2, 3) becomes (1, 2, 3, 0).
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

} // namespace Engine

template <>
struct std::hash<Engine::Vector4> {
    std::size_t operator()(Engine::Vector4 v) const noexcept { return Engine::HashFloats(v.x, v.y, v.z, v.w); }
};
