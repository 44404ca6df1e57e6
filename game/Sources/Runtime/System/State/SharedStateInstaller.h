#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The application-wide states, installed into the application context so that every
// scene's context resolves the same instances for the whole run. Each binding is one
// instance, made on first resolution (the game mode at installation, with Journey), keyed by
// its class; the current activity also by ICurrentActivityState and its read-only view.
// Nothing is saved: a new run starts every state from its initial value.
class SharedStateInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
