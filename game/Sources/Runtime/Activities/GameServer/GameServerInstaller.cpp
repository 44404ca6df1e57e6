/*
 * Binds the registry of downloaded configurations and the command that fills it. The command is
 * built by a factory method that gathers its collaborators from the container, and both are single
 * instances, so the command writes to the same registry that other users of the container resolve.
 */
#include "game/Sources/Runtime/Activities/GameServer/GameServerInstaller.h"

#include <memory>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"

namespace Client::Runtime {

void GameServerInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<DownloadedConfigurations>().AsSingle();
    container.Bind<DownloadGameServerConfigurationsCommand, Commands::ICommand<>>()
        .FromMethod([](Engine::DiContainer& c) {
            // The downloader, settings store, rows, data path and start-up bound are not set here,
            // so the command falls back to its own defaults for them.
            DownloadGameServerConfigurationsDependencies dependencies;
            dependencies.initCall = c.TryResolve<IGetCachedInitCallResponseCommand>();
            if (!dependencies.initCall)
                dependencies.initCall = std::make_shared<GetCachedInitCallResponseCommand>();
            dependencies.downloaded = c.Resolve<DownloadedConfigurations>();
            dependencies.genericLevel = c.TryResolve<GenericLevelConfigurationProvider>();
            // The state is looked up once, when the command is created, and the lambda keeps the
            // result. The function is set even without a state, so the request reaches the warning
            // instead of being passed over silently.
            dependencies.enableDebugMenu = [debugMenu = c.TryResolve<EnableDebugMenuState>()] {
                if (debugMenu) debugMenu->EnableDebugMenu();
                else Engine::Log::Warning("DownloadGameServerConfigurationsCommand: the init call switches the debug "
                                          "menu on, but no EnableDebugMenuState is bound");
            };
            dependencies.levelsLoading = c.TryResolve<LevelsLoadingConfiguration>();
            dependencies.ready = c.Resolve<DownloadConfigurationReadyState>();
            dependencies.urls = c.TryResolve<GameServerConfigurationURLs>();
            return std::make_shared<DownloadGameServerConfigurationsCommand>(std::move(dependencies));
        })
        .AsSingle();
}

} // namespace Client::Runtime
