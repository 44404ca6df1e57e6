#pragma once

#include <tuple>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/commands/Commands/ICancelableNoResponseAsyncCommand.h"

namespace BehaviorTree {

// Starts a cancelable command without a result and succeeds in the same tick; it
// never waits. Constructor: (command, inputs..., cancellation source = none); the
// command is a value given when built or a property.
// - Execute: reads the command, then the inputs in order, takes the token, starts the
//   command and drops its task (a fault is logged, nothing else); Success. Every tick
//   starts the command anew.
// - Nothing is caught: a failed read or a throwing Execute leaves the tick.
template <typename... TInputs>
class ExecuteCancelableNoResponseAsyncCommand final : public BehaviorAction {
    static_assert(sizeof...(TInputs) >= 1 && sizeof...(TInputs) <= 3, "one to three inputs");

public:
    using CommandPtr = Commands::CancelableNoResponseAsyncCommandPtr<TInputs...>;

    // Inputs all as values (each wrapped in a new StateProperty) or all as properties.
    ExecuteCancelableNoResponseAsyncCommand(Arg<CommandPtr> command, ReadOnlyPropertyPtr<TInputs>... input,
                                            CancellationSourcePtr cancellationTokenSource = nullptr)
        : m_command(std::move(command)), m_inputs(std::move(input)...),
          m_cancellationTokenSource(std::move(cancellationTokenSource)) {}
    ExecuteCancelableNoResponseAsyncCommand(Arg<CommandPtr> command, TInputs... input,
                                            CancellationSourcePtr cancellationTokenSource = nullptr)
        : ExecuteCancelableNoResponseAsyncCommand(std::move(command), ReadOnlyPropertyPtr<TInputs>(std::make_shared<StateProperty<TInputs>>(std::move(input)))...,
                                                  std::move(cancellationTokenSource)) {}

    NodeStatus Execute() override {
        CommandPtr command = m_command.Get();
        std::tuple<TInputs...> values = Detail::ReadInputs<TInputs...>(m_inputs);
        ::Engine::CancellationToken token = Detail::TokenOf(m_cancellationTokenSource);
        auto& target = ::Engine::Deref(command, "Command");
        ::Engine::Task<> task =
            std::apply([&](auto&... value) { return target.Execute(std::move(value)..., std::move(token)); }, values);
        if (task) task.Forget();
        return NodeStatus::Success;
    }

private:
    Arg<CommandPtr> m_command;
    std::tuple<ReadOnlyPropertyPtr<TInputs>...> m_inputs;
    CancellationSourcePtr m_cancellationTokenSource;
};

} // namespace BehaviorTree
