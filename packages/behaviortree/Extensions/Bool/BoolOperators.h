#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Boolean tests and the negated view. Conditions read `variable` once per check;
// a null property raises NullReferenceError at the check or read.
namespace BehaviorTree::StatePropertyOperators {

// Success while `variable` reads true.
inline std::shared_ptr<BehaviorCondition> IsTrue(ReadOnlyPropertyPtr<bool> variable) {
    return std::make_shared<ConditionNode>([variable = std::move(variable)] {
        return ::Engine::Deref(variable, "Tested property").Value();
    });
}

// Success while `variable` reads false.
inline std::shared_ptr<BehaviorCondition> IsFalse(ReadOnlyPropertyPtr<bool> variable) {
    return std::make_shared<ConditionNode>([variable = std::move(variable)] {
        return !::Engine::Deref(variable, "Tested property").Value();
    });
}

// The negation of `variable`: of a property, read afresh at each read; of a plain
// bool, fixed when built.
inline ReadOnlyPropertyPtr<bool> Inverted(Arg<bool> variable) {
    return std::make_shared<FuncStateProperty<bool>>([variable = std::move(variable)] { return !variable.Get(); });
}

} // namespace BehaviorTree::StatePropertyOperators
