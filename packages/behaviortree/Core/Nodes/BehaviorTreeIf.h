#pragma once

#include <memory>

#include "packages/behaviortree/Core/Nodes/ICondition.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// If/then/else. OnStart reads the condition once and starts the chosen branch; the
// branch is not switched while it runs. Execute ticks the chosen branch, or answers
// Success when that branch is absent. OnEnd ends the chosen branch. A tick without
// a preceding OnStart uses the last choice (else after construction).
// Then/Else store a branch (replacing an earlier one) and return this node, so a
// tree writes BehaviorTreeIf::Create(c)->Then(a)->Else(b). Create is the only way
// to build one: every node is owned by a shared_ptr, which Then and Else hand back.
class BehaviorTreeIf final : public INode, public std::enable_shared_from_this<BehaviorTreeIf> {
    struct Key {
        explicit Key() = default;
    };

public:
    // ArgumentNullError for a missing condition.
    static std::shared_ptr<BehaviorTreeIf> Create(ConditionPtr condition);
    BehaviorTreeIf(Key, ConditionPtr condition);

    std::shared_ptr<BehaviorTreeIf> Then(NodePtr node);
    std::shared_ptr<BehaviorTreeIf> Else(NodePtr node);

    void OnStart() override;
    NodeStatus Execute() override;
    void OnEnd() override;

private:
    INode* Chosen() const noexcept { return m_check ? m_thenAction.get() : m_elseAction.get(); }

    ConditionPtr m_condition;
    bool m_check = false;
    NodePtr m_thenAction;
    NodePtr m_elseAction;
};

} // namespace BehaviorTree
