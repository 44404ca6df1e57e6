#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

// The small nodes the game's trees build with, made from plain functions.
namespace Client::Runtime::TreeNodes {

inline BehaviorTree::NodePtr Action(std::function<void()> action) {
    return std::make_shared<BehaviorTree::ActionNode>(std::move(action));
}
inline std::shared_ptr<BehaviorTree::ConditionNode> Condition(std::function<bool()> condition) {
    return std::make_shared<BehaviorTree::ConditionNode>(std::move(condition));
}
inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace Client::Runtime::TreeNodes
