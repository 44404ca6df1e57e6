#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/CovariantStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

namespace BehaviorTree {

namespace Detail {
template <typename U, typename T>
struct IsPropertyPointerOf : std::false_type {};
template <typename P, typename T>
struct IsPropertyPointerOf<std::shared_ptr<P>, T>
    : std::bool_constant<std::is_convertible_v<P*, IReadOnlyStateProperty<T>*>> {};
} // namespace Detail

// An argument of a built node: a plain T captured when the tree is built, or a
// read-only property of T read when the node runs. Implicit from both, so one
// builder covers every combination of plain and property arguments. Get() returns
// the captured value, or reads the property once (NullReferenceError when the
// property is null). The node decides when to call Get().
// A property of a type that upcasts to T (Ref<Derived>, shared_ptr<Derived>) is
// accepted too and viewed through a CovariantStateProperty.
// Where a call would be ambiguous (T itself a property pointer), use
// Arg<T>::Fixed or Arg<T>::FromProperty.
template <typename T>
class Arg final {
public:
    using Property = std::shared_ptr<IReadOnlyStateProperty<T>>;

    template <typename U>
        requires(std::is_convertible_v<U &&, T> && !std::is_invocable_v<U> &&
                 !Detail::IsPropertyPointerOf<std::remove_cvref_t<U>, T>::value && !std::is_same_v<std::remove_cvref_t<U>, Arg>)
    Arg(U&& value) : m_arg(std::in_place_index<0>, std::forward<U>(value)) {}

    template <typename P>
        requires std::is_convertible_v<P*, IReadOnlyStateProperty<T>*>
    Arg(std::shared_ptr<P> property) : m_arg(std::in_place_index<1>, std::move(property)) {}

    template <ReadOnlyProperty P>
        requires(!std::is_convertible_v<P*, IReadOnlyStateProperty<T>*> && CovariantTo<PropertyValue<P>, T>)
    Arg(std::shared_ptr<P> property)
        : m_arg(std::in_place_index<1>,
                AsCovariant<T, PropertyValue<P>>(std::shared_ptr<IReadOnlyStateProperty<PropertyValue<P>>>(std::move(property)))) {}

    static Arg Fixed(T value) { return Arg(std::in_place_index<0>, std::move(value)); }
    static Arg FromProperty(Property property) { return Arg(std::in_place_index<1>, std::move(property)); }

    bool IsProperty() const noexcept { return m_arg.index() == 1; }

    // The property of a property argument (null if a null property was given);
    // null for a captured value. Tell the two apart with IsProperty().
    Property GetProperty() const { return IsProperty() ? std::get<1>(m_arg) : nullptr; }

    T Get() const {
        if (m_arg.index() == 0) return std::get<0>(m_arg);
        return ::Engine::Deref(std::get<1>(m_arg), "Property argument").Value();
    }

    // Calls f with the value as a const T&, read as Get() reads it but without a copy
    // where it can (the captured value, a property that lends its value). Returns
    // what f returns.
    template <typename F>
    decltype(auto) With(F&& f) const {
        if (m_arg.index() == 0) return f(std::get<0>(m_arg));
        return WithValue(::Engine::Deref(std::get<1>(m_arg), "Property argument"), f);
    }

private:
    template <std::size_t I, typename V>
    Arg(std::in_place_index_t<I> index, V&& v) : m_arg(index, std::forward<V>(v)) {}

    std::variant<T, Property> m_arg;
};

} // namespace BehaviorTree
