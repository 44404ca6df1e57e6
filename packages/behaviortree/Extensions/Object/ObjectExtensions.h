#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// Reference tests as properties. The test is made on the reference given when the
// property is built and never again: later changes to the variable that supplied it,
// or the destruction of what it pointed to, do not change the value read.
namespace BehaviorTree::ObjectExtensions {

template <ObjectReference T>
ReadOnlyPropertyPtr<bool> IsNull(const T& reference) {
    const bool isNull = NullTraits<T>::IsNull(reference);
    return std::make_shared<FuncStateProperty<bool>>([isNull] { return isNull; });
}

template <ObjectReference T>
ReadOnlyPropertyPtr<bool> IsNotNull(const T& reference) {
    const bool isNull = NullTraits<T>::IsNull(reference);
    return std::make_shared<FuncStateProperty<bool>>([isNull] { return !isNull; });
}

} // namespace BehaviorTree::ObjectExtensions
