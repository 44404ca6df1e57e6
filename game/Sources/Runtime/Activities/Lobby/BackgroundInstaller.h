#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"

namespace Client::Runtime {

// Binds the background scene's BackgroundView instance and one instance each of the three
// background lists. The background scene runs it on the application context, so the lobby's
// and the game field's scenes (whose contexts descend from it) see the one background of the
// run.
class BackgroundInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<BackgroundView> m_backgroundView;

    void InstallBindings(Engine::DiContainer& container) override {
        if (m_backgroundView) container.Bind<BackgroundView>().FromInstance(m_backgroundView).AsSingle();
        container.Bind<CurrentIslandsBackgroundState>().AsSingle();
        container.Bind<NextIslandBackgroundState>().AsSingle();
        container.Bind<LevelBackgroundState>().AsSingle();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BackgroundInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_backgroundView); }
};

} // namespace Client::Runtime
