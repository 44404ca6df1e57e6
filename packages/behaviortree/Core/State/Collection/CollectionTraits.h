#pragma once

#include <type_traits>

#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/IStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/IStateList.h"
#include "packages/behaviortree/Core/State/Collection/IStateQueue.h"
#include "packages/behaviortree/Core/State/Collection/IStateStack.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// Concepts the collection builders use to deduce the element type from a
// std::shared_ptr to any concrete collection or sequence property.
namespace BehaviorTree {

template <typename T>
struct IsSeq : std::false_type {};
template <typename T>
struct IsSeq<Seq<T>> : std::true_type {};

// A read-only property whose value is a Seq (every state collection is one).
template <typename P>
concept SequenceProperty = ReadOnlyProperty<P> && IsSeq<PropertyValue<P>>::value;

template <SequenceProperty P>
using SequenceElement = typename PropertyValue<P>::value_type;

template <typename C>
concept ReadOnlyCollectionType = requires { typename C::ElementType; } &&
    std::is_convertible_v<C*, IReadOnlyStateCollection<typename C::ElementType>*>;

template <typename C>
concept CollectionType = ReadOnlyCollectionType<C> && std::is_convertible_v<C*, IStateCollection<typename C::ElementType>*>;

template <typename C>
concept ListType = ReadOnlyCollectionType<C> && std::is_convertible_v<C*, IStateList<typename C::ElementType>*>;

template <typename C>
concept QueueType = ReadOnlyCollectionType<C> && std::is_convertible_v<C*, IStateQueue<typename C::ElementType>*>;

template <typename C>
concept StackType = ReadOnlyCollectionType<C> && std::is_convertible_v<C*, IStateStack<typename C::ElementType>*>;

} // namespace BehaviorTree
