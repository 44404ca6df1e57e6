#pragma once

#include <memory>
#include <tuple>

#include "packages/commands/Commands/Signature.h"

namespace Commands {

namespace Detail {
template <typename TOutput, typename... TInputs>
class CommandSignature {
public:
    using OutputType = TOutput;
    using InputTypes = std::tuple<TInputs...>;

    virtual ~CommandSignature() = default;
    virtual TOutput Execute(TInputs... input) = 0;
};
} // namespace Detail

// A synchronous operation: inputs first, the result type last.
//   ICommand<>                                   void Execute()
//   ICommand<TOutput>                            TOutput Execute()
//   ICommand<TInput, TOutput>                    TOutput Execute(input)
//   ICommand<TInput1, TInput2, TOutput>          TOutput Execute(input1, input2)
//   ICommand<TInput1, TInput2, TInput3, TOutput> TOutput Execute(input1, input2, input3)
// Contract: the whole work happens inside Execute; failure is an exception; the same
// object may be executed any number of times, by several nodes.
template <typename... Ts>
class ICommand : public Detail::OutputLastT<Detail::CommandSignature, Ts...> {
    static_assert(sizeof...(Ts) <= 4, "ICommand takes at most three inputs and a result");
};

template <>
class ICommand<> {
public:
    using OutputType = void;
    using InputTypes = std::tuple<>;

    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

template <typename... Ts>
using CommandPtr = std::shared_ptr<ICommand<Ts...>>;

} // namespace Commands
