#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/effects/Core/Effect.h"

// Small nodes the lobby's chapter trees share.
namespace Client::Runtime::LobbyNodes {

inline BehaviorTree::NodePtr Action(std::function<void()> action) {
    return std::make_shared<BehaviorTree::ActionNode>(std::move(action));
}
inline std::shared_ptr<BehaviorTree::ConditionNode> Condition(std::function<bool()> condition) {
    return std::make_shared<BehaviorTree::ConditionNode>(std::move(condition));
}
// A try node: what the action throws is logged, and the node succeeds all the same.
inline BehaviorTree::NodePtr Try(std::function<void()> action) {
    return Action([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
    });
}
// Running until the function answers true; then Success.
inline BehaviorTree::NodePtr WaitUntil(std::function<bool()> done) {
    return std::make_shared<BehaviorTree::FuncNode>(
        [done = std::move(done)] { return done() ? BehaviorTree::NodeStatus::Success : BehaviorTree::NodeStatus::Running; });
}
// Then when the condition holds at the node's start; Success otherwise.
inline BehaviorTree::NodePtr If(std::function<bool()> condition, BehaviorTree::NodePtr then) {
    return BehaviorTree::BehaviorTreeIf::Create(Condition(std::move(condition)))->Then(std::move(then));
}
inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// Plays an effect (none set: nothing); the wait below ends at once for a missing one.
template <typename E>
BehaviorTree::NodePtr Play(Engine::Ref<E> effect) {
    return Action([effect] {
        if (effect) effect->Play();
    });
}
template <typename E>
BehaviorTree::NodePtr WaitWhilePlaying(Engine::Ref<E> effect) {
    return WaitUntil([effect] { return !effect || !effect->IsPlaying(); });
}

} // namespace Client::Runtime::LobbyNodes
