#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"

namespace Client::Cheats {

class LevelDebugInfoView;

// Binds the hand-generator page and the level overlay's page, for the game field's context;
// the overlay page gets the scene's overlay view (m_handDebugInfoView, bound as the context's
// LevelDebugInfoView when set). Its wake-up does nothing.
class InvisibleHandDebugMenuInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<LevelDebugInfoView> m_handDebugInfoView;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Cheats
