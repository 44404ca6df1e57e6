#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Core/Decimal.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/IHasText.h"
#include "engine/Core/Text.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/TimeSpan.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"
#include "packages/behaviortree/Extensions/Linq/NumberFormat.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// A property's current value as text, at every read. Text is invariant (the one
// culture of this system): whole numbers as decimal digits with '-', fractional
// numbers in their shortest text that reads back (3, not 3.0), bools "True"/"False",
// declared enums by member name, optionals "" when empty, pairs "[key, value]", and
// a value with a ToString() of its own (dates, time spans, decimals) by it. A null
// reference raises NullReferenceError at the read; an object without a text of its
// own shows its type's name.
// - The collection form shows the collection object, not its elements: its own
//   ToString() where it has one (a component-held collection shows the engine
//   object's "name (Type)"), else its type's name.
// - The format forms format numbers with NumberFormat and the provider, or the
//   invariant culture without one; dates, dates with an offset and time spans with
//   their own ToString(format), always invariant. A format the type does not take
//   raises FormatError at the read.
namespace BehaviorTree::ToStringExtension {

namespace Detail {

// The readable name of a type ("BehaviorTree::StateList<int>").
std::string TypeName(const std::type_info& type);

template <typename T>
concept HasOwnText = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <typename T>
std::string TextOf(const T& value);

// An object seen through a base or interface type may still have a text of its own
// (an engine object: "name (Type)"), found at run time.
template <typename T>
std::string ObjectText(const T& object) {
    if constexpr (HasOwnText<T>) {
        return object.ToString();
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* own = dynamic_cast<const ::Engine::IHasText*>(&object)) return own->ToString();
        return TypeName(typeid(object));
    } else {
        return TypeName(typeid(object));
    }
}

template <typename T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return ::Engine::Strings::ToString(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        return ::Engine::Strings::ToString(value);
    } else if constexpr (::Engine::DeclaredEnum<T>) {
        return ::Engine::Enum::ToString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ::Engine::Strings::ToString(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (OptionalValue<T>) {
        return value ? TextOf(*value) : std::string();
    } else if constexpr (ObjectReference<T>) {
        if (NullTraits<T>::IsNull(value)) throw ::Engine::NullReferenceError("The property holds a null reference, which has no text.");
        return ObjectText(*value);
    } else if constexpr (IsPair<T>::value) {
        std::string text = "[";
        text.append(TextOf(value.first)).append(", ").append(TextOf(value.second)).append("]");
        return text;
    } else {
        return ObjectText(value);
    }
}

template <typename T>
concept IsDateOrSpan =
    std::is_same_v<T, ::Engine::DateTime> || std::is_same_v<T, ::Engine::DateTimeOffset> || std::is_same_v<T, ::Engine::TimeSpan>;

template <typename T>
std::string FormatOf(const T& value, std::string_view format, const FormatProvider& provider) {
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return NumberFormat::Format(static_cast<std::int64_t>(value), static_cast<int>(8 * sizeof(T)), format, provider);
    } else if constexpr (std::is_integral_v<T>) {
        return NumberFormat::Format(static_cast<std::uint64_t>(value), format, provider);
    } else if constexpr (IsDateOrSpan<T>) {
        return value.ToString(format); // their invariant forms; the provider has no date rules
    } else {
        return NumberFormat::Format(value, format, provider);
    }
}

} // namespace Detail

// What the format forms accept: numbers, dates and time spans.
template <typename T>
concept Formattable = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) ||
                      std::is_same_v<T, ::Engine::Decimal> || Detail::IsDateOrSpan<T>;

// The collection object's text.
template <ReadOnlyCollectionType C>
ReadOnlyPropertyPtr<std::string> ToStringAsProperty(std::shared_ptr<C> variable) {
    return std::make_shared<FuncStateProperty<std::string>>(
        [variable = std::move(variable)] { return Detail::ObjectText(::Engine::Deref(variable, "Collection")); });
}

// The current value's text.
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires(!ReadOnlyCollectionType<P>)
ReadOnlyPropertyPtr<std::string> ToStringAsProperty(std::shared_ptr<P> variable) {
    ReadOnlyPropertyPtr<T> source = std::move(variable);
    return std::make_shared<FuncStateProperty<std::string>>(
        [source = std::move(source)] { return Detail::TextOf(::Engine::Deref(source, "Property").Value()); });
}

// The current value formatted with `format` (empty: the general format) and
// `provider` (null: the invariant culture).
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires Formattable<T>
ReadOnlyPropertyPtr<std::string> ToStringAsProperty(std::shared_ptr<P> variable, std::string format, FormatProviderPtr provider = nullptr) {
    ReadOnlyPropertyPtr<T> source = std::move(variable);
    return std::make_shared<FuncStateProperty<std::string>>([source = std::move(source), format = std::move(format), provider = std::move(provider)] {
        const T value = ::Engine::Deref(source, "Property").Value();
        return Detail::FormatOf(value, format, provider ? *provider : *FormatProvider::Invariant());
    });
}

} // namespace BehaviorTree::ToStringExtension
