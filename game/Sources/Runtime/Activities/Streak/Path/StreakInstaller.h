/*
 * Registers the factory that makes path points, handing it the two templates and the container it
 * is installed into. Both bound types share one lazily described instance.
 */
#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsFactory.h"

namespace Client::Runtime {

// Binds one StreakPointsFactory over the popup scene's two point templates, as itself and as
// IStreakPointsFactory.
class StreakInstaller final : public Engine::MonoInstaller {
public:
    // Set these before InstallBindings runs: the binding captures copies of both references, so
    // later changes to the fields do not reach the factory.
    Engine::Ref<StreakPointView> m_streakPointView;
    Engine::Ref<StreakPointBigView> m_streakPointBigView;

    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<IStreakPointsFactory, StreakPointsFactory>()
            .FromMethod([small = m_streakPointView, big = m_streakPointBigView, scene = &container](Engine::DiContainer&) {
                return std::make_shared<StreakPointsFactory>(small, big, *scene);
            })
            .AsSingle();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakPointView);
        map.Remap(m_streakPointBigView);
    }
};

} // namespace Client::Runtime
