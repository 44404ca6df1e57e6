#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// Identity tests over two properties of object references (shared_ptr or raw
// pointers). At every tick both are read (o1 first) and compared by the object they
// point to: equal contents in distinct objects are different; two nulls are the same.
// A null property raises NullReferenceError at the tick.
namespace BehaviorTree::BT::ObjectBT {

namespace Detail {
template <typename T>
const void* Identity(T* object) noexcept {
    if constexpr (std::is_polymorphic_v<T>) {
        return object ? dynamic_cast<const void*>(object) : nullptr; // the whole object, whatever base is seen
    } else {
        return static_cast<const void*>(object);
    }
}
template <typename T>
const void* Identity(const std::shared_ptr<T>& object) noexcept {
    return Identity(object.get());
}

template <typename T>
concept Reference = requires(const T& v) { Identity(v); };

template <typename V1, typename V2>
std::shared_ptr<BehaviorCondition> IdentityNode(ReadOnlyPropertyPtr<V1> o1, ReadOnlyPropertyPtr<V2> o2, bool same) {
    return std::make_shared<ConditionNode>([o1 = std::move(o1), o2 = std::move(o2), same] {
        const V1 first = ::Engine::Deref(o1, "Object property").Value();
        const V2 second = ::Engine::Deref(o2, "Object property").Value();
        return (Identity(first) == Identity(second)) == same;
    });
}
} // namespace Detail

template <ReadOnlyProperty P1, ReadOnlyProperty P2>
    requires(Detail::Reference<PropertyValue<P1>> && Detail::Reference<PropertyValue<P2>>)
std::shared_ptr<BehaviorCondition> ReferenceEquals(std::shared_ptr<P1> o1, std::shared_ptr<P2> o2) {
    return Detail::IdentityNode<PropertyValue<P1>, PropertyValue<P2>>(std::move(o1), std::move(o2), true);
}

template <ReadOnlyProperty P1, ReadOnlyProperty P2>
    requires(Detail::Reference<PropertyValue<P1>> && Detail::Reference<PropertyValue<P2>>)
std::shared_ptr<BehaviorCondition> ReferenceNotEquals(std::shared_ptr<P1> o1, std::shared_ptr<P2> o2) {
    return Detail::IdentityNode<PropertyValue<P1>, PropertyValue<P2>>(std::move(o1), std::move(o2), false);
}

} // namespace BehaviorTree::BT::ObjectBT
