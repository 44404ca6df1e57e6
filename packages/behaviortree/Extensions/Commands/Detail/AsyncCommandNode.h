#pragma once

#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Extensions/Commands/Detail/CommandSource.h"
#include "packages/behaviortree/Extensions/Commands/ErrorProperty.h"

namespace BehaviorTree {

using CancellationSourcePtr = std::shared_ptr<::Engine::CancellationTokenSource>;

namespace Detail {

// The token a node hands its command: the source's current one, or one that never
// cancels.
inline ::Engine::CancellationToken TokenOf(const CancellationSourcePtr& source) {
    return source ? source->Token() : ::Engine::CancellationToken::None();
}

// The body of the waiting asynchronous command nodes. The command runs once per
// activation; the node polls its task at every tick and writes the output and error
// properties on the tree's thread.
// - OnStart: reads the command and the inputs (in order), takes the token, starts the
//   command and keeps its task. Nothing is caught; an empty task is refused with
//   InvalidOperationError.
// - Execute: Running while the task runs; then, at every tick:
//     cancelled: CancelledIsFailure ? error = new TaskCanceledError, Failure : Success;
//     faulted:   error = the task's exception, Failure;
//     completed: output = result (forms with one), Success.
// - OnEnd: forgets the task without cancelling it; a fault nobody has seen is logged
//   when it happens.
template <bool CancelledIsFailure, typename Source, typename TOutput, typename... TInputs>
class AsyncCommandNode : public BehaviorAction {
public:
    AsyncCommandNode(typename Source::Held command, ReadOnlyPropertyPtr<TInputs>... input,
                     CancellationSourcePtr cancellationTokenSource = nullptr, ErrorPropertyPtr error = nullptr)
        requires std::is_void_v<TOutput>
        : m_command(std::move(command)), m_inputs(std::move(input)...),
          m_cancellationTokenSource(std::move(cancellationTokenSource)), m_error(std::move(error)) {}

    AsyncCommandNode(typename Source::Held command, ReadOnlyPropertyPtr<TInputs>... input, StatePropertyPtr<TOutput> output,
                     CancellationSourcePtr cancellationTokenSource = nullptr, ErrorPropertyPtr error = nullptr)
        requires(!std::is_void_v<TOutput>)
        : m_command(std::move(command)), m_inputs(std::move(input)...), m_output(std::move(output)),
          m_cancellationTokenSource(std::move(cancellationTokenSource)), m_error(std::move(error)) {}

    ~AsyncCommandNode() override { Forget(); }

    void OnStart() override {
        Forget(); // a start without an end drops the earlier run
        const auto& command = m_command.Get();
        std::tuple<TInputs...> values = ReadInputs<TInputs...>(m_inputs);
        ::Engine::CancellationToken token = TokenOf(m_cancellationTokenSource);
        ::Engine::Task<TOutput> task = std::apply(
            [&](auto&... value) { return command->Execute(std::move(value)..., std::move(token)); }, values);
        if (!task) throw ::Engine::InvalidOperationError("The asynchronous command returned no task.");
        m_process = std::move(task);
    }

    NodeStatus Execute() override {
        if (!m_process) throw ::Engine::InvalidOperationError("The command node was ticked without being started.");
        switch (m_process.Status()) {
        case ::Engine::TaskStatus::Running:
            return NodeStatus::Running;
        case ::Engine::TaskStatus::Canceled:
            if constexpr (CancelledIsFailure) {
                if (m_error) m_error->SetValue(std::make_exception_ptr(::Engine::TaskCanceledError()));
                return NodeStatus::Failure;
            } else {
                return NodeStatus::Success;
            }
        case ::Engine::TaskStatus::Faulted: {
            std::exception_ptr fault = m_process.Exception();
            if (m_error) m_error->SetValue(std::move(fault));
            return NodeStatus::Failure;
        }
        case ::Engine::TaskStatus::RanToCompletion:
            break;
        }
        if constexpr (!std::is_void_v<TOutput>) {
            ::Engine::Deref(m_output, "Output property").SetValue(m_process.Result());
        }
        return NodeStatus::Success;
    }

    void OnEnd() override { Forget(); }

private:
    void Forget() noexcept {
        if (m_process) m_process.Forget();
    }

    Source m_command;
    std::tuple<ReadOnlyPropertyPtr<TInputs>...> m_inputs;
    OutputPropertyPtr<TOutput> m_output;
    CancellationSourcePtr m_cancellationTokenSource;
    ErrorPropertyPtr m_error;
    ::Engine::Task<TOutput> m_process;
};

template <bool CancelledIsFailure>
struct AsyncNodeOf {
    template <typename Source, typename TOutput, typename... TInputs>
    using type = AsyncCommandNode<CancelledIsFailure, Source, TOutput, TInputs...>;
};

} // namespace Detail
} // namespace BehaviorTree
