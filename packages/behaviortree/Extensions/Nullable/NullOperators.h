#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// Absence tests. Each returns a new condition node that reads `variable` once per
// check. Only an absent reference is null (NullTraits). A null property raises
// NullReferenceError at the check.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {
template <typename T>
bool IsAbsent(const T& value) {
    if constexpr (OptionalValue<T>) {
        return !value.has_value();
    } else {
        return NullTraits<T>::IsNull(value);
    }
}

template <typename T>
std::shared_ptr<BehaviorCondition> AbsenceNode(ReadOnlyPropertyPtr<T> variable, bool absent) {
    return std::make_shared<ConditionNode>([variable = std::move(variable), absent] {
        return IsAbsent<T>(::Engine::Deref(variable, "Tested property").Value()) == absent;
    });
}
} // namespace Detail

// An object reference that is null, or an optional that holds nothing.
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires(ObjectReference<T> || OptionalValue<T>)
std::shared_ptr<BehaviorCondition> IsNull(std::shared_ptr<P> variable) {
    return Detail::AbsenceNode<T>(std::move(variable), true);
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires ObjectReference<T>
std::shared_ptr<BehaviorCondition> IsNotNull(std::shared_ptr<P> variable) {
    return Detail::AbsenceNode<T>(std::move(variable), false);
}

template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires OptionalValue<T>
std::shared_ptr<BehaviorCondition> HasValue(std::shared_ptr<P> variable) {
    return Detail::AbsenceNode<T>(std::move(variable), false);
}

} // namespace BehaviorTree::StatePropertyOperators
