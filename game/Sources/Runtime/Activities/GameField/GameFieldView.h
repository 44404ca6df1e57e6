#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// The board view: the cell views by coordinates, in the order they were registered.
class GameFieldView final : public Engine::Behaviour {
public:
    using Cells = std::vector<std::pair<Client::Runtime::FieldCoordinates, Engine::Ref<CellView>>>;

    Engine::Ref<Engine::Transform> m_cellsParent;

    // Names each view's object "Cell:(X, Y)" and registers it; a view at coordinates already
    // held replaces the earlier one in its place. Earlier registrations are kept.
    void Initialize(std::span<const Engine::Ref<CellView>> cellViews);
    bool HasCell(const Client::Runtime::FieldCoordinates& coordinates) const;
    // The view at the coordinates; none (with the error "field doesn't contain cell view
    // coordinates X, Y" logged) when there is none.
    Engine::Ref<CellView> GetCell(const Client::Runtime::FieldCoordinates& coordinates) const;

    const Cells& FieldCells() const noexcept { return m_fieldCells; }
    const Engine::Ref<Engine::Transform>& CellsParent() const noexcept { return m_cellsParent; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameFieldView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    const Engine::Ref<CellView>* Find(const Client::Runtime::FieldCoordinates& coordinates) const;

    Cells m_fieldCells;
};

} // namespace Client::Runtime
