#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace BehaviorTreeTest {

// A state property holding `value`.
template <typename T>
std::shared_ptr<BehaviorTree::StateProperty<T>> Prop(T value = T{}) {
    return std::make_shared<BehaviorTree::StateProperty<T>>(std::move(value));
}

} // namespace BehaviorTreeTest
