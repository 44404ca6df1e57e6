#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Extensions/Range/Range.h"

// A range held by a property, lifted onto properties. Every result recomputes at
// each read; the read-write bound properties write a whole new range (taking the
// other bound from one read of the held range), never changing it in place.
// A null property raises NullReferenceError at the read or write.
namespace BehaviorTree::RangeExtensions {

namespace Detail {
template <typename T>
struct RangeValue;
template <typename TValue>
struct RangeValue<Range<TValue>> {
    using Type = TValue;
};

template <typename P>
concept RangeProperty = ReadOnlyProperty<P> && requires { typename RangeValue<PropertyValue<P>>::Type; };

template <typename P>
using BoundOf = typename RangeValue<PropertyValue<P>>::Type;
} // namespace Detail

// Reads the range, then `v` (fixed when built or a property), then tests.
template <Detail::RangeProperty P, typename TValue = Detail::BoundOf<P>>
ReadOnlyPropertyPtr<bool> ContainsAsProperty(std::shared_ptr<P> range, std::type_identity_t<Arg<TValue>> v) {
    ReadOnlyPropertyPtr<Range<TValue>> source = std::move(range);
    return std::make_shared<FuncStateProperty<bool>>([source = std::move(source), v = std::move(v)] {
        const Range<TValue> held = ::Engine::Deref(source, "Range property").Value();
        return held.Contains(v.Get());
    });
}

template <Detail::RangeProperty P, typename TValue = Detail::BoundOf<P>>
ReadOnlyPropertyPtr<TValue> MinAsProperty(std::shared_ptr<P> range) {
    ReadOnlyPropertyPtr<Range<TValue>> source = std::move(range);
    return std::make_shared<FuncStateProperty<TValue>>([source = std::move(source)] { return ::Engine::Deref(source, "Range property").Value().Min(); });
}

template <Detail::RangeProperty P, typename TValue = Detail::BoundOf<P>>
ReadOnlyPropertyPtr<TValue> MaxAsProperty(std::shared_ptr<P> range) {
    ReadOnlyPropertyPtr<Range<TValue>> source = std::move(range);
    return std::make_shared<FuncStateProperty<TValue>>([source = std::move(source)] { return ::Engine::Deref(source, "Range property").Value().Max(); });
}

// Writing x stores Range(x, current Max).
template <Detail::RangeProperty P, typename TValue = Detail::BoundOf<P>>
    requires WritableProperty<P>
StatePropertyPtr<TValue> MinAsProperty(std::shared_ptr<P> range) {
    StatePropertyPtr<Range<TValue>> source = std::move(range);
    return std::make_shared<AnonymousStateProperty<TValue>>(
        [source] { return ::Engine::Deref(source, "Range property").Value().Min(); },
        [source](TValue value) {
            IStateProperty<Range<TValue>>& held = ::Engine::Deref(source, "Range property");
            held.SetValue(Range<TValue>(value, held.Value().Max()));
        });
}

// Writing x stores Range(current Min, x).
template <Detail::RangeProperty P, typename TValue = Detail::BoundOf<P>>
    requires WritableProperty<P>
StatePropertyPtr<TValue> MaxAsProperty(std::shared_ptr<P> range) {
    StatePropertyPtr<Range<TValue>> source = std::move(range);
    return std::make_shared<AnonymousStateProperty<TValue>>(
        [source] { return ::Engine::Deref(source, "Range property").Value().Max(); },
        [source](TValue value) {
            IStateProperty<Range<TValue>>& held = ::Engine::Deref(source, "Range property");
            held.SetValue(Range<TValue>(held.Value().Min(), value));
        });
}

} // namespace BehaviorTree::RangeExtensions
