#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace Client::Runtime {

// Binds the debug pages' registry once for the run, whatever the debug switch: pages register
// from the scenes of every activity, and the debug-menu scene attaches its window to it.
class DebugMenuRegistryInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<Velostra::DebugMenu::MainDebugMenu, Velostra::DebugMenu::IDebugObjectsContainer>()
            .To<Velostra::DebugMenu::MainDebugMenu>()
            .AsSingle();
    }
};

} // namespace Client::Runtime
