#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/CovariantStateProperty.h"
#include "packages/behaviortree/Core/State/Property/Out.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/ErrorProperty.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

// What the command builders share: which command interface a concrete command
// implements, and the argument shapes they turn into node arguments.
namespace BehaviorTree::CommandExtensions::Detail {

// Finds the one specialisation of the interface template I that C derives from
// (or is), by the derived-to-base rule of template deduction. Builders take the
// command as std::shared_ptr<C> for any concrete C, so that a command object of its
// own class fixes the type parameters.
template <template <typename...> class I>
struct InterfaceOf {
    template <typename... Ts>
    static std::type_identity<I<Ts...>> Deduce(const I<Ts...>*);
};

template <typename C, template <typename...> class I>
concept Implements = requires(C* command) { InterfaceOf<I>::Deduce(command); };

template <typename C, template <typename...> class I>
    requires Implements<C, I>
using InterfaceT = typename decltype(InterfaceOf<I>::Deduce(std::declval<C*>()))::type;

// The type list of an interface specialisation, applied to another template:
// Rebind<ICommand<int, bool>, ExecuteCommand> is ExecuteCommand<int, bool>.
template <typename Interface, template <typename...> class Target>
struct RebindT;
template <template <typename...> class I, typename... Ts, template <typename...> class Target>
struct RebindT<I<Ts...>, Target> {
    using type = Target<Ts...>;
};
template <typename Interface, template <typename...> class Target>
using Rebind = typename RebindT<Interface, Target>::type;

template <typename Interface>
inline constexpr std::size_t InputCount = std::tuple_size_v<typename Interface::InputTypes>;

// The N-th input type and the result type of a command's interface.
// An index past the inputs names no type, so an overload for another input count drops out
// while its parameter types are worked out (before its constraints are checked).
template <typename Interface, std::size_t N, typename = void>
struct InT {};
template <typename Interface, std::size_t N>
struct InT<Interface, N, std::enable_if_t<(N < std::tuple_size_v<typename Interface::InputTypes>)>> {
    using type = std::tuple_element_t<N, typename Interface::InputTypes>;
};
template <typename Interface, std::size_t N>
using In = typename InT<Interface, N>::type;
template <typename Interface>
using Result = typename Interface::OutputType;

// Command shapes by input count, and for commands with a result type by whether
// it is void (ICommand<>) or not.
template <typename C, std::size_t N, bool HasOutput>
concept SyncCommand = Implements<C, Commands::ICommand> && (InputCount<InterfaceT<C, Commands::ICommand>> == N) &&
    (std::is_void_v<Result<InterfaceT<C, Commands::ICommand>>> != HasOutput);

template <typename C, std::size_t N>
concept NoResponseCommand =
    Implements<C, Commands::INoResponseCommand> && (InputCount<InterfaceT<C, Commands::INoResponseCommand>> == N);

template <typename C>
using SyncInterface = InterfaceT<C, Commands::ICommand>;
template <typename C>
using NoResponseInterface = InterfaceT<C, Commands::INoResponseCommand>;

template <typename V>
inline constexpr bool IsSharedPtr = false;
template <typename X>
inline constexpr bool IsSharedPtr<std::shared_ptr<X>> = true;

// A read-only property whose value is a shared pointer to a command implementing I.
template <typename P, template <typename...> class I>
concept CommandPropertyOf =
    ReadOnlyProperty<P> && IsSharedPtr<PropertyValue<P>> && Implements<typename PropertyValue<P>::element_type, I>;

template <typename P, template <typename...> class I>
using PropertyInterfaceT = InterfaceT<typename PropertyValue<P>::element_type, I>;

// The command property as the node takes it: a property of the interface pointer.
// A property of a concrete command class is viewed through a covariant adapter.
template <typename Interface, ReadOnlyProperty P>
ReadOnlyPropertyPtr<std::shared_ptr<Interface>> CommandProperty(std::shared_ptr<P> property) {
    using Value = PropertyValue<P>;
    return AsCovariant<std::shared_ptr<Interface>, Value>(ReadOnlyPropertyPtr<Value>(std::move(property)));
}

// A node input: the property itself, or a new StateProperty holding the plain value.
template <typename T>
ReadOnlyPropertyPtr<T> InputProperty(const Arg<T>& input) {
    if (input.IsProperty()) return input.GetProperty();
    return std::make_shared<StateProperty<T>>(input.Get());
}

// A produced property: created with T's default value and stored into the caller's
// variable before the node exists.
template <typename T>
StatePropertyPtr<T> Produce(const Out<T>& handedBack) {
    return handedBack.Produce();
}

using ProducedError = Out<std::exception_ptr>;

} // namespace BehaviorTree::CommandExtensions::Detail
