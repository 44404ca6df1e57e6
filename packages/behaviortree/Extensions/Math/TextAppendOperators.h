#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Core/Decimal.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Text.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// Text appends: Add over a text target `s`. Each run reads `s` (an absent text
// counts as empty), then takes the operand's text, and writes the concatenation
// into `s` once, then succeeds. Operand text: invariant numbers ("-12", "1.5",
// "Infinity", Decimal with its scale), "True"/"False", a char as itself, a text, an enum's
// member name, or an object's own ToString(). An object operand is an object
// reference: a null one raises NullReferenceError and the target keeps its text.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
concept TextTarget = std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

template <typename T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
concept DirectText = std::is_arithmetic_v<T> || std::same_as<T, std::string> || ::Engine::DeclaredEnum<T> || HasToString<T>;

template <typename T>
struct Referenced {
    using Type = void;
};
template <typename T>
struct Referenced<std::shared_ptr<T>> {
    using Type = std::remove_cv_t<T>;
};
template <typename T>
struct Referenced<T*> {
    using Type = std::remove_cv_t<T>;
};

// A value with a text form, or an object reference to one.
template <typename T>
concept TextConvertible = DirectText<T> || DirectText<typename Referenced<T>::Type>;

// The operand's own text conversion.
template <TextConvertible T>
std::string TextOf(const T& value) {
    if constexpr (std::same_as<T, char>) {
        return std::string(1, value); // the character, not its code
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ::Engine::Strings::ToString(value); // bool: "True" / "False"
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (::Engine::DeclaredEnum<T>) {
        return ::Engine::Enum::ToString(value);
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else {
        return TextOf<typename Referenced<T>::Type>(::Engine::Deref(value, "Appended object"));
    }
}

template <TextTarget S>
std::string CurrentText(const S& text) {
    if constexpr (std::same_as<S, std::string>) {
        return text;
    } else {
        return text.value_or(std::string());
    }
}

template <TextTarget S, typename Operand>
std::shared_ptr<INode> AppendNode(StatePropertyPtr<S> s, Operand operand) {
    return std::make_shared<ActionNode>([s = std::move(s), operand = std::move(operand)] {
        IStateProperty<S>& target = ::Engine::Deref(s, "Text property");
        std::string text = CurrentText(target.Value());
        text += operand();
        target.SetValue(S(std::move(text)));
    });
}

} // namespace Detail

// Appends the text of the property's value, read at each run.
template <WritableProperty P, ReadOnlyProperty Q>
    requires(Detail::TextTarget<PropertyValue<P>> && Detail::TextConvertible<PropertyValue<Q>>)
std::shared_ptr<INode> Add(std::shared_ptr<P> s, std::shared_ptr<Q> val) {
    using S = PropertyValue<P>;
    using V = PropertyValue<Q>;
    ReadOnlyPropertyPtr<V> operand = std::move(val);
    return Detail::AppendNode<S>(std::move(s), [operand = std::move(operand)] {
        return Detail::TextOf<V>(::Engine::Deref(operand, "Appended property").Value());
    });
}

// Appends the text of an object held by reference, taken at each run (so a
// mutable object contributes its state of that run).
template <WritableProperty P, typename O>
    requires(Detail::TextTarget<PropertyValue<P>> && !ReadOnlyProperty<O> && Detail::TextConvertible<std::shared_ptr<O>>)
std::shared_ptr<INode> Add(std::shared_ptr<P> s, std::shared_ptr<O> val) {
    using S = PropertyValue<P>;
    return Detail::AppendNode<S>(std::move(s), [val = std::move(val)] { return Detail::TextOf(val); });
}

} // namespace BehaviorTree::StatePropertyOperators
