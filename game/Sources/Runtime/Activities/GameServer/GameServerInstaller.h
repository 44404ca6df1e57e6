#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// Binds, each as one instance, the run's DownloadedConfigurations and the start-up download
// of the remote feature configurations (DownloadGameServerConfigurationsCommand, also as
// Commands::ICommand<>). Install it in the context of the configuration providers (the
// application's), so that they read the same registry.
// The command takes its collaborators from the context when it is first resolved:
// - DownloadConfigurationReadyState (required; the shared states bind it);
// - IGetCachedInitCallResponseCommand, else a GetCachedInitCallResponseCommand of its own,
//   which reads the same cached answer;
// - EnableDebugMenuState: "debug" {"enabled": true} switches it on; without one bound the
//   request is logged as a warning;
// - GenericLevelConfigurationProvider, GameServerConfigurationURLs and
//   LevelsLoadingConfiguration when bound (else its own provider, the built-in URLs, and
//   downloads kept whatever the level-loading settings).
class GameServerInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
