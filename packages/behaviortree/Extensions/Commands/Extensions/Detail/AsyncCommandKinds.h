#pragma once

#include <cstddef>
#include <type_traits>

#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/CommandKinds.h"
#include "packages/commands/Commands/IAsyncCommand.h"
#include "packages/commands/Commands/ICancelableAsyncCommand.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"

namespace BehaviorTree::CommandExtensions::Detail {

template <typename C>
using AsyncInterface = InterfaceT<C, Commands::IAsyncCommand>;
template <typename C>
using CancelableInterface = InterfaceT<C, Commands::ICancelableAsyncCommand>;
template <typename C>
using NoResponseAsyncInterface = InterfaceT<C, Commands::INoResponseAsyncCommand>;

// An asynchronous command that is not cancelable (a cancelable one takes the
// cancelable builders, which count a cancelled task as a failure). Upcast a
// cancelable command to its IAsyncCommand pointer to build the plain node.
template <typename C, std::size_t N, bool HasOutput>
concept AsyncCommand = Implements<C, Commands::IAsyncCommand> && (!Implements<C, Commands::ICancelableAsyncCommand>) &&
    (InputCount<AsyncInterface<C>> == N) && (std::is_void_v<Result<AsyncInterface<C>>> != HasOutput);

template <typename C, std::size_t N, bool HasOutput>
concept CancelableAsyncCommand = Implements<C, Commands::ICancelableAsyncCommand> &&
    (InputCount<CancelableInterface<C>> == N) && (std::is_void_v<Result<CancelableInterface<C>>> != HasOutput);

template <typename C, std::size_t N>
concept NoResponseAsyncCommand =
    Implements<C, Commands::INoResponseAsyncCommand> && (InputCount<NoResponseAsyncInterface<C>> == N);

// A property of an IAsyncCommand<> pointer.
template <typename P>
concept AsyncCommandProperty = CommandPropertyOf<P, Commands::IAsyncCommand> &&
    std::is_same_v<PropertyInterfaceT<P, Commands::IAsyncCommand>, Commands::IAsyncCommand<>>;

template <typename P>
using PropertyNoResponseAsyncInterface = PropertyInterfaceT<P, Commands::INoResponseAsyncCommand>;

// A property of an INoResponseAsyncCommand<TInput> pointer.
template <typename P>
concept NoResponseAsyncCommandProperty = CommandPropertyOf<P, Commands::INoResponseAsyncCommand> &&
    (InputCount<PropertyNoResponseAsyncInterface<P>> == 1);

} // namespace BehaviorTree::CommandExtensions::Detail
