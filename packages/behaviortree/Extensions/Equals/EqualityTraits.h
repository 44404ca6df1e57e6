#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace BehaviorTree {

// The default equality of an element type, used wherever equality is tested
// without a comparer of its own:
// - floats: numeric (0.0 equals -0.0), and NaN equals NaN;
// - optionals: both empty, or both holding equal values;
// - shared_ptr and pointers: identity (null equals only null);
// - pairs, tuples and records that list their fields (a `Fields()` member giving a
//   std::tie of them): field by field, each by its own default equality, so a NaN
//   field equals a NaN field;
// - everything else (integers, enums, texts by ordinal comparison, other records,
//   date-times): the type's own operator==.
// Specialise for a type whose default equality differs from its operator==.
template <typename T>
struct EqualityTraits;

template <typename T>
bool DefaultEquals(const T& a, const T& b) {
    return EqualityTraits<T>::Equals(a, b);
}

// A record that lists its fields for the default equality and hash:
//   struct Score { int level; double stars; auto Fields() const { return std::tie(level, stars); } };
template <typename T>
concept ListsFields = requires(const T& value) { std::tuple_size<decltype(value.Fields())>::value; };

namespace Detail {
template <typename Tuple, std::size_t... I>
bool FieldsEqual(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
    return (DefaultEquals<std::remove_cvref_t<std::tuple_element_t<I, Tuple>>>(std::get<I>(a), std::get<I>(b)) && ...);
}
template <typename Tuple>
bool TupleEquals(const Tuple& a, const Tuple& b) {
    return FieldsEqual(a, b, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}
} // namespace Detail

template <typename T>
struct EqualityTraits {
    static bool Equals(const T& a, const T& b) {
        if constexpr (ListsFields<T>) {
            return Detail::TupleEquals(a.Fields(), b.Fields());
        } else {
            return a == b;
        }
    }
};

template <typename A, typename B>
struct EqualityTraits<std::pair<A, B>> {
    static bool Equals(const std::pair<A, B>& a, const std::pair<A, B>& b) {
        return DefaultEquals<A>(a.first, b.first) && DefaultEquals<B>(a.second, b.second);
    }
};

template <typename... T>
struct EqualityTraits<std::tuple<T...>> {
    static bool Equals(const std::tuple<T...>& a, const std::tuple<T...>& b) { return Detail::TupleEquals(a, b); }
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

} // namespace BehaviorTree
