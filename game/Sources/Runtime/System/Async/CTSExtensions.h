#pragma once

#include <memory>

#include "engine/Tasks/CancellationToken.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

// Action nodes over a cancellation source: the source is a value captured at build or a
// property read when the node runs. Each succeeds after its call; a null source raises
// NullReferenceError, a disposed one raises from Cancel as the source does.
namespace Client::Runtime::CTSExtensions {

using SourceArg = BehaviorTree::Arg<std::shared_ptr<Engine::CancellationTokenSource>>;

BehaviorTree::NodePtr CancelAsNode(SourceArg source);
BehaviorTree::NodePtr DisposeAsNode(SourceArg source);

} // namespace Client::Runtime::CTSExtensions
