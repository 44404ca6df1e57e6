#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommandFromState.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/AsyncCommandKinds.h"
#include "packages/behaviortree/Extensions/Exception/ExceptionExtensions.h"

// Asynchronous commands that are not cancelable: IAsyncCommand<> and
// IAsyncCommand<..., TOutput> with up to three inputs.
// Each ExecuteAsNode returns a new ExecuteAsyncCommand (ExecuteAsyncCommandFromState
// for a command property). At every start it reads the command property and the
// inputs, takes the source's current token (a token that never cancels without a
// source) and starts the command; it is Running until the task has finished, then
// Success (the result written to the output), or Failure with the task's exception in
// the error property. A cancelled task: Success without a result, Failure with a
// TaskCanceledError in the forms with one. Nothing is read while building.
// Inputs are plain values (wrapped now in a new StateProperty) or properties. An
// `output` or `error` passed as Out(variable) is produced: a new StateProperty stored into
// the caller's variable before the node is built.
namespace BehaviorTree::CommandExtensions {

namespace Detail {

// Selector over the command node and AlwaysFailure(Throw(error)): a failure of the
// command node rethrows, in the same tick, the exception it recorded.
inline NodePtr RethrowOnFailure(NodePtr commandNode, ReadOnlyPropertyPtr<std::exception_ptr> error) {
    return std::make_shared<Selector>(NodeList{
        std::move(commandNode), std::make_shared<AlwaysFailure>(ExceptionExtensions::Throw(std::move(error)))});
}

} // namespace Detail

// IAsyncCommand<>, error given (or none).
template <Detail::AsyncCommand<0, false> C>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<ExecuteAsyncCommand<>>(std::move(command), std::move(cancellationTokenSource),
                                                   std::move(error));
}

// IAsyncCommand<>, error produced.
template <Detail::AsyncCommand<0, false> C>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<ExecuteAsyncCommand<>>(std::move(command), std::move(cancellationTokenSource),
                                                   std::move(errorProperty));
}

// A property of IAsyncCommand<>, read at every start; error given (or none).
template <Detail::AsyncCommandProperty P>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<ExecuteAsyncCommandFromState<>>(
        Detail::CommandProperty<Commands::IAsyncCommand<>>(std::move(command)), std::move(cancellationTokenSource),
        std::move(error));
}

// A property of IAsyncCommand<>, error produced.
template <Detail::AsyncCommandProperty P>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<ExecuteAsyncCommandFromState<>>(
        Detail::CommandProperty<Commands::IAsyncCommand<>>(std::move(command)), std::move(cancellationTokenSource),
        std::move(errorProperty));
}

// IAsyncCommand<> whose failure leaves the tick as an exception: a Selector over the
// command node (with a private error property) and AlwaysFailure(Throw(that
// property)). Running while the task runs; Success when it completes or is cancelled;
// a faulted task rethrows its exception (the task's aggregate error) in the tick in
// which the fault is seen. Nothing is logged.
template <Detail::AsyncCommand<0, false> C>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto error = std::make_shared<StateProperty<std::exception_ptr>>();
    NodePtr commandNode =
        std::make_shared<ExecuteAsyncCommand<>>(std::move(command), std::move(cancellationTokenSource), error);
    return Detail::RethrowOnFailure(std::move(commandNode), std::move(error));
}

// The same over a property of IAsyncCommand<>, read at every start.
template <Detail::AsyncCommandProperty P>
NodePtr TryExecuteAsNode(std::shared_ptr<P> command, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto error = std::make_shared<StateProperty<std::exception_ptr>>();
    NodePtr commandNode = std::make_shared<ExecuteAsyncCommandFromState<>>(
        Detail::CommandProperty<Commands::IAsyncCommand<>>(std::move(command)), std::move(cancellationTokenSource),
        error);
    return Detail::RethrowOnFailure(std::move(commandNode), std::move(error));
}

// No input; output given, error given (or none).
template <Detail::AsyncCommand<0, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), std::move(output), std::move(cancellationTokenSource), std::move(error));
}

// No input; output produced, error given (or none).
template <Detail::AsyncCommand<0, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Out<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), std::move(outputProperty), std::move(cancellationTokenSource), std::move(error));
}

// No input; output and error produced.
template <Detail::AsyncCommand<0, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Out<Detail::Result<I>> output,
                      Detail::ProducedError error, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), std::move(outputProperty), std::move(cancellationTokenSource), std::move(errorProperty));
}

// One input; output given, error given (or none).
template <Detail::AsyncCommand<1, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(output), std::move(cancellationTokenSource),
        std::move(error));
}

// One input; output produced, error given (or none).
template <Detail::AsyncCommand<1, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input,
                      Out<Detail::Result<I>> output, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(outputProperty), std::move(cancellationTokenSource),
        std::move(error));
}

// One input; output and error produced.
template <Detail::AsyncCommand<1, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input,
                      Out<Detail::Result<I>> output, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(outputProperty), std::move(cancellationTokenSource),
        std::move(errorProperty));
}

// Two inputs; output given, error given (or none).
template <Detail::AsyncCommand<2, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      StatePropertyPtr<Detail::Result<I>> output, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), std::move(output),
        std::move(cancellationTokenSource), std::move(error));
}

// Two inputs; output produced, error given (or none).
template <Detail::AsyncCommand<2, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Out<Detail::Result<I>> output, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), std::move(outputProperty),
        std::move(cancellationTokenSource), std::move(error));
}

// Two inputs; output and error produced.
template <Detail::AsyncCommand<2, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Out<Detail::Result<I>> output, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), std::move(outputProperty),
        std::move(cancellationTokenSource), std::move(errorProperty));
}

// Three inputs; output given, error given (or none).
template <Detail::AsyncCommand<3, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(output), std::move(cancellationTokenSource), std::move(error));
}

// Three inputs; output produced, error given (or none).
template <Detail::AsyncCommand<3, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Out<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(outputProperty), std::move(cancellationTokenSource), std::move(error));
}

// Three inputs; output and error produced.
template <Detail::AsyncCommand<3, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Out<Detail::Result<I>> output,
                      Detail::ProducedError error, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(outputProperty), std::move(cancellationTokenSource), std::move(errorProperty));
}

// Three inputs as properties, output produced and placed before the third input;
// builds the same node as its siblings, inputs in the order input1, input2, input3.
// The output is marked Out(...), so a call in the standard order never lands here,
// even when the third input is a property of TOutput.
template <Detail::AsyncCommand<3, true> C, typename I = Detail::AsyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, ReadOnlyPropertyPtr<Detail::In<I, 0>> input1,
                      ReadOnlyPropertyPtr<Detail::In<I, 1>> input2, Out<Detail::Result<I>> output,
                      ReadOnlyPropertyPtr<Detail::In<I, 2>> input3, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteAsyncCommand>>(
        std::move(command), std::move(input1), std::move(input2), std::move(input3), std::move(outputProperty),
        std::move(cancellationTokenSource), std::move(error));
}

} // namespace BehaviorTree::CommandExtensions
