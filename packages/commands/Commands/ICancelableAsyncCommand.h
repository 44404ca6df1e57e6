#pragma once

#include <memory>

#include "packages/commands/Commands/IAsyncCommand.h"
#include "packages/commands/Commands/ICancelable.h"
#include "packages/commands/Commands/ICanceled.h"

namespace Commands {

// An asynchronous command that can also be cancelled through the object itself.
// No members of its own.
template <typename... Ts>
class ICancelableAsyncCommand : public ICancelable, public IAsyncCommand<Ts...>, public ICanceled {};

template <typename... Ts>
using CancelableAsyncCommandPtr = std::shared_ptr<ICancelableAsyncCommand<Ts...>>;

} // namespace Commands
