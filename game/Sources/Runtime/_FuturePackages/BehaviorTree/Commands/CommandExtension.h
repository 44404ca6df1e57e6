#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/commands/Commands/ICancelable.h"

// The game's guarded command nodes. Unlike the framework's BehaviorTree::
// CommandExtensions (whose TryExecuteAsNode rethrows a failure out of the tick),
// these log a failure and report it, so the surrounding tree goes on.
//
// Every Try... builder returns a Selector over
//   1. the main child: runs the command; on failure stores the exception in a private
//      error slot (one per build, never cleared) and answers Failure;
//   2. AlwaysFailure over an action that writes the slot's exception to the log as one
//      exception entry.
// So: Success when the command succeeds (the fallback is never started), Running while
// an asynchronous command runs, and Failure with exactly one exception entry logged per
// failed run. Cancelled tasks: the no-response asynchronous forms count them as
// Success (nothing logged); the forms with a result and the cancelable form report
// Failure and log one TaskCanceledError.
// Inputs are plain values (fixed at build) or properties (read when the node runs).
// An `output` passed as Out(variable) is produced: a new StateProperty stored into the
// caller's variable before the node is built.
namespace Client::Runtime::CommandExtension {

namespace Detail {

using ErrorSlot = std::shared_ptr<BehaviorTree::StateProperty<std::exception_ptr>>;

// A new, empty error slot.
ErrorSlot NewErrorSlot();

// Selector(mainChild, AlwaysFailure(log the slot's exception)).
BehaviorTree::NodePtr Guard(BehaviorTree::NodePtr mainChild, ErrorSlot errorSlot);

// A leaf that runs `call` at every tick: Success when it returns; an exception is
// stored in the slot and gives Failure.
BehaviorTree::NodePtr GuardedCall(std::function<void()> call, ErrorSlot errorSlot);

namespace Framework = BehaviorTree::CommandExtensions;
namespace Kinds = BehaviorTree::CommandExtensions::Detail;

template <typename P, std::size_t N>
concept NoResponseCommandProperty = Kinds::CommandPropertyOf<P, Commands::INoResponseCommand> &&
    (Kinds::InputCount<Kinds::PropertyInterfaceT<P, Commands::INoResponseCommand>> == N);

template <typename P>
concept CancellationSourceProperty = BehaviorTree::ReadOnlyProperty<P> &&
    std::is_same_v<BehaviorTree::PropertyValue<P>, BehaviorTree::CancellationSourcePtr>;

template <typename C, std::size_t N>
concept AsyncCommandWithResult =
    Kinds::Implements<C, Commands::IAsyncCommand> && (Kinds::InputCount<Kinds::AsyncInterface<C>> == N) &&
    (!std::is_void_v<Kinds::Result<Kinds::AsyncInterface<C>>>);

} // namespace Detail

using BehaviorTree::Arg;
using BehaviorTree::NodePtr;

// ICommand<>.
template <Detail::Kinds::SyncCommand<0, false> C>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), error), error);
}

// A property of ICommand<>, read at every run.
template <Detail::Kinds::CommandPropertyOf<Commands::ICommand> P>
    requires std::is_same_v<Detail::Kinds::PropertyInterfaceT<P, Commands::ICommand>, Commands::ICommand<>>
NodePtr TryExecuteAsNode(std::shared_ptr<P> command) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), error), error);
}

// ICommand<TInput, TOutput>; output produced.
template <Detail::Kinds::SyncCommand<1, true> C, typename I = Detail::Kinds::SyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::Kinds::In<I, 0>> input,
                         BehaviorTree::Out<Detail::Kinds::Result<I>> output) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), std::move(input), output, error), error);
}

// ICommand<TOutput>; output produced.
template <Detail::Kinds::SyncCommand<0, true> C, typename I = Detail::Kinds::SyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, BehaviorTree::Out<Detail::Kinds::Result<I>> output) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), output, error), error);
}

// ICommand<TOutput>; output given.
template <Detail::Kinds::SyncCommand<0, true> C, typename I = Detail::Kinds::SyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, BehaviorTree::StatePropertyPtr<Detail::Kinds::Result<I>> output) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), std::move(output), error), error);
}

// ICommand<TOutput> whose result is dropped: it goes to a private slot that starts
// out holding `input`. Success for any result.
template <Detail::Kinds::SyncCommand<0, true> C, typename I = Detail::Kinds::SyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, std::type_identity_t<Detail::Kinds::Result<I>> input) {
    using T = Detail::Kinds::Result<I>;
    auto error = Detail::NewErrorSlot();
    BehaviorTree::StatePropertyPtr<T> result = std::make_shared<BehaviorTree::StateProperty<T>>(std::move(input));
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), std::move(result), error), error);
}

// INoResponseCommand<TInput>.
template <Detail::Kinds::NoResponseCommand<1> C, typename I = Detail::Kinds::NoResponseInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::Kinds::In<I, 0>> input) {
    auto error = Detail::NewErrorSlot();
    std::shared_ptr<I> target = std::move(command);
    return Detail::Guard(Detail::GuardedCall(
                             [target = std::move(target), input = std::move(input)] {
                                 auto& command = Engine::Deref(target, "Command");
                                 command.Execute(input.Get());
                             },
                             error),
                         error);
}

// INoResponseCommand<TInput1, TInput2>; input1 is read before input2.
template <Detail::Kinds::NoResponseCommand<2> C, typename I = Detail::Kinds::NoResponseInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::Kinds::In<I, 0>> input1,
                         Arg<Detail::Kinds::In<I, 1>> input2) {
    auto error = Detail::NewErrorSlot();
    std::shared_ptr<I> target = std::move(command);
    return Detail::Guard(Detail::GuardedCall(
                             [target = std::move(target), input1 = std::move(input1), input2 = std::move(input2)] {
                                 auto& command = Engine::Deref(target, "Command");
                                 auto first = input1.Get();
                                 auto second = input2.Get();
                                 command.Execute(std::move(first), std::move(second));
                             },
                             error),
                         error);
}

// A property of INoResponseCommand<TInput>: the command is read before the input.
template <Detail::NoResponseCommandProperty<1> P,
          typename I = Detail::Kinds::PropertyInterfaceT<P, Commands::INoResponseCommand>>
NodePtr TryExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::Kinds::In<I, 0>> input) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::GuardedCall(
                             [command = std::move(command), input = std::move(input)] {
                                 std::shared_ptr<I> target = Engine::Deref(command, "Command property").Value();
                                 auto value = input.Get();
                                 Engine::Deref(target, "Command").Execute(std::move(value));
                             },
                             error),
                         error);
}

// INoResponseAsyncCommand<TInput> with a cancellation source (nullptr for none).
// A cancelled task counts as Success.
template <Detail::Kinds::NoResponseAsyncCommand<1> C, typename I = Detail::Kinds::NoResponseAsyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::Kinds::In<I, 0>> input,
                         BehaviorTree::CancellationSourcePtr cancellationTokenSource) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(command), std::move(input),
                                                          std::move(cancellationTokenSource), error),
                         error);
}

// The same with the source held by a property: a FuncBehaviorTree that builds the
// guarded node afresh at every start, with the source the property holds then. One
// error slot serves every rebuild.
template <Detail::Kinds::NoResponseAsyncCommand<1> C, Detail::CancellationSourceProperty P,
          typename I = Detail::Kinds::NoResponseAsyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::Kinds::In<I, 0>> input,
                         std::shared_ptr<P> cancellationTokenSource) {
    auto error = Detail::NewErrorSlot();
    std::shared_ptr<I> target = std::move(command);
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
        [target = std::move(target), input = std::move(input), source = std::move(cancellationTokenSource), error] {
            BehaviorTree::CancellationSourcePtr current = Engine::Deref(source, "Cancellation source property").Value();
            return Detail::Guard(Detail::Framework::ExecuteAsNode(target, input, std::move(current), error), error);
        });
}

// IAsyncCommand<TInput, TOutput> with a cancellation source; output produced. A
// cancelled task is a failure (logged as a TaskCanceledError). A cancelable command
// is run as a plain asynchronous one.
template <Detail::AsyncCommandWithResult<1> C, typename I = Detail::Kinds::AsyncInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::Kinds::In<I, 0>> input,
                         BehaviorTree::Out<Detail::Kinds::Result<I>> output,
                         BehaviorTree::CancellationSourcePtr cancellationTokenSource) {
    auto error = Detail::NewErrorSlot();
    std::shared_ptr<I> target = std::move(command);
    return Detail::Guard(Detail::Framework::ExecuteAsNode(std::move(target), std::move(input), output, error,
                                                          std::move(cancellationTokenSource)),
                         error);
}

// ICancelableAsyncCommand<TOutput> with a cancellation source; output produced. A
// cancelled task is a failure (logged as a TaskCanceledError).
template <Detail::Kinds::CancelableAsyncCommand<0, true> C, typename I = Detail::Kinds::CancelableInterface<C>>
NodePtr TryExecuteAsNode(std::shared_ptr<C> command, BehaviorTree::Out<Detail::Kinds::Result<I>> output,
                         BehaviorTree::CancellationSourcePtr cancellationTokenSource) {
    auto error = Detail::NewErrorSlot();
    return Detail::Guard(
        Detail::Framework::ExecuteAsNode(std::move(command), output, error, std::move(cancellationTokenSource)), error);
}

// Calls Cancel() on a cancelable command at every run; an exception is logged and
// gives Failure.
template <typename C>
    requires std::is_convertible_v<C*, Commands::ICancelable*>
NodePtr TryCancelAsNode(std::shared_ptr<C> command) {
    auto error = Detail::NewErrorSlot();
    std::shared_ptr<Commands::ICancelable> target = std::move(command);
    return Detail::Guard(
        Detail::GuardedCall([target = std::move(target)] { Engine::Deref(target, "Command").Cancel(); }, error), error);
}

// Not guarded: an ActionNode that reads the command from the property and executes it
// with the input at every tick; always Success. An exception (a missing command
// included) leaves the tick.
template <Detail::NoResponseCommandProperty<1> P,
          typename I = Detail::Kinds::PropertyInterfaceT<P, Commands::INoResponseCommand>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::Kinds::In<I, 0>> input) {
    return Detail::Framework::ExecuteAsNode(std::move(command), std::move(input));
}

} // namespace Client::Runtime::CommandExtension
