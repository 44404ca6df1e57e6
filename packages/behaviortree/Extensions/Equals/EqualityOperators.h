#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Extensions/Equals/EqualityTraits.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// Equality tests. Each returns a new condition node whose Check reads its
// properties once each, in parameter order (`variable` before `value`), and
// compares by the element type's default equality (EqualityTraits). Nothing is
// checked when built; a null property raises NullReferenceError at the check.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {
template <typename T>
struct IsPropertyPointer : std::false_type {};
template <typename P>
struct IsPropertyPointer<std::shared_ptr<P>> : std::bool_constant<ReadOnlyProperty<P>> {};

// A fixed operand: not a property, and not a C string (which would compare addresses).
template <typename T>
concept FixedOperand = !IsPropertyPointer<T>::value && !std::is_same_v<std::decay_t<T>, const char*> &&
    !std::is_same_v<std::decay_t<T>, char*>;

template <typename T>
std::shared_ptr<BehaviorCondition> EqualityNode(ReadOnlyPropertyPtr<T> variable, Arg<T> value, bool equal) {
    return std::make_shared<ConditionNode>([variable = std::move(variable), value = std::move(value), equal] {
        // Both operands are lent where they can be: a check copies no text.
        return WithValue(::Engine::Deref(variable, "Compared property"), [&](const T& left) {
                   return value.With([&](const T& right) { return DefaultEquals<T>(left, right); });
               }) == equal;
    });
}
} // namespace Detail

// `variable` a property; `value` fixed when built or a property.
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
std::shared_ptr<BehaviorCondition> EqualsTo(std::shared_ptr<P> variable, std::type_identity_t<Arg<T>> value) {
    return Detail::EqualityNode<T>(std::move(variable), std::move(value), true);
}

// Both operands fixed when built: the outcome is the same at every check.
template <Detail::FixedOperand T>
std::shared_ptr<BehaviorCondition> EqualsTo(T variable, std::type_identity_t<T> value) {
    const bool outcome = DefaultEquals<T>(variable, value);
    return std::make_shared<ConditionNode>([outcome] { return outcome; });
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
std::shared_ptr<BehaviorCondition> NotEqualsTo(std::shared_ptr<P> variable, std::type_identity_t<Arg<T>> value) {
    return Detail::EqualityNode<T>(std::move(variable), std::move(value), false);
}

template <Detail::FixedOperand T>
std::shared_ptr<BehaviorCondition> NotEqualsTo(T variable, std::type_identity_t<T> value) {
    const bool outcome = !DefaultEquals<T>(variable, value);
    return std::make_shared<ConditionNode>([outcome] { return outcome; });
}

// True when the current value equals T{} under the default equality.
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires PlainValue<T>
std::shared_ptr<BehaviorCondition> IsDefault(std::shared_ptr<P> variable) {
    return Detail::EqualityNode<T>(std::move(variable), Arg<T>::Fixed(T{}), true);
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires PlainValue<T>
std::shared_ptr<BehaviorCondition> IsNotDefault(std::shared_ptr<P> variable) {
    return Detail::EqualityNode<T>(std::move(variable), Arg<T>::Fixed(T{}), false);
}

} // namespace BehaviorTree::StatePropertyOperators
