#pragma once

#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

// Whether the internet is really reachable now: true or false, never an error for a missing
// network, a time-out or an HTTP error. The token is not used.
class ICheckInternetConnectionCommand : public Commands::IAsyncCommand<bool> {};

} // namespace Client::Runtime
