#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/UiEvent.h"

namespace SolVendar::LiveOpsSdk {

// A popup part that asks for its creative to be closed: Closed is raised with the part's
// object when the player presses it. A copy of the part starts without handlers.
class ICreativeClose {
public:
    virtual ~ICreativeClose() = default;
    virtual Engine::UiEvent<Engine::GameObject&>& Closed() = 0;
};

} // namespace SolVendar::LiveOpsSdk
