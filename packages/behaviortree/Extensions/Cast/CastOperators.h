#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// Cast: a computed property of TTo whose every read converts the current value of
// `variable`. Supported: the same type (returned unchanged), and any pair of
// integers (chars count as integers), floats and bools, with enums as sources
// (through their underlying number):
// - to bool: true when the number is not zero; from bool: 1 or 0;
// - to an integer: rounded to the nearest, halves to even; OverflowError when the
//   rounded value is outside TTo (NaN included);
// - to a float: the nearest representable value.
// Any other pair (records, texts, numbers into enums) raises InvalidCastError at
// the read. Decimal joins the supported types with the decimal type.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {

template <typename T>
concept CastNumber = std::is_arithmetic_v<T>;

// x rounded to the nearest integer, halves to the even neighbour.
inline double RoundHalfToEven(double x) {
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

template <typename TTo, typename TFrom>
TTo ConvertNumber(TFrom value) {
    if constexpr (std::is_same_v<TTo, bool>) {
        return value != TFrom{};
    } else if constexpr (std::is_same_v<TFrom, bool>) {
        return value ? TTo{1} : TTo{0};
    } else if constexpr (std::is_floating_point_v<TTo>) {
        return static_cast<TTo>(value);
    } else if constexpr (std::is_integral_v<TFrom>) {
        // in_range takes no character types: compare through the same-sized integers.
        using FromInt = std::conditional_t<std::is_signed_v<TFrom>, std::make_signed_t<TFrom>, std::make_unsigned_t<TFrom>>;
        using ToInt = std::conditional_t<std::is_signed_v<TTo>, std::make_signed_t<TTo>, std::make_unsigned_t<TTo>>;
        if (!std::in_range<ToInt>(static_cast<FromInt>(value))) {
            throw ::Engine::OverflowError("The value does not fit in the target integer type.");
        }
        return static_cast<TTo>(value);
    } else {
        // Float to integer. Limits as powers of two are exact in double.
        const double rounded = RoundHalfToEven(static_cast<double>(value));
        const double upper = std::ldexp(1.0, std::numeric_limits<TTo>::digits); // exclusive
        const double lower = std::is_signed_v<TTo> ? -upper : 0.0;
        if (!(rounded >= lower && rounded < upper)) {
            throw ::Engine::OverflowError("The value does not fit in the target integer type.");
        }
        return static_cast<TTo>(rounded);
    }
}

template <typename TTo, typename TFrom>
TTo ConvertValue(const TFrom& value) {
    if constexpr (std::is_same_v<TTo, TFrom>) {
        return value;
    } else if constexpr (std::is_enum_v<TFrom> && CastNumber<TTo>) {
        return ConvertNumber<TTo>(static_cast<std::underlying_type_t<TFrom>>(value));
    } else if constexpr (CastNumber<TFrom> && CastNumber<TTo>) {
        return ConvertNumber<TTo>(value);
    } else {
        throw ::Engine::InvalidCastError("Cast between these value types is not supported.");
    }
}

} // namespace Detail

template <typename TTo, ReadOnlyProperty P>
std::shared_ptr<IReadOnlyStateProperty<TTo>> Cast(std::shared_ptr<P> variable) {
    using TFrom = PropertyValue<P>;
    ReadOnlyPropertyPtr<TFrom> source = std::move(variable);
    return std::make_shared<FuncStateProperty<TTo>>([source = std::move(source)] {
        return Detail::ConvertValue<TTo, TFrom>(::Engine::Deref(source, "Cast source property").Value());
    });
}

} // namespace BehaviorTree::StatePropertyOperators
