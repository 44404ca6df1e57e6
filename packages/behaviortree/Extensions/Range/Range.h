#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "packages/behaviortree/Extensions/Compare/OrderTraits.h"
#include "packages/behaviortree/Extensions/Equals/EqualityTraits.h"

namespace BehaviorTree {

// A lower and an upper bound of an ordered value type, stored as given (nothing
// keeps Min at or below Max). Contains is inclusive at both ends, by the value
// type's own order, so a range with Min above Max contains nothing.
template <typename TValue>
    requires Ordered<TValue>
class Range final {
public:
    constexpr Range() = default;
    constexpr Range(TValue min, TValue max) : m_min(min), m_max(max) {}

    constexpr TValue Min() const { return m_min; }
    constexpr TValue Max() const { return m_max; }

    bool Contains(TValue v) const {
        const int belowMin = DefaultCompare<TValue>(v, m_min);
        const int aboveMax = DefaultCompare<TValue>(v, m_max);
        return belowMin >= 0 && aboveMax <= 0;
    }

    // Min, then (only when equal) Max, by the value type's default equality.
    bool Equals(const Range& other) const { return DefaultEquals<TValue>(m_min, other.m_min) && DefaultEquals<TValue>(m_max, other.m_max); }
    bool operator==(const Range& other) const { return Equals(other); }

    // hash(Min) * 397 ^ hash(Max), wrapping in 32 bits.
    std::int32_t GetHashCode() const {
        const auto hashOf = [](const TValue& v) { return static_cast<std::uint32_t>(std::hash<TValue>{}(v)); };
        return static_cast<std::int32_t>((hashOf(m_min) * 397u) ^ hashOf(m_max));
    }

private:
    TValue m_min{};
    TValue m_max{};
};

} // namespace BehaviorTree

template <typename TValue>
struct std::hash<BehaviorTree::Range<TValue>> {
    std::size_t operator()(const BehaviorTree::Range<TValue>& range) const { return static_cast<std::size_t>(range.GetHashCode()); }
};
