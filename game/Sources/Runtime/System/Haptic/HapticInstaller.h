#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime::Haptic {

// Binds PlayOneShotHaptic as one shared instance, and the haptics configuration provider
// (HapticsConfigurationProvider, single) unless a context already binds one.
class HapticInstaller final : public ::Engine::IInstaller {
public:
    void InstallBindings(::Engine::DiContainer& container) override;
};

} // namespace Client::Runtime::Haptic
