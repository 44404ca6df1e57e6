#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Detail {

// Where a command node gets its command: fixed when the node is built ...
template <typename C>
class FixedCommand {
public:
    using Command = C;
    using Held = std::shared_ptr<C>;

    explicit FixedCommand(Held command) : m_command(std::move(command)) {}
    // NullReferenceError for a node built without a command.
    const Held& Get() const {
        if (!m_command) throw ::Engine::NullReferenceError("The node has no command.");
        return m_command;
    }

private:
    Held m_command;
};

// ... or read from a property each time it runs.
template <typename C>
class CommandFromState {
public:
    using Command = C;
    using Held = ReadOnlyPropertyPtr<std::shared_ptr<C>>;

    explicit CommandFromState(Held command) : m_command(std::move(command)) {}
    // NullReferenceError for a missing property, or one that yields no command.
    std::shared_ptr<C> Get() const {
        std::shared_ptr<C> command = ::Engine::Deref(m_command, "Command property").Value();
        if (!command) throw ::Engine::NullReferenceError("The command property holds no command.");
        return command;
    }

private:
    Held m_command;
};

// Reads every input property once, in declaration order (a braced list is evaluated
// left to right).
template <typename... T>
std::tuple<T...> ReadInputs(const std::tuple<ReadOnlyPropertyPtr<T>...>& inputs) {
    return std::apply([](const auto&... input) { return std::tuple<T...>{::Engine::Deref(input, "Input property").Value()...}; }, inputs);
}

// The output property of a node with a result; nothing for a command without one.
template <typename T>
struct OutputSlot {
    using type = std::shared_ptr<IStateProperty<T>>;
};
template <>
struct OutputSlot<void> {
    using type = std::nullptr_t;
};
template <typename T>
using OutputPropertyPtr = typename OutputSlot<T>::type;

// Rebinds a node template to a command's output and input types.
template <template <typename, typename, typename...> class Node, typename Source,
          typename Inputs = typename Source::Command::InputTypes>
struct BindCommand;

template <template <typename, typename, typename...> class Node, typename Source, typename... In>
struct BindCommand<Node, Source, std::tuple<In...>> {
    using type = Node<Source, typename Source::Command::OutputType, In...>;
};

} // namespace BehaviorTree::Detail
