/*
 * Registers the wheel's two states and its configuration command, each as a single instance; the
 * command comes from a factory that fetches its provider.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelFeatureInstaller.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"

namespace Client::Runtime {

void WinnersWheelFeatureInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ShowLobbyWinnersWheelUpdateState>().AsSingle();
    container.Bind<WinnersWheelActiveState>().AsSingle();
    container.Bind<GetWinnersWheelCurrentConfigurationCommand, IWinnersWheelConfigurations>()
        .FromMethod([](Engine::DiContainer& c) {
            // Looked up inside the factory, from the container passed to it, so InstallBindings
            // itself needs no provider yet.
            return std::make_shared<GetWinnersWheelCurrentConfigurationCommand>(c.TryResolve<WinnersWheelConfigurationProvider>());
        })
        .AsSingle();
}

} // namespace Client::Runtime
