#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

// Raised after a level was deleted; every setting filter puts its control back.
class DeleteLevelView final : public Engine::Behaviour {
public:
    Engine::Event<> Delete;
};

} // namespace Client::LevelEditor
