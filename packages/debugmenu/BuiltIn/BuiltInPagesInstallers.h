#pragma once

#include "engine/Di/Installer.h"

namespace Velostra::DebugMenu {

// Binds the frame-rate counter (a component on a child of the object "FPS", which survives
// scene unloads) and the frame-rate page under its hooks.
class FpsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

// Binds the version page under its hooks.
class VersionDebugClassInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Velostra::DebugMenu
