/*
 * One instance matters because the running read is held per command: two instances would not share
 * it and could each open the same cache file.
 */
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseCommand.h"

namespace Client::Runtime {

void GetCachedInitCallResponseInstaller::InstallBindings(Engine::DiContainer& container) {
    container
        .Bind<GetCachedInitCallResponseCommand, IGetCachedInitCallResponseCommand, Commands::ICommand<InitCallResponsePtr>>()
        .To<GetCachedInitCallResponseCommand>()
        .AsSingle();
}

} // namespace Client::Runtime
