#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

// Switches the engine's multi-touch input off when created, for the rest of the run.
class DisableMultitouch final : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DisableMultitouch>(*this); }

protected:
    void Awake() override;
};

} // namespace Client::Runtime
