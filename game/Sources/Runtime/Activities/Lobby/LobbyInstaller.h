#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The "Lobby" scene's installer: one ShowLobbyNavigationEffectsState and one
// LobbyNavigationBlockState per lobby load. The chapter browsing completes it.
class LobbyInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
