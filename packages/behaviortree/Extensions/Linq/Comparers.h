#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Extensions/Compare/OrderTraits.h"
#include "packages/behaviortree/Extensions/Equals/EqualityTraits.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// Equality and ordering comparers of the query builders, and the hash containers
// they build. A default-constructed (or null) comparer means the element type's
// default: DefaultEquals with DefaultHash, or the natural order.
// (Pairs, tuples and records that list their Fields() hash field by field.)
namespace BehaviorTree::LinqExtensions {

// The hash that goes with DefaultEquals: equal values hash equally (0.0 and -0.0,
// every NaN, two empty optionals). Types without std::hash all hash to 0, which
// keeps hash containers correct but makes every lookup compare with every entry:
// key types give themselves a std::hash (the engine's vectors, colours, times,
// scenes and handles do) or specialise this.
template <typename T>
struct HashTraits;

namespace Detail {
inline std::size_t CombineHash(std::size_t seed, std::size_t next) noexcept {
    return seed ^ (next + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
template <typename Tuple, std::size_t... I>
std::size_t FieldsHash(const Tuple& fields, std::index_sequence<I...>) {
    std::size_t h = 0;
    ((h = CombineHash(h, HashTraits<std::remove_cvref_t<std::tuple_element_t<I, Tuple>>>::Hash(std::get<I>(fields)))), ...);
    return h;
}
template <typename Tuple>
std::size_t TupleHash(const Tuple& fields) {
    return FieldsHash(fields, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}
} // namespace Detail

template <typename T>
struct HashTraits {
    static std::size_t Hash(const T& value) {
        if constexpr (ListsFields<T>) {
            return Detail::TupleHash(value.Fields());
        } else if constexpr (requires { std::hash<T>{}(value); }) {
            return std::hash<T>{}(value);
        } else {
            return 0;
        }
    }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct HashTraits<T> {
    static std::size_t Hash(T value) noexcept {
        if (std::isnan(value)) return 0x7ff8;
        if (value == T(0)) return 0; // 0.0 and -0.0
        return std::hash<T>{}(value);
    }
};

template <typename T>
struct HashTraits<std::optional<T>> {
    static std::size_t Hash(const std::optional<T>& value) { return value ? HashTraits<T>::Hash(*value) : 0x9e37; }
};

template <typename T>
struct HashTraits<std::shared_ptr<T>> {
    static std::size_t Hash(const std::shared_ptr<T>& value) noexcept { return std::hash<const void*>{}(value.get()); }
};

template <typename A, typename B>
struct HashTraits<std::pair<A, B>> {
    static std::size_t Hash(const std::pair<A, B>& value) {
        return Detail::CombineHash(HashTraits<A>::Hash(value.first), HashTraits<B>::Hash(value.second));
    }
};

template <typename... T>
struct HashTraits<std::tuple<T...>> {
    static std::size_t Hash(const std::tuple<T...>& value) { return Detail::TupleHash(value); }
};

template <typename T>
std::size_t DefaultHash(const T& value) {
    return HashTraits<std::remove_cv_t<T>>::Hash(value);
}

// Equality and hash code of elements or keys.
template <typename T>
class EqualityComparer final {
public:
    using EqualsFunction = std::function<bool(const T&, const T&)>;
    using HashFunction = std::function<std::size_t(const T&)>;

    // The default equality.
    EqualityComparer() noexcept = default;
    EqualityComparer(std::nullptr_t) noexcept {} // NOLINT: a missing comparer means the default

    // `hash` must give equal codes for values that `equals` finds equal; without one,
    // every value hashes alike (correct, but every lookup compares with every entry).
    EqualityComparer(EqualsFunction equals, HashFunction hash = {})
        : m_functions(equals ? std::make_shared<const Functions>(Functions{std::move(equals), std::move(hash)}) : nullptr) {}

    bool IsDefault() const noexcept { return m_functions == nullptr; }

    bool Equals(const T& a, const T& b) const { return m_functions ? m_functions->equals(a, b) : DefaultEquals<T>(a, b); }

    std::size_t Hash(const T& value) const {
        if (!m_functions) return DefaultHash(value);
        return m_functions->hash ? m_functions->hash(value) : 0;
    }

private:
    struct Functions {
        EqualsFunction equals;
        HashFunction hash;
    };
    std::shared_ptr<const Functions> m_functions;
};

// Function objects over one comparer, for the standard hash containers.
template <typename T>
struct HashBy {
    EqualityComparer<T> comparer;
    std::size_t operator()(const T& value) const { return comparer.Hash(value); }
};

template <typename T>
struct EqualBy {
    EqualityComparer<T> comparer;
    bool operator()(const T& a, const T& b) const { return comparer.Equals(a, b); }
};

// The set that ToHashSetAsProperty builds and the map that ToDictionaryAsProperty
// builds: standard containers keyed by an EqualityComparer.
template <typename T>
using HashSet = std::unordered_set<T, HashBy<T>, EqualBy<T>>;

template <typename TKey, typename TValue>
using Dictionary = std::unordered_map<TKey, TValue, HashBy<TKey>, EqualBy<TKey>>;

template <typename T>
HashSet<T> MakeHashSet(const EqualityComparer<T>& comparer, std::size_t buckets = 0) {
    return HashSet<T>(buckets, HashBy<T>{comparer}, EqualBy<T>{comparer});
}

template <typename TKey, typename TValue>
Dictionary<TKey, TValue> MakeDictionary(const EqualityComparer<TKey>& comparer, std::size_t buckets = 0) {
    return Dictionary<TKey, TValue>(buckets, HashBy<TKey>{comparer}, EqualBy<TKey>{comparer});
}

// The natural order of a key or compared type: OrderTraits for values (floats with
// NaN lowest, texts ordinal); an absent optional or null reference orders below every
// value, and references compare their objects.
template <typename T>
struct NaturalOrder;

template <typename T>
concept NaturallyOrdered = requires(const T& a, const T& b) {
    { NaturalOrder<T>::Compare(a, b) } -> std::convertible_to<int>;
};

template <typename T>
struct NaturalOrder {
    static int Compare(const T& a, const T& b)
        requires requires { OrderTraits<T>::Compare(a, b); }
    {
        return OrderTraits<T>::Compare(a, b);
    }
};

template <typename T>
struct NaturalOrder<std::optional<T>> {
    static int Compare(const std::optional<T>& a, const std::optional<T>& b)
        requires NaturallyOrdered<T>
    {
        if (!a || !b) return a ? 1 : (b ? -1 : 0);
        return NaturalOrder<T>::Compare(*a, *b);
    }
};

template <typename T>
struct NaturalOrder<std::shared_ptr<T>> {
    static int Compare(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
        requires NaturallyOrdered<std::remove_cv_t<T>>
    {
        if (!a || !b) return a ? 1 : (b ? -1 : 0);
        return NaturalOrder<std::remove_cv_t<T>>::Compare(*a, *b);
    }
};

// Three-way comparison of keys: negative, zero or positive as a is below, equal to
// or above b. The default comparer of a type without a natural order raises
// ArgumentError at the first comparison.
template <typename T>
class Comparer final {
public:
    using CompareFunction = std::function<int(const T&, const T&)>;

    // The natural order.
    Comparer() noexcept = default;
    Comparer(std::nullptr_t) noexcept {} // NOLINT: a missing comparer means the default
    Comparer(CompareFunction compare) : m_compare(std::move(compare)) {}

    bool IsDefault() const noexcept { return !m_compare; }

    int Compare(const T& a, const T& b) const {
        if (m_compare) return m_compare(a, b);
        if constexpr (NaturallyOrdered<T>) {
            return NaturalOrder<T>::Compare(a, b);
        } else {
            throw ::Engine::ArgumentError("The key type has no natural order; give the query a comparer.");
        }
    }

private:
    CompareFunction m_compare;
};

// Whether a key is missing: a null reference or an empty optional. Other keys never are.
template <typename T>
bool IsMissingKey(const T& key) {
    if constexpr (ObjectReference<T>) {
        return NullTraits<T>::IsNull(key);
    } else if constexpr (OptionalValue<T>) {
        return !key.has_value();
    } else {
        return false;
    }
}

} // namespace BehaviorTree::LinqExtensions
