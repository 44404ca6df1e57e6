#include "game/Sources/Runtime/Activities/Lobby/LobbyInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyStates.h"

namespace Client::Runtime {

void LobbyInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ShowLobbyNavigationEffectsState>().AsSingle();
    container.Bind<LobbyNavigationBlockState>().AsSingle();
}

} // namespace Client::Runtime
