/*
 * Registers the connectivity check behind its interface, together with the state that announces a
 * lost connection.
 */
#include "game/Sources/Runtime/System/Connection/InternetReachabilityInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"

namespace Client::Runtime {

void InternetReachabilityInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ICheckInternetConnectionCommand>().To<CheckInternetConnectionCommand>().AsSingle();
    // Must stay single: a runner hears only writes made to the very instance it subscribed to.
    container.Bind<ConnectionLostState>().AsSingle();
}

} // namespace Client::Runtime
