#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/FieldCoordinates.h"

namespace Client::Runtime {

// The engine component of one board cell, on the cell object beside (or above) its prism
// collider on the "Cell" layer. For now it carries the cell's coordinates; the lock, the
// stack view and the cell's effects and commands come with the level session.
class CellView : public Engine::Behaviour {
public:
    const Client::Runtime::FieldCoordinates& FieldCoordinates() const noexcept { return m_fieldCoordinates; }
    void SetFieldCoordinates(Client::Runtime::FieldCoordinates coordinates) noexcept { m_fieldCoordinates = coordinates; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CellView>(*this); }

private:
    Client::Runtime::FieldCoordinates m_fieldCoordinates;
};

} // namespace Client::Runtime
