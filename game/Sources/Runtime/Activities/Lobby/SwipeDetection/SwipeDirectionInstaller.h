#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"

namespace Client::Runtime {

// Binds one SwipeDirectionState in its scene's container, and one SwipeDetectionState unless
// the application's shared states hold it.
class SwipeDirectionInstaller final : public Engine::MonoInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<SwipeDirectionState>().AsSingle();
        if (!container.HasBinding<SwipeDetectionState>()) container.Bind<SwipeDetectionState>().AsSingle();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeDirectionInstaller>(*this); }
};

} // namespace Client::Runtime
