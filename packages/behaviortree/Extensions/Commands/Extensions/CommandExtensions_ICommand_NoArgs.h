#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommandFromState.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/CommandKinds.h"

// Synchronous commands without inputs: ICommand<> and ICommand<TOutput>.
// Every builder returns a new ExecuteCommand (ExecuteCommandFromState for a command
// property): one complete run per tick, Success, or Failure with the exception in
// the error property when there is one. Nothing is read while building.
// An `output` or `error` passed as Out(variable) is produced: a new StateProperty is
// stored into the caller's variable before the node is built.
namespace BehaviorTree::CommandExtensions {

// ICommand<>, error given (or none).
template <Detail::SyncCommand<0, false> C>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, ErrorPropertyPtr error = nullptr) {
    return std::make_shared<ExecuteCommand<>>(std::move(command), std::move(error));
}

// ICommand<>, error produced.
template <Detail::SyncCommand<0, false> C>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Detail::ProducedError error) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<ExecuteCommand<>>(std::move(command), std::move(errorProperty));
}

// A property of ICommand<>, read at every tick; error given (or none).
template <Detail::CommandPropertyOf<Commands::ICommand> P>
    requires std::is_same_v<Detail::PropertyInterfaceT<P, Commands::ICommand>, Commands::ICommand<>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, ErrorPropertyPtr error = nullptr) {
    return std::make_shared<ExecuteCommandFromState<>>(
        Detail::CommandProperty<Commands::ICommand<>>(std::move(command)), std::move(error));
}

// A property of ICommand<>, error produced.
template <Detail::CommandPropertyOf<Commands::ICommand> P>
    requires std::is_same_v<Detail::PropertyInterfaceT<P, Commands::ICommand>, Commands::ICommand<>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Detail::ProducedError error) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<ExecuteCommandFromState<>>(
        Detail::CommandProperty<Commands::ICommand<>>(std::move(command)), std::move(errorProperty));
}

// ICommand<TOutput>, output given, error given (or none).
template <Detail::SyncCommand<0, true> C, typename I = Detail::SyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteCommand>>(std::move(command), std::move(output), std::move(error));
}

// ICommand<TOutput>, output produced, error given (or none).
template <Detail::SyncCommand<0, true> C, typename I = Detail::SyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Out<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteCommand>>(std::move(command), std::move(outputProperty),
                                                               std::move(error));
}

// ICommand<TOutput>, output and error produced.
template <Detail::SyncCommand<0, true> C, typename I = Detail::SyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Out<Detail::Result<I>> output,
                      Detail::ProducedError error) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteCommand>>(std::move(command), std::move(outputProperty),
                                                               std::move(errorProperty));
}

} // namespace BehaviorTree::CommandExtensions
