#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Switches the first-place mark on or off: both m_firstPlaceIndicator and m_firstPlaceFrame
// take the flag. Either missing raises NullReferenceError.
class SetRacerLeaderboardFirstCommand final : public Commands::Engine::NoResponseComponentCommand<bool> {
public:
    Engine::Ref<Engine::GameObject> m_firstPlaceIndicator;
    Engine::Ref<Engine::GameObject> m_firstPlaceFrame;

    void Execute(bool first) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetRacerLeaderboardFirstCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_firstPlaceIndicator);
        map.Remap(m_firstPlaceFrame);
    }
};

} // namespace Client::Runtime
