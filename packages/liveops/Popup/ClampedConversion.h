#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace SolVendar::LiveOpsSdk {

// `value` rounded to the nearest integer, ties to even, and clamped to T's range; a NaN gives
// `whenNaN`.
template <std::integral T>
T RoundClamped(double value, T whenNaN = 0) noexcept {
    if (std::isnan(value)) return whenNaN;
    const double rounded = std::nearbyint(value);
    // The bounds as doubles: max() may round up, so compare with >=.
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(rounded);
}

} // namespace SolVendar::LiveOpsSdk
