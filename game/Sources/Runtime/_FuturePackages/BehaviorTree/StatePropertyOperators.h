#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/ICondition.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// The game's derived int and bool properties. Each result recomputes at every read:
// `left` is read before `right` (a fixed value or a property). Sums and differences
// wrap around; a null property raises NullReferenceError at the read.
namespace Client::Runtime::StatePropertyOperators {

using BehaviorTree::Arg;
using BehaviorTree::ReadOnlyPropertyPtr;

inline ReadOnlyPropertyPtr<int> Plus(ReadOnlyPropertyPtr<int> left, Arg<int> right) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([left = std::move(left), right = std::move(right)] {
        const int l = Engine::Deref(left, "Left property").Value();
        return static_cast<int>(static_cast<std::uint32_t>(l) + static_cast<std::uint32_t>(right.Get()));
    });
}

inline ReadOnlyPropertyPtr<int> Minus(ReadOnlyPropertyPtr<int> left, Arg<int> right) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([left = std::move(left), right = std::move(right)] {
        const int l = Engine::Deref(left, "Left property").Value();
        return static_cast<int>(static_cast<std::uint32_t>(l) - static_cast<std::uint32_t>(right.Get()));
    });
}

// Truncated toward zero; a divisor of 0 gives 0 and MIN / -1 gives MIN.
inline ReadOnlyPropertyPtr<int> Divide(ReadOnlyPropertyPtr<int> left, int right) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([left = std::move(left), right] {
        const int l = Engine::Deref(left, "Left property").Value();
        if (right == 0) return 0;
        if (l == std::numeric_limits<int>::min() && right == -1) return l;
        return l / right;
    });
}

// The condition's Check at every read; the condition is never ticked.
inline ReadOnlyPropertyPtr<bool> AsBoolean(BehaviorTree::ConditionPtr condition) {
    return std::make_shared<BehaviorTree::FuncStateProperty<bool>>(
        [condition = std::move(condition)] { return Engine::Deref(condition, "Condition").Check(); });
}

} // namespace Client::Runtime::StatePropertyOperators
