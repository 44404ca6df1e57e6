#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// The value inside a property of an optional value, as a property of the plain
// value. Every read reads the source once and raises InvalidOperationError when it
// holds nothing; a null source raises NullReferenceError at the read or write.
namespace BehaviorTree::NullableExtensions {

namespace Detail {
template <typename O>
typename O::value_type HeldValue(const O& optional) {
    if (!optional.has_value()) throw ::Engine::InvalidOperationError("The optional value is empty.");
    return *optional;
}
} // namespace Detail

// Read-only view.
template <ReadOnlyProperty P, typename O = PropertyValue<P>, typename T = typename O::value_type>
    requires OptionalValue<O>
ReadOnlyPropertyPtr<T> Value(std::shared_ptr<P> variable) {
    ReadOnlyPropertyPtr<O> source = std::move(variable);
    return std::make_shared<FuncStateProperty<T>>(
        [source = std::move(source)] { return Detail::HeldValue(::Engine::Deref(source, "Nullable property").Value()); });
}

// Read-write view: a write of x stores an optional holding x, with no read first.
template <WritableProperty P, typename O = PropertyValue<P>, typename T = typename O::value_type>
    requires OptionalValue<O>
StatePropertyPtr<T> Value(std::shared_ptr<P> variable) {
    StatePropertyPtr<O> source = std::move(variable);
    return std::make_shared<AnonymousStateProperty<T>>(
        [source] { return Detail::HeldValue(::Engine::Deref(source, "Nullable property").Value()); },
        [source](T value) { ::Engine::Deref(source, "Nullable property").SetValue(O(std::move(value))); });
}

} // namespace BehaviorTree::NullableExtensions
