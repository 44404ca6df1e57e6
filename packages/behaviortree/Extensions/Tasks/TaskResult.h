#pragma once

#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

namespace BehaviorTree::Detail {

// A task result that is a null reference counts as no result.
template <typename T>
bool IsPresentResult(const T& value) {
    if constexpr (ObjectReference<T>) {
        return !NullTraits<T>::IsNull(value);
    } else {
        return true;
    }
}

} // namespace BehaviorTree::Detail
