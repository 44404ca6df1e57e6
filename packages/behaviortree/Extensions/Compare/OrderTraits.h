#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <type_traits>

#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

namespace BehaviorTree {

// The default order of an element type: Compare(a, b) is -1, 0 or 1 as a is
// below, equal to or above b.
// - floats: numeric, with NaN below every number and equal to NaN (-0.0 equals 0.0);
// - other types: their operator<=> (date-times order by ticks through theirs).
template <typename T>
struct OrderTraits {
    static int Compare(const T& a, const T& b)
        requires std::three_way_comparable<T>
    {
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct OrderTraits<T> {
    static int Compare(T a, T b) noexcept {
        if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
        if (std::isnan(b)) return 1;
        return a < b ? -1 : (a > b ? 1 : 0);
    }
};

// Types the order tests accept: value types with a three-way comparison; never
// texts, optionals or object references.
template <typename T>
concept Ordered = PlainValue<T> && !OptionalValue<T> && requires(const T& a, const T& b) {
    { OrderTraits<T>::Compare(a, b) } -> std::convertible_to<int>;
};

template <Ordered T>
int DefaultCompare(const T& a, const T& b) {
    return OrderTraits<T>::Compare(a, b);
}

} // namespace BehaviorTree
