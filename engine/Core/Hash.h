#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

namespace Engine {

// Mixes `value` into `seed`, for hashes of values with several fields.
constexpr std::size_t HashCombine(std::size_t seed, std::size_t value) noexcept {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A float's hash that equal floats share under every equality the code uses: 0.0 and
// -0.0 hash alike, and so does every NaN.
template <typename F>
std::size_t HashFloat(F value) noexcept {
    if (std::isnan(value)) return 0x7ff8;
    if (value == F(0)) return 0;
    return std::hash<F>{}(value);
}

// The combined hash of several floats (the fields of a vector or colour).
template <typename... F>
std::size_t HashFloats(F... values) noexcept {
    std::size_t seed = 0;
    ((seed = HashCombine(seed, HashFloat(values))), ...);
    return seed;
}

} // namespace Engine
