#pragma once

#include <memory>
#include <tuple>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/commands/Commands/Signature.h"

namespace Commands {

namespace Detail {
template <typename TOutput, typename... TInputs>
class AsyncCommandSignature {
public:
    using OutputType = TOutput;
    using InputTypes = std::tuple<TInputs...>;

    virtual ~AsyncCommandSignature() = default;
    virtual ::Engine::Task<TOutput> Execute(TInputs... input, ::Engine::CancellationToken cancellationToken) = 0;
};
} // namespace Detail

// An asynchronous operation: inputs first, the result type last, the token last of
// the parameters.
//   IAsyncCommand<>                                   Task<> Execute(cancellationToken)
//   IAsyncCommand<TOutput>                            Task<TOutput> Execute(cancellationToken)
//   IAsyncCommand<TInput, TOutput>                    Task<TOutput> Execute(data, cancellationToken)
//   IAsyncCommand<TInput1, TInput2, TOutput>          ... Execute(input1, input2, cancellationToken)
//   IAsyncCommand<TInput1, TInput2, TInput3, TOutput> ... Execute(input1, input2, input3, cancellationToken)
// Contract: Execute returns its task at once and never an empty one; the outcome
// (result, fault, cancellation) travels in the task; the command watches the token.
template <typename... Ts>
class IAsyncCommand : public Detail::OutputLastT<Detail::AsyncCommandSignature, Ts...> {
    static_assert(sizeof...(Ts) <= 4, "IAsyncCommand takes at most three inputs and a result");
};

template <>
class IAsyncCommand<> {
public:
    using OutputType = void;
    using InputTypes = std::tuple<>;

    virtual ~IAsyncCommand() = default;
    virtual ::Engine::Task<> Execute(::Engine::CancellationToken cancellationToken) = 0;
};

template <typename... Ts>
using AsyncCommandPtr = std::shared_ptr<IAsyncCommand<Ts...>>;

} // namespace Commands
