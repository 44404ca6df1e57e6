#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Velostra::DebugMenu {

// Sets the engine's target frame rate to m_maxFps when it wakes.
class FpsSetter final : public Engine::Behaviour {
public:
    int m_maxFps = 60;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FpsSetter>(*this); }

protected:
    void Awake() override;
};

} // namespace Velostra::DebugMenu
