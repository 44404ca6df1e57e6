#pragma once

#include <memory>
#include <tuple>

namespace Commands {

// A synchronous operation with one to six inputs and no result:
// void Execute(data) / Execute(input1, ..., input6).
template <typename... TInputs>
class INoResponseCommand {
    static_assert(sizeof...(TInputs) >= 1 && sizeof...(TInputs) <= 6, "INoResponseCommand takes one to six inputs");

public:
    using InputTypes = std::tuple<TInputs...>;

    virtual ~INoResponseCommand() = default;
    virtual void Execute(TInputs... input) = 0;
};

template <typename... TInputs>
using NoResponseCommandPtr = std::shared_ptr<INoResponseCommand<TInputs...>>;

} // namespace Commands
