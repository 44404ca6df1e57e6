#pragma once

#include <memory>

#include "packages/commands/Commands/ICancelable.h"
#include "packages/commands/Commands/ICanceled.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"

namespace Commands {

// An asynchronous command without a result that can also be cancelled through the
// object itself. No members of its own.
template <typename... TInputs>
class ICancelableNoResponseAsyncCommand : public ICancelable, public INoResponseAsyncCommand<TInputs...>, public ICanceled {};

template <typename... TInputs>
using CancelableNoResponseAsyncCommandPtr = std::shared_ptr<ICancelableNoResponseAsyncCommand<TInputs...>>;

} // namespace Commands
