#pragma once

#include <memory>
#include <type_traits>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/commands/Commands/ICommand.h"

namespace BehaviorTree {

// A tree factory: a command that builds a node graph.
//   IBehaviorTreeExecutable<>  is ICommand<NodePtr>:    NodePtr Execute()
//   IBehaviorTreeExecutable<T> is ICommand<T, NodePtr>: NodePtr Execute(T data)
// One variadic name stands for the forms without and with an argument.
template <typename... T>
class IBehaviorTreeExecutable;

template <>
class IBehaviorTreeExecutable<> : public Commands::ICommand<NodePtr> {};

template <typename T>
class IBehaviorTreeExecutable<T> : public Commands::ICommand<T, NodePtr> {
public:
    using ArgumentType = T;
};

// A tree type built from one argument; builders deduce the argument type from it.
template <typename Tree>
concept TreeWithArgument = requires { typename Tree::ArgumentType; } &&
    std::is_convertible_v<Tree*, IBehaviorTreeExecutable<typename Tree::ArgumentType>*>;

template <typename... T>
using TreeFactoryPtr = std::shared_ptr<IBehaviorTreeExecutable<T...>>;

} // namespace BehaviorTree
