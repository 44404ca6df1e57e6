#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

namespace BehaviorTree {

// The default equality of an element type, used wherever equality is tested
// without a comparer of its own:
// - floats: numeric (0.0 equals -0.0), and NaN equals NaN;
// - optionals: both empty, or both holding equal values;
// - shared_ptr and pointers: identity (null equals only null);
// - everything else (integers, enums, texts by ordinal comparison, records, date-times):
//   the type's own operator==.
// Specialise for a type whose default equality differs from its operator==.
template <typename T>
struct EqualityTraits {
    static bool Equals(const T& a, const T& b) { return a == b; }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct EqualityTraits<T> {
    static bool Equals(T a, T b) noexcept { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <typename T>
struct EqualityTraits<std::optional<T>> {
    static bool Equals(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || EqualityTraits<T>::Equals(*a, *b);
    }
};

template <typename T>
struct EqualityTraits<std::shared_ptr<T>> {
    static bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) noexcept { return a.get() == b.get(); }
};

template <typename T>
bool DefaultEquals(const T& a, const T& b) {
    return EqualityTraits<T>::Equals(a, b);
}

} // namespace BehaviorTree
