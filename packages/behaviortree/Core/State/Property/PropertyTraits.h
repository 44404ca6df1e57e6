#pragma once

#include <type_traits>

#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree {

// P is a read-only property type: it names its ValueType and is (or derives from)
// IReadOnlyStateProperty of it. Builders take std::shared_ptr<P> so that T is
// deduced from a property of any concrete type.
template <typename P>
concept ReadOnlyProperty = requires { typename P::ValueType; } &&
    std::is_convertible_v<P*, IReadOnlyStateProperty<typename P::ValueType>*>;

// P is a writable property type (IStateProperty of its ValueType).
template <typename P>
concept WritableProperty = ReadOnlyProperty<P> && std::is_convertible_v<P*, IStateProperty<typename P::ValueType>*>;

template <ReadOnlyProperty P>
using PropertyValue = typename P::ValueType;

// Whether a value of From may be viewed as a To without a visible conversion: the
// reference-like upcasts (Ref<Derived> to Ref<Base>, shared_ptr<Derived> to
// shared_ptr<Base>), never arithmetic or enum conversions.
template <typename From, typename To>
concept CovariantTo = !std::is_same_v<From, To> && std::is_convertible_v<From, To> &&
    !std::is_arithmetic_v<From> && !std::is_enum_v<From> && !std::is_arithmetic_v<To>;

} // namespace BehaviorTree
