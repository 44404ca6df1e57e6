#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/Nodes/IBehaviorTreeStatus.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace BehaviorTree {

using BehaviorTreeStatusPtr = std::shared_ptr<IBehaviorTreeStatus>;

// True when the watched runner's Status equals the fixed status. The runner (given
// when built, or a property) and its Status are read at every check; a missing
// runner raises NullReferenceError.
class CompareBehaviorTreeStatusFromState : public BehaviorCondition {
public:
    bool Check() override { return ::Engine::Deref(m_tree.Get(), "Tree status").Status() == m_compareTo; }

protected:
    CompareBehaviorTreeStatusFromState(Arg<BehaviorTreeStatusPtr> tree, NodeStatus compareTo)
        : m_tree(std::move(tree)), m_compareTo(compareTo) {}

private:
    Arg<BehaviorTreeStatusPtr> m_tree;
    NodeStatus m_compareTo;
};

} // namespace BehaviorTree
