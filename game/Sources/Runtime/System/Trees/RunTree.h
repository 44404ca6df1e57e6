#pragma once

#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime::TreeNodes {

// Another component's tree as a node: its Execute is asked at every start (so a tree that
// rebuilds per run is built then) and the node answers what it answers. A tree that is not set
// or gone logs "<what> is not set" and fails.
template <typename T>
BehaviorTree::NodePtr RunTree(Engine::Ref<T> tree, std::string what) {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree = std::move(tree), what = std::move(what)]() -> BehaviorTree::NodePtr {
        if (tree) return tree->Execute();
        Engine::Log::Error("{} is not set", what);
        return std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; });
    });
}

} // namespace Client::Runtime::TreeNodes
