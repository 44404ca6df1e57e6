#pragma once

#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/behaviortree/Extensions/Commands/Detail/CommandSource.h"
#include "packages/behaviortree/Extensions/Commands/ErrorProperty.h"

namespace BehaviorTree::Detail {

// The body of ExecuteCommand and ExecuteCommandFromState: one complete run per tick.
template <typename Source, typename TOutput, typename... TInputs>
class SyncCommandNode : public BehaviorAction {
public:
    SyncCommandNode(typename Source::Held command, ReadOnlyPropertyPtr<TInputs>... input, ErrorPropertyPtr error = nullptr)
        requires std::is_void_v<TOutput>
        : m_command(std::move(command)), m_inputs(std::move(input)...), m_error(std::move(error)) {}

    SyncCommandNode(typename Source::Held command, ReadOnlyPropertyPtr<TInputs>... input,
                    StatePropertyPtr<TOutput> output, ErrorPropertyPtr error = nullptr)
        requires(!std::is_void_v<TOutput>)
        : m_command(std::move(command)), m_inputs(std::move(input)...), m_output(std::move(output)), m_error(std::move(error)) {}

    NodeStatus Execute() override {
        try {
            const auto& command = m_command.Get();
            std::tuple<TInputs...> values = ReadInputs<TInputs...>(m_inputs);
            if constexpr (std::is_void_v<TOutput>) {
                std::apply([&](auto&... value) { command->Execute(std::move(value)...); }, values);
            } else {
                TOutput result = std::apply([&](auto&... value) { return command->Execute(std::move(value)...); }, values);
                ::Engine::Deref(m_output, "Output property").SetValue(std::move(result));
            }
        } catch (...) {
            if (m_error) m_error->SetValue(std::current_exception());
            return NodeStatus::Failure;
        }
        return NodeStatus::Success;
    }

private:
    Source m_command;
    std::tuple<ReadOnlyPropertyPtr<TInputs>...> m_inputs;
    OutputPropertyPtr<TOutput> m_output;
    ErrorPropertyPtr m_error;
};

} // namespace BehaviorTree::Detail
