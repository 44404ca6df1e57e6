#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCancelableAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/AsyncCommandKinds.h"

// Cancelable asynchronous commands: ICancelableAsyncCommand<> and
// ICancelableAsyncCommand<..., TOutput> with up to three inputs.
// Each builder returns a new ExecuteCancelableAsyncCommand: started as the
// IAsyncCommand builders' nodes are, Running until the task has finished, then
// Success (the result written), or Failure with the task's exception, or with a new
// TaskCanceledError for a cancelled task, in the error property. The node never calls
// Cancel. Inputs are plain values (wrapped now) or properties; `output` and `error`
// passed as Out(variable) are produced before the node is built.
namespace BehaviorTree::CommandExtensions {

// ICancelableAsyncCommand<>, error given (or none).
template <Detail::CancelableAsyncCommand<0, false> C>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<ExecuteCancelableAsyncCommand<>>(std::move(command), std::move(cancellationTokenSource),
                                                             std::move(error));
}

// ICancelableAsyncCommand<>, error produced.
template <Detail::CancelableAsyncCommand<0, false> C>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<ExecuteCancelableAsyncCommand<>>(std::move(command), std::move(cancellationTokenSource),
                                                             std::move(errorProperty));
}

// No input; output given, error given (or none).
template <Detail::CancelableAsyncCommand<0, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), std::move(output), std::move(cancellationTokenSource), std::move(error));
}

// No input; output produced, error given (or none).
template <Detail::CancelableAsyncCommand<0, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Out<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), std::move(outputProperty), std::move(cancellationTokenSource), std::move(error));
}

// No input; output and error produced.
template <Detail::CancelableAsyncCommand<0, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Out<Detail::Result<I>> output,
                      Detail::ProducedError error, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), std::move(outputProperty), std::move(cancellationTokenSource), std::move(errorProperty));
}

// One input; output given, error given (or none).
template <Detail::CancelableAsyncCommand<1, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(output), std::move(cancellationTokenSource),
        std::move(error));
}

// One input; output produced, error given (or none).
template <Detail::CancelableAsyncCommand<1, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input,
                      Out<Detail::Result<I>> output, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(outputProperty), std::move(cancellationTokenSource),
        std::move(error));
}

// One input; output and error produced.
template <Detail::CancelableAsyncCommand<1, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input,
                      Out<Detail::Result<I>> output, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input), std::move(outputProperty), std::move(cancellationTokenSource),
        std::move(errorProperty));
}

// Two inputs; output given, error given (or none).
template <Detail::CancelableAsyncCommand<2, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      StatePropertyPtr<Detail::Result<I>> output, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), std::move(output),
        std::move(cancellationTokenSource), std::move(error));
}

// Two inputs; output produced, error given (or none).
template <Detail::CancelableAsyncCommand<2, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Out<Detail::Result<I>> output, ErrorPropertyPtr error = nullptr,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), std::move(outputProperty),
        std::move(cancellationTokenSource), std::move(error));
}

// Two inputs; output and error produced.
template <Detail::CancelableAsyncCommand<2, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Out<Detail::Result<I>> output, Detail::ProducedError error,
                      CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), std::move(outputProperty),
        std::move(cancellationTokenSource), std::move(errorProperty));
}

// Three inputs; output given, error given (or none).
template <Detail::CancelableAsyncCommand<3, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(output), std::move(cancellationTokenSource), std::move(error));
}

// Three inputs; output produced, error given (or none).
template <Detail::CancelableAsyncCommand<3, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Out<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(outputProperty), std::move(cancellationTokenSource), std::move(error));
}

// Three inputs; output and error produced.
template <Detail::CancelableAsyncCommand<3, true> C, typename I = Detail::CancelableInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Out<Detail::Result<I>> output,
                      Detail::ProducedError error, CancellationSourcePtr cancellationTokenSource = nullptr) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteCancelableAsyncCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(outputProperty), std::move(cancellationTokenSource), std::move(errorProperty));
}

} // namespace BehaviorTree::CommandExtensions
