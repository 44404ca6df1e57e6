#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommand.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/CommandKinds.h"

// Synchronous commands with three inputs: ICommand<TInput1, TInput2, TInput3, TOutput>.
// Each builder returns a new ExecuteCommand over the command: at every tick it reads
// the inputs, runs the command and writes the result (Success), or reports Failure with
// the exception in the error property when there is one. Nothing is read while
// building. An input is a plain value (wrapped now in a new StateProperty) or a
// property read at every tick. An `output` or `error` passed as Out(variable) is
// produced: a new StateProperty stored into the caller's variable before the node
// is built. There is no form with a given output and a produced error.
namespace BehaviorTree::CommandExtensions {

// Output given, error given (or none).
template <Detail::SyncCommand<3, true> C, typename I = Detail::SyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, StatePropertyPtr<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr) {
    return std::make_shared<Detail::Rebind<I, ExecuteCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(output), std::move(error));
}

// Output produced, error given (or none).
template <Detail::SyncCommand<3, true> C, typename I = Detail::SyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Out<Detail::Result<I>> output,
                      ErrorPropertyPtr error = nullptr) {
    auto outputProperty = Detail::Produce(output);
    return std::make_shared<Detail::Rebind<I, ExecuteCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(outputProperty), std::move(error));
}

// Output and error produced.
template <Detail::SyncCommand<3, true> C, typename I = Detail::SyncInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3, Out<Detail::Result<I>> output,
                      Detail::ProducedError error) {
    auto outputProperty = Detail::Produce(output);
    ErrorPropertyPtr errorProperty = Detail::Produce(error);
    return std::make_shared<Detail::Rebind<I, ExecuteCommand>>(
        std::move(command), Detail::InputProperty(input1), Detail::InputProperty(input2), Detail::InputProperty(input3),
        std::move(outputProperty), std::move(errorProperty));
}

} // namespace BehaviorTree::CommandExtensions
