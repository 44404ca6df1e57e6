#pragma once

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// The last known init-call response, for the configuration download, the chapter download and
// the shop: null when there is none. Execute blocks its caller until the answer is known;
// ExecuteAsync is the same answer as a task (for tree nodes on the main thread).
class IGetCachedInitCallResponseCommand : public Commands::ICommand<InitCallResponsePtr> {
public:
    virtual Engine::Task<InitCallResponsePtr> ExecuteAsync() = 0;
};

} // namespace Client::Runtime
