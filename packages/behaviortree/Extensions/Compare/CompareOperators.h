#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Extensions/Compare/OrderTraits.h"

// Order tests on value types with a three-way comparison (never texts, optionals
// or references). Each returns a new condition node whose Check reads `left`, then
// `right` (fixed when built, or a property), and tests the sign of
// DefaultCompare(left, right). A null property raises NullReferenceError at the check.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {
template <typename T, typename Test>
std::shared_ptr<BehaviorCondition> OrderNode(ReadOnlyPropertyPtr<T> left, Arg<T> right, Test test) {
    return std::make_shared<ConditionNode>([left = std::move(left), right = std::move(right), test] {
        return WithValue(::Engine::Deref(left, "Compared property"), [&](const T& l) {
            return right.With([&](const T& r) { return test(DefaultCompare<T>(l, r)); });
        });
    });
}
} // namespace Detail

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires Ordered<T>
std::shared_ptr<BehaviorCondition> Greater(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::OrderNode<T>(std::move(left), std::move(right), [](int c) { return c > 0; });
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires Ordered<T>
std::shared_ptr<BehaviorCondition> GreaterOrEqual(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::OrderNode<T>(std::move(left), std::move(right), [](int c) { return c >= 0; });
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires Ordered<T>
std::shared_ptr<BehaviorCondition> Less(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::OrderNode<T>(std::move(left), std::move(right), [](int c) { return c < 0; });
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires Ordered<T>
std::shared_ptr<BehaviorCondition> LessOrEqual(std::shared_ptr<P> left, std::type_identity_t<Arg<T>> right) {
    return Detail::OrderNode<T>(std::move(left), std::move(right), [](int c) { return c <= 0; });
}

} // namespace BehaviorTree::StatePropertyOperators
