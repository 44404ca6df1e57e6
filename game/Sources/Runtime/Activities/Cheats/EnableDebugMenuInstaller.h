/*
 * Makes a debug switch component that already sits in a scene available through the container. The
 * reference has to be assigned before the bindings are installed.
 */
#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"

namespace Client::Runtime {

// Binds the scene's debug switch component as the one EnableDebugMenuState of its context.
class EnableDebugMenuInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<EnableDebugMenuState> m_enableDebugMenuState;

    void InstallBindings(Engine::DiContainer& container) override {
        // Binds the existing component, so those who resolve the state get the scene's own switch
        // and not a newly created one.
        container.Bind<EnableDebugMenuState>().FromInstance(m_enableDebugMenuState).AsSingle();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<EnableDebugMenuInstaller>(*this); }
    // Without this a cloned installer would bind the switch of the original hierarchy.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_enableDebugMenuState); }
};

} // namespace Client::Runtime
