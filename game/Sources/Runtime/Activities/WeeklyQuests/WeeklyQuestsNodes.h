#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

// The small nodes the weekly quests' trees share.
namespace Client::Runtime::WeeklyQuestsNodes {

using TreeNodes::Action;
using TreeNodes::Condition;

inline BehaviorTree::NodePtr Fail() {
    return std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; });
}
using TreeNodes::WaitUntil;
inline bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

// Hands the tree `build` makes (at each run of the node) to its own run instruction, so it
// runs beside the caller; Success. A missing instruction or tree is logged as "<what> is not
// set" and nothing starts.
inline BehaviorTree::NodePtr Launch(Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> instruction,
                                    std::function<BehaviorTree::NodePtr()> build, std::string what) {
    return Action([instruction = std::move(instruction), build = std::move(build), what = std::move(what)] {
        BehaviorTree::NodePtr tree = instruction && build ? build() : nullptr;
        if (!tree) {
            Engine::Log::Error("{} is not set", what);
            return;
        }
        instruction->Run(std::move(tree));
    });
}

} // namespace Client::Runtime::WeeklyQuestsNodes
