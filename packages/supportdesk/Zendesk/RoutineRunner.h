#pragma once

#include <memory>

#include "engine/Routines/Routine.h"
#include "engine/Scenes/Behaviour.h"

namespace SolVendar::Zendesk {

// A component that runs frame-stepped routines handed to it.
class RoutineRunner final : public Engine::Behaviour {
public:
    void Launch(Engine::Routine routine) { StartCoroutine(std::move(routine)); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RoutineRunner>(*this); }
};

} // namespace SolVendar::Zendesk
