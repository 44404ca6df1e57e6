#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

// Raised after a confirmed reset of the level; every setting filter puts its control back.
class ResetLevelView final : public Engine::Behaviour {
public:
    Engine::Event<> Reset;
};

} // namespace Client::LevelEditor
