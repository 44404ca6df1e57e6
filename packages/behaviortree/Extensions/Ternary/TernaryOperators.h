#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/ICondition.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"

// AssignTernary: at every run, evaluates the condition once and writes `tResult`
// when it holds, else `fResult`. Both results are always fixed when built.
namespace BehaviorTree::StatePropertyOperators {

// `condition` fixed when built, or a bool property read at every run.
template <WritableProperty P, typename T = PropertyValue<P>>
std::shared_ptr<INode> AssignTernary(std::shared_ptr<P> variable, Arg<bool> condition,
                                     std::type_identity_t<T> tResult, std::type_identity_t<T> fResult) {
    return Detail::WriteNode<T>(std::move(variable),
                                [condition = std::move(condition), tResult = std::move(tResult), fResult = std::move(fResult)] {
                                    return condition.Get() ? tResult : fResult;
                                });
}

// `condition` an ICondition (for example a condition node): its Check is read once per run.
template <WritableProperty P, typename T = PropertyValue<P>>
std::shared_ptr<INode> AssignTernary(std::shared_ptr<P> variable, ConditionPtr condition,
                                     std::type_identity_t<T> tResult, std::type_identity_t<T> fResult) {
    return Detail::WriteNode<T>(std::move(variable),
                                [condition = std::move(condition), tResult = std::move(tResult), fResult = std::move(fResult)] {
                                    return ::Engine::Deref(condition, "AssignTernary condition").Check() ? tResult : fResult;
                                });
}

} // namespace BehaviorTree::StatePropertyOperators
