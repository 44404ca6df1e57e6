#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/UI/LoadingOverlay.h"

namespace Client::Runtime {

// Binds the scene's loading overlay and GUI camera (both without id). The GUI camera scene
// runs it on the application context, so every scene injects them.
class UICameraInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<LoadingOverlay> m_loadingOverlay;
    Engine::Ref<Engine::Camera> m_guiCamera;

    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<LoadingOverlay>().FromInstance(m_loadingOverlay).AsSingle();
        container.Bind<Engine::Camera>().FromInstance(m_guiCamera).AsSingle();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UICameraInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_loadingOverlay);
        map.Remap(m_guiCamera);
    }
};

} // namespace Client::Runtime
