#pragma once

#include <memory>
#include <tuple>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"

namespace Commands {

// An asynchronous operation with one to three inputs and no result:
// Task<> Execute(questData, cancellationToken) / Execute(input1, ..., input3, cancellationToken).
// The contract is IAsyncCommand's.
template <typename... TInputs>
class INoResponseAsyncCommand {
    static_assert(sizeof...(TInputs) >= 1 && sizeof...(TInputs) <= 3, "INoResponseAsyncCommand takes one to three inputs");

public:
    using OutputType = void;
    using InputTypes = std::tuple<TInputs...>;

    virtual ~INoResponseAsyncCommand() = default;
    virtual ::Engine::Task<> Execute(TInputs... input, ::Engine::CancellationToken cancellationToken) = 0;
};

template <typename... TInputs>
using NoResponseAsyncCommandPtr = std::shared_ptr<INoResponseAsyncCommand<TInputs...>>;

} // namespace Commands
