#pragma once

#include "engine/Di/Installer.h"

namespace Client::Cheats {

// Binds the haptic test page.
class HapticDebugClassInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Cheats
