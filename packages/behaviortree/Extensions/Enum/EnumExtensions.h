#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

namespace BehaviorTree::EnumExtensions {

namespace Detail {

template <::Engine::DeclaredEnum E>
constexpr auto UnsignedValue(E value) noexcept {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(::Engine::Enum::ToUnderlying(value));
}

// The declared members ordered by value read as unsigned (negative values after all
// others), declaration order kept among equal values; a value declared twice is
// listed twice.
template <::Engine::DeclaredEnum E>
constexpr auto MakeStepOrder() noexcept {
    auto members = ::Engine::Enum::Members<E>();
    for (std::size_t i = 1; i < members.size(); ++i) {
        const E moving = members[i];
        std::size_t j = i;
        for (; j > 0 && UnsignedValue(members[j - 1]) > UnsignedValue(moving); --j) members[j] = members[j - 1];
        members[j] = moving;
    }
    return members;
}

template <::Engine::DeclaredEnum E>
inline constexpr auto StepOrder = MakeStepOrder<E>();

} // namespace Detail

// The member after `value` in the step order; the last member and a value no member
// has are followed by the first. An enum without members raises ArgumentOutOfRangeError.
template <::Engine::DeclaredEnum E>
E NextOf(E value) {
    constexpr const auto& order = Detail::StepOrder<E>;
    if constexpr (order.size() == 0) {
        throw ::Engine::ArgumentOutOfRangeError("The enum has no members to step to.");
    } else {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == value) return i + 1 < order.size() ? order[i + 1] : order[0];
        }
        return order[0];
    }
}

// A property whose every read gives the member after the source's current value
// (NextOf). The source is read once per read. A null source raises
// NullReferenceError at the read.
template <ReadOnlyProperty P, typename E = PropertyValue<P>>
    requires ::Engine::DeclaredEnum<E>
ReadOnlyPropertyPtr<E> Next(std::shared_ptr<P> enumVal) {
    ReadOnlyPropertyPtr<E> source = std::move(enumVal);
    return std::make_shared<FuncStateProperty<E>>(
        [source = std::move(source)] { return NextOf(::Engine::Deref(source, "Enum property").Value()); });
}

} // namespace BehaviorTree::EnumExtensions
