#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Core/Enum.h"
#include "engine/Core/Text.h"
#include "engine/Di/TypeName.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Members/Value.h"

// How a C++ type becomes a Value and back. Conversion accepts a value of the target type,
// numbers of any width into any numeric type, and text read as a number or a boolean ("True",
// "False", any case); anything can become text. A number outside the target's range, NaN or an
// infinity into an integer and a text that does not read fail (nullopt).
namespace Velostra::DebugMenu {

template <typename T>
struct ValueTraits;

template <typename T>
concept DebugValueType = requires(const T& value, const Value& boxed) {
    { ValueTraits<T>::ToValue(value) } -> std::same_as<Value>;
    { ValueTraits<T>::FromValue(boxed) } -> std::same_as<std::optional<T>>;
};

template <typename T>
const DeclaredType& TypeOf();

namespace Detail {

// A type's name with "." between its namespaces ("Velostra.DebugMenu.FpsDebugClass").
std::string DottedName(std::string name);

template <typename T>
using FixedWidth = std::conditional_t<
    std::is_signed_v<T>,
    std::conditional_t<sizeof(T) == 1, std::int8_t,
                       std::conditional_t<sizeof(T) == 2, std::int16_t,
                                          std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>,
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                          std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>>;

template <typename To, typename From>
std::optional<To> NumberAs(From from) noexcept {
    if constexpr (std::is_integral_v<To>) {
        if constexpr (std::is_integral_v<From>) {
            if (!std::in_range<To>(from)) return std::nullopt;
            return static_cast<To>(from);
        } else {
            if (!std::isfinite(from)) return std::nullopt;
            const double rounded = std::nearbyint(static_cast<double>(from)); // half to even
            const double upper = std::ldexp(1.0, std::numeric_limits<To>::digits);
            const double lower = std::is_signed_v<To> ? -upper : 0.0;
            if (!(rounded >= lower && rounded < upper)) return std::nullopt;
            return static_cast<To>(rounded);
        }
    } else {
        if constexpr (std::is_same_v<To, float> && std::is_floating_point_v<From>) {
            if (std::isfinite(from) && std::fabs(static_cast<double>(from)) > std::numeric_limits<float>::max())
                return std::nullopt;
        }
        return static_cast<To>(from);
    }
}

// A number of any width held by the value, as To.
template <typename To>
std::optional<To> NumberFrom(const Value& value) noexcept {
    return std::visit(
        [](const auto& held) -> std::optional<To> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_arithmetic_v<Held> && !std::is_same_v<Held, bool>)
                return NumberAs<To>(held);
            else
                return std::nullopt;
        },
        value.Raw());
}

template <typename To>
std::optional<To> NumberFromText(const std::string& text) noexcept {
    if constexpr (std::is_integral_v<To>) {
        if constexpr (std::is_signed_v<To>) {
            if (auto parsed = Engine::Strings::TryParse<std::int64_t>(text)) return NumberAs<To>(*parsed);
        } else {
            if (auto parsed = Engine::Strings::TryParse<std::uint64_t>(text)) return NumberAs<To>(*parsed);
        }
        return std::nullopt;
    } else {
        if (auto parsed = Engine::Strings::TryParse<double>(text)) return NumberAs<To>(*parsed);
        return std::nullopt;
    }
}

template <typename T>
std::optional<Value> ConvertTo(const Value& value) {
    if (auto converted = ValueTraits<T>::FromValue(value)) return ValueTraits<T>::ToValue(*converted);
    return std::nullopt;
}

template <typename T>
Value DefaultOf() {
    if constexpr (std::is_default_constructible_v<T>)
        return ValueTraits<T>::ToValue(T{});
    else
        return Value{};
}

} // namespace Detail

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct ValueTraits<T> {
    static constexpr bool IsValueType = true;
    static std::string Name() { return Engine::TypeNameOf<T>(); }
    static Value ToValue(T value) { return Value(static_cast<Detail::FixedWidth<T>>(value)); }
    static std::optional<T> FromValue(const Value& value) {
        if (const auto* text = value.TryGet<std::string>()) return Detail::NumberFromText<T>(*text);
        return Detail::NumberFrom<T>(value);
    }
};

template <std::floating_point T>
struct ValueTraits<T> {
    static constexpr bool IsValueType = true;
    static std::string Name() { return Engine::TypeNameOf<T>(); }
    static Value ToValue(T value) { return Value(value); }
    static std::optional<T> FromValue(const Value& value) {
        if (const auto* text = value.TryGet<std::string>()) return Detail::NumberFromText<T>(*text);
        return Detail::NumberFrom<T>(value);
    }
};

template <>
struct ValueTraits<bool> {
    static constexpr bool IsValueType = true;
    static std::string Name() { return "bool"; }
    static Value ToValue(bool value) { return Value(value); }
    static std::optional<bool> FromValue(const Value& value) {
        if (const auto* held = value.TryGet<bool>()) return *held;
        if (const auto* text = value.TryGet<std::string>()) return Engine::Strings::TryParse<bool>(*text);
        return std::nullopt;
    }
};

template <>
struct ValueTraits<std::string> {
    static constexpr bool IsValueType = false;
    static std::string Name() { return "string"; }
    static Value ToValue(const std::string& value) { return Value(value); }
    static std::optional<std::string> FromValue(const Value& value) {
        if (value.IsNone()) return std::nullopt;
        return value.ToText();
    }
};

template <Engine::DeclaredEnum E>
struct ValueTraits<E> {
    static constexpr bool IsValueType = true;
    static std::string Name() { return Detail::DottedName(Engine::TypeNameOf<E>()); }
    static Value ToValue(E value) {
        return Value(EnumMember{&TypeOf<E>(), static_cast<std::int64_t>(Engine::Enum::ToUnderlying(value)),
                                std::string(Engine::Enum::Name(value))});
    }
    static std::optional<E> FromValue(const Value& value) {
        if (const auto* member = value.TryGet<EnumMember>()) {
            if (member->Type != &TypeOf<E>()) return std::nullopt;
            return static_cast<E>(member->Raw);
        }
        if (const auto* text = value.TryGet<std::string>()) return Engine::Enum::Parse<E>(*text, Engine::Enum::IgnoreCase);
        return std::nullopt;
    }
};

// Objects by identity; null is none. An object implementing IObservableValue is marked so.
template <typename U>
struct ValueTraits<std::shared_ptr<U>> {
    static constexpr bool IsValueType = false;
    static std::string Name() { return Detail::DottedName(Engine::TypeNameOf<U>()); }
    static Value ToValue(const std::shared_ptr<U>& value) {
        if (!value) return Value{};
        ObjectValue object{std::const_pointer_cast<std::remove_const_t<U>>(value), &TypeOf<std::shared_ptr<U>>(), nullptr};
        if constexpr (std::is_polymorphic_v<U>)
            object.Observable = std::dynamic_pointer_cast<IObservableValue>(std::const_pointer_cast<std::remove_const_t<U>>(value));
        return Value(std::move(object));
    }
    static std::optional<std::shared_ptr<U>> FromValue(const Value& value) {
        if (value.IsNone()) return std::shared_ptr<U>{};
        if (const auto* object = value.TryGet<ObjectValue>(); object && object->Type == &TypeOf<std::shared_ptr<U>>())
            return std::static_pointer_cast<U>(object->Pointer);
        return std::nullopt;
    }
};

template <typename T>
const DeclaredType& TypeOf() {
    static const DeclaredType type{ValueTraits<T>::Name(), ValueTraits<T>::IsValueType, &Detail::DefaultOf<T>,
                                   &Detail::ConvertTo<T>};
    return type;
}

} // namespace Velostra::DebugMenu
