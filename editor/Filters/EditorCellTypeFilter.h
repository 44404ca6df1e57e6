#pragma once

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextDropdown.h"

namespace Client::LevelEditor {

class SelectedEditorCellState;

// Fills the lock-type dropdown with one option per lock type, in value order, named after the
// type; the dropdown takes input only while a cell is selected.
class EditorCellTypeFilter final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextDropdown> m_typeDropdown;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Client::LevelEditor
