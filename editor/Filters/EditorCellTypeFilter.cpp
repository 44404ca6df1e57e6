/*
 * Fills a dropdown from the lock type enum once on waking, then sets on every update whether it
 * takes input, so a change of selection needs no event to reach it.
 */
#include "editor/Filters/EditorCellTypeFilter.h"

#include <string>
#include <vector>

#include "editor/Cell/SelectedEditorCellState.h"
#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"

namespace Client::LevelEditor {

void EditorCellTypeFilter::Awake() {
    if (!m_typeDropdown) return;
    std::vector<std::string> names;
    for (const Runtime::CellLockType type : Engine::Enum::Members<Runtime::CellLockType>())
        names.push_back(Engine::Enum::ToString(type));
    // Old options go first, so that an option's index is its type's place in the member list.
    m_typeDropdown->ClearOptions();
    m_typeDropdown->AddOptions(names);
}

void EditorCellTypeFilter::Update() {
    if (m_typeDropdown && m_selectedEditorCellState)
        m_typeDropdown->SetInteractable(static_cast<bool>(m_selectedEditorCellState->Value()));
}

} // namespace Client::LevelEditor
