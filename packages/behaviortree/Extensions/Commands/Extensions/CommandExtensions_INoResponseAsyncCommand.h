#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteNoResponseAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteNoResponseAsyncCommandFromState.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/AsyncCommandKinds.h"

// Asynchronous commands without result, one to three inputs:
// INoResponseAsyncCommand<...>. Each builder returns a new
// ExecuteNoResponseAsyncCommand (ExecuteNoResponseAsyncCommandFromState for a
// command property): at every start it reads the command property, then the inputs,
// takes the source's current token and starts the command; Running until the task
// has finished, then Success (also for a cancelled task), or Failure with the task's
// exception in the error property. Inputs are plain values (wrapped now in a new
// StateProperty) or properties; an `error` passed as Out(variable) is produced before the
// node is built.
// The one-input forms over a command object take the cancellation source without a
// default (pass nullptr for none), before a given error and after a produced one.
namespace BehaviorTree::CommandExtensions {

// One input; source required, then error given (or none).
template <Detail::NoResponseAsyncCommand<1> C, typename I = Detail::NoResponseAsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input,
                      CancellationSourcePtr cancellationTokenSource, ErrorPropertyPtr error = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(cancellationTokenSource), std::move(error));
}

// One input; error produced, then source required.
template <Detail::NoResponseAsyncCommand<1> C, typename I = Detail::NoResponseAsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(cancellationTokenSource), std::move(errorProperty));
}

// A command property, read at every start before the input; error given (or none).
template <Detail::NoResponseAsyncCommandProperty P, typename I = Detail::PropertyNoResponseAsyncInterface<P>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::In<I, 0>> input, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommandFromState>>(
        Detail::CommandProperty<I>(std::move(command)), Detail::InputProperty(input),
        std::move(cancellationTokenSource), std::move(error));
}

// A command property; error produced.
template <Detail::NoResponseAsyncCommandProperty P, typename I = Detail::PropertyNoResponseAsyncInterface<P>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::In<I, 0>> input, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommandFromState>>(
        Detail::CommandProperty<I>(std::move(command)), Detail::InputProperty(input),
        std::move(cancellationTokenSource), std::move(errorProperty));
}

// Two inputs; error given (or none).
template <Detail::NoResponseAsyncCommand<2> C, typename I = Detail::NoResponseAsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2),
        std::move(cancellationTokenSource), std::move(error));
}

// Two inputs; error produced.
template <Detail::NoResponseAsyncCommand<2> C, typename I = Detail::NoResponseAsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Detail::ProducedError error, CancellationSourcePtr cancellationTokenSource = nullptr) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2),
        std::move(cancellationTokenSource), std::move(errorProperty));
}

// Three inputs; error given (or none).
template <Detail::NoResponseAsyncCommand<3> C, typename I = Detail::NoResponseAsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(cancellationTokenSource), std::move(error));
}

// Three inputs; error produced.
template <Detail::NoResponseAsyncCommand<3> C, typename I = Detail::NoResponseAsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteNoResponseAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(cancellationTokenSource), std::move(errorProperty));
}

} // namespace BehaviorTree::CommandExtensions
