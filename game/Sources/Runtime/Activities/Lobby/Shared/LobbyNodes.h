#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/effects/Core/Effect.h"

// Small nodes the lobby's chapter trees share.
namespace Client::Runtime::LobbyNodes {

using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;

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
