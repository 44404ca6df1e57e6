#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// The key and the value of the pair a property holds now, as read-only properties;
// each read reads the pair again. A null property raises NullReferenceError at the read.
namespace BehaviorTree::KeyValuePairExtensions {

namespace Detail {
template <typename T>
struct IsPair : std::false_type {};
template <typename K, typename V>
struct IsPair<std::pair<K, V>> : std::true_type {};
} // namespace Detail

template <ReadOnlyProperty P, typename Pair = PropertyValue<P>, typename TKey = std::remove_const_t<typename Pair::first_type>>
    requires Detail::IsPair<Pair>::value
ReadOnlyPropertyPtr<TKey> Key(std::shared_ptr<P> property) {
    ReadOnlyPropertyPtr<Pair> pair = std::move(property);
    return std::make_shared<FuncStateProperty<TKey>>([pair = std::move(pair)] { return ::Engine::Deref(pair, "Pair property").Value().first; });
}

template <ReadOnlyProperty P, typename Pair = PropertyValue<P>, typename TValue = typename Pair::second_type>
    requires Detail::IsPair<Pair>::value
ReadOnlyPropertyPtr<TValue> Value(std::shared_ptr<P> property) {
    ReadOnlyPropertyPtr<Pair> pair = std::move(property);
    return std::make_shared<FuncStateProperty<TValue>>([pair = std::move(pair)] { return ::Engine::Deref(pair, "Pair property").Value().second; });
}

} // namespace BehaviorTree::KeyValuePairExtensions
