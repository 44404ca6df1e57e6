/*
 * Wraps Cancel and Dispose as tree nodes that look up their source when they run, so building a
 * node neither checks nor touches it.
 */
#include "game/Sources/Runtime/System/Async/CTSExtensions.h"

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::CTSExtensions {

BehaviorTree::NodePtr CancelAsNode(SourceArg source) {
    // Get() is called inside the lambda, which lets a property receive its source after the tree
    // is built.
    return std::make_shared<BehaviorTree::ActionNode>(
        [source = std::move(source)] { Engine::Deref(source.Get(), "Cancellation source").Cancel(); });
}

BehaviorTree::NodePtr DisposeAsNode(SourceArg source) {
    return std::make_shared<BehaviorTree::ActionNode>(
        [source = std::move(source)] { Engine::Deref(source.Get(), "Cancellation source").Dispose(); });
}

} // namespace Client::Runtime::CTSExtensions
