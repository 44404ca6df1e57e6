#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/Detail/CommandKinds.h"

// Synchronous commands without result, one to three inputs: INoResponseCommand<...>.
// Each builder returns a new ActionNode whose action, at every tick, reads the
// command (command-property forms), then the inputs in order (a plain value as given
// at build, a property's current value, a function's result), and executes the
// command. Always Success, never Running or Failure: an exception from a read, the
// function or the command leaves the tick. Nothing is read or called while building,
// and nothing is wrapped: the action holds the arguments as they were passed.
namespace BehaviorTree::CommandExtensions {

namespace Detail {

template <typename T>
T ReadInput(const Arg<T>& input) { return input.Get(); }
template <typename T, typename F>
    requires std::is_invocable_r_v<T, const F&>
T ReadInput(const F& input) {
    return input();
}

// The action: `command()` yields the command pointer; each input is an Arg or a
// function. A braced list evaluates left to right, so the inputs are read in order
// after the command.
template <typename Interface, typename GetCommand, typename... Inputs>
NodePtr NoResponseAction(GetCommand command, Inputs... inputs) {
    return std::make_shared<ActionNode>([command = std::move(command), ... inputs = std::move(inputs)] {
        std::shared_ptr<Interface> target = command();
        [&]<std::size_t... N>(std::index_sequence<N...>) {
            std::tuple<In<Interface, N>...> values{ReadInput<In<Interface, N>>(inputs)...};
            std::apply([&](auto&... value) { ::Engine::Deref(target, "Command").Execute(std::move(value)...); }, values);
        }(std::index_sequence_for<Inputs...>{});
    });
}

template <typename C>
auto FixedCommandGetter(std::shared_ptr<C> command) {
    return [command = std::shared_ptr<NoResponseInterface<C>>(std::move(command))] { return command; };
}

template <typename P>
auto PropertyCommandGetter(std::shared_ptr<P> property) {
    return [property = std::move(property)] { return ::Engine::Deref(property, "Command property").Value(); };
}

template <typename P, std::size_t N>
concept NoResponseCommandProperty = CommandPropertyOf<P, Commands::INoResponseCommand> &&
    (InputCount<PropertyInterfaceT<P, Commands::INoResponseCommand>> == N);

template <typename P>
using PropertyNoResponseInterface = PropertyInterfaceT<P, Commands::INoResponseCommand>;

} // namespace Detail

// One input, as a value or a property.
template <Detail::NoResponseCommand<1> C, typename I = Detail::NoResponseInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input) {
    return Detail::NoResponseAction<I>(Detail::FixedCommandGetter(std::move(command)), std::move(input));
}

// One input from a function, called once per tick just before the command runs.
template <Detail::NoResponseCommand<1> C, typename F, typename I = Detail::NoResponseInterface<C>>
    requires std::is_invocable_r_v<Detail::In<I, 0>, const F&>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, F input) {
    return Detail::NoResponseAction<I>(Detail::FixedCommandGetter(std::move(command)), std::move(input));
}

// A command property, read at every tick before the input.
template <Detail::NoResponseCommandProperty<1> P, typename I = Detail::PropertyNoResponseInterface<P>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::In<I, 0>> input) {
    return Detail::NoResponseAction<I>(Detail::PropertyCommandGetter(std::move(command)), std::move(input));
}

// Two inputs.
template <Detail::NoResponseCommand<2> C, typename I = Detail::NoResponseInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2) {
    return Detail::NoResponseAction<I>(Detail::FixedCommandGetter(std::move(command)), std::move(input1),
                                       std::move(input2));
}

template <Detail::NoResponseCommandProperty<2> P, typename I = Detail::PropertyNoResponseInterface<P>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2) {
    return Detail::NoResponseAction<I>(Detail::PropertyCommandGetter(std::move(command)), std::move(input1),
                                       std::move(input2));
}

// Three inputs.
template <Detail::NoResponseCommand<3> C, typename I = Detail::NoResponseInterface<C>>
NodePtr ExecuteAsNode(std::shared_ptr<C> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3) {
    return Detail::NoResponseAction<I>(Detail::FixedCommandGetter(std::move(command)), std::move(input1),
                                       std::move(input2), std::move(input3));
}

template <Detail::NoResponseCommandProperty<3> P, typename I = Detail::PropertyNoResponseInterface<P>>
NodePtr ExecuteAsNode(std::shared_ptr<P> command, Arg<Detail::In<I, 0>> input1, Arg<Detail::In<I, 1>> input2,
                      Arg<Detail::In<I, 2>> input3) {
    return Detail::NoResponseAction<I>(Detail::PropertyCommandGetter(std::move(command)), std::move(input1),
                                       std::move(input2), std::move(input3));
}

} // namespace BehaviorTree::CommandExtensions
