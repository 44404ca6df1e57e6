#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

// The small nodes the game's trees build with, made from plain functions.
namespace Client::Runtime::TreeNodes {

inline BehaviorTree::NodePtr Action(std::function<void()> action) {
    return std::make_shared<BehaviorTree::ActionNode>(std::move(action));
}
inline std::shared_ptr<BehaviorTree::ConditionNode> Condition(std::function<bool()> condition) {
    return std::make_shared<BehaviorTree::ConditionNode>(std::move(condition));
}
// Running until the function answers true, checked at every tick; then Success.
inline BehaviorTree::NodePtr WaitUntil(std::function<bool()> done) {
    return std::make_shared<BehaviorTree::FuncNode>(
        [done = std::move(done)] { return done() ? BehaviorTree::NodeStatus::Success : BehaviorTree::NodeStatus::Running; });
}
// Runs `body` again at every tick, for ever (an UntilSuccess over an AlwaysFailure).
inline BehaviorTree::NodePtr Forever(BehaviorTree::NodePtr body) {
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(std::move(body)));
}
inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace Client::Runtime::TreeNodes
