#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

#include <utility>

#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

namespace BehaviorTree {

std::shared_ptr<BehaviorTreeIf> BehaviorTreeIf::Create(ConditionPtr condition) {
    return std::make_shared<BehaviorTreeIf>(Key{}, std::move(condition));
}

BehaviorTreeIf::BehaviorTreeIf(Key, ConditionPtr condition)
    : m_condition(Detail::RequireNotNull(std::move(condition), "BehaviorTreeIf condition")) {}

std::shared_ptr<BehaviorTreeIf> BehaviorTreeIf::Then(NodePtr node) {
    m_thenAction = std::move(node);
    return shared_from_this();
}

std::shared_ptr<BehaviorTreeIf> BehaviorTreeIf::Else(NodePtr node) {
    m_elseAction = std::move(node);
    return shared_from_this();
}

void BehaviorTreeIf::OnStart() {
    m_check = m_condition->Check();
    if (INode* branch = Chosen()) branch->OnStart();
}

NodeStatus BehaviorTreeIf::Execute() {
    INode* branch = Chosen();
    return branch ? branch->Execute() : NodeStatus::Success;
}

void BehaviorTreeIf::OnEnd() {
    if (INode* branch = Chosen()) branch->OnEnd();
}

} // namespace BehaviorTree
