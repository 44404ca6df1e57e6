#pragma once

#include "engine/Di/Installer.h"

namespace Client::Cheats {

// Binds the level and configuration pages, for the game field's context; the switch is not
// read (the scene that holds it is only loaded with the switch on).
class LevelDebugMenuInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Cheats
