#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Decimal.h"
#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

// Arithmetic builders over numeric state. Each returns a new ActionNode that, at
// every run, reads `left`, then `right` (fixed when built, or a property read at the
// run), computes, writes the result into `left` with one SetValue and succeeds.
// So Add(p, p) doubles p and Subtract(p, p) sets it to 0.
// - Integers wrap around in their width (no overflow check); Divide truncates toward
//   zero, a zero divisor gives 0 and MIN / -1 gives MIN, for every width.
// - float and double: IEEE arithmetic in their own precision; ÷0 gives an infinity
//   or NaN, nothing is raised.
// - Decimal: its own arithmetic; overflow raises OverflowError and ÷0
//   DivideByZeroError, before the write, so the target keeps its value.
// A null property raises NullReferenceError at the run.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {

template <typename T>
concept WrappingInteger = std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> ||
    std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t>;

template <typename T>
concept NumericValue = WrappingInteger<T> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, ::Engine::Decimal>;

// Modular arithmetic: the operands in an unsigned type at least 32 bits wide (so
// small types never promote to a signed int that could overflow), cut back to T.
template <WrappingInteger T>
using WrapWord = std::conditional_t<(sizeof(T) <= 4), std::uint32_t, std::uint64_t>;

template <typename T>
T Plus(T a, T b) {
    if constexpr (WrappingInteger<T>) {
        return static_cast<T>(static_cast<WrapWord<T>>(a) + static_cast<WrapWord<T>>(b));
    } else {
        return a + b;
    }
}

template <typename T>
T Minus(T a, T b) {
    if constexpr (WrappingInteger<T>) {
        return static_cast<T>(static_cast<WrapWord<T>>(a) - static_cast<WrapWord<T>>(b));
    } else {
        return a - b;
    }
}

template <typename T>
T Times(T a, T b) {
    if constexpr (WrappingInteger<T>) {
        return static_cast<T>(static_cast<WrapWord<T>>(a) * static_cast<WrapWord<T>>(b));
    } else {
        return a * b;
    }
}

// Integer division is tested before it is done: ÷0 and MIN ÷ -1 have no C++ result.
template <typename T>
T Quotient(T a, T b) {
    if constexpr (WrappingInteger<T>) {
        if (b == 0) return T{0};
        if constexpr (std::is_signed_v<T>) {
            if (a == std::numeric_limits<T>::min() && b == T{-1}) return a;
        }
        return static_cast<T>(a / b);
    } else {
        return a / b;
    }
}

template <typename T>
T One() {
    return T{1};
}

template <typename T, typename Op>
std::shared_ptr<INode> UpdateNode(StatePropertyPtr<T> left, Arg<T> right, Op op) {
    return std::make_shared<ActionNode>([left = std::move(left), right = std::move(right), op] {
        IStateProperty<T>& target = ::Engine::Deref(left, "Target property");
        const T current = target.Value();
        const T operand = right.Get();
        target.SetValue(op(current, operand));
    });
}

} // namespace Detail

template <WritableProperty P, typename T = PropertyValue<P>>
    requires Detail::NumericValue<T>
std::shared_ptr<INode> Add(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::UpdateNode<T>(std::move(left), std::move(right), &Detail::Plus<T>);
}

template <WritableProperty P, typename T = PropertyValue<P>>
    requires Detail::NumericValue<T>
std::shared_ptr<INode> Subtract(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::UpdateNode<T>(std::move(left), std::move(right), &Detail::Minus<T>);
}

template <WritableProperty P, typename T = PropertyValue<P>>
    requires Detail::NumericValue<T>
std::shared_ptr<INode> Multiply(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::UpdateNode<T>(std::move(left), std::move(right), &Detail::Times<T>);
}

template <WritableProperty P, typename T = PropertyValue<P>>
    requires Detail::NumericValue<T>
std::shared_ptr<INode> Divide(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::UpdateNode<T>(std::move(left), std::move(right), &Detail::Quotient<T>);
}

// left = left + 1 (wrapping for integers, exactly 1 for Decimal).
template <WritableProperty P, typename T = PropertyValue<P>>
    requires Detail::NumericValue<T>
std::shared_ptr<INode> Increment(std::shared_ptr<P> left) {
    return Detail::UpdateNode<T>(std::move(left), Arg<T>::Fixed(Detail::One<T>()), &Detail::Plus<T>);
}

template <WritableProperty P, typename T = PropertyValue<P>>
    requires Detail::NumericValue<T>
std::shared_ptr<INode> Decrement(std::shared_ptr<P> left) {
    return Detail::UpdateNode<T>(std::move(left), Arg<T>::Fixed(Detail::One<T>()), &Detail::Minus<T>);
}

} // namespace BehaviorTree::StatePropertyOperators
