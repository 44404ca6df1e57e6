/*
 * Fills the editor's board with clones of the cell template, one per hexagon position, and hands
 * each to the game field view as an empty cell.
 */
#include "editor/Cell/CreateEditorGameFieldCommand.h"

#include <cstdlib>

#include "editor/Cell/EditorGameFieldView.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/InitializeGameFieldCommand.h"

namespace Client::LevelEditor {

std::vector<std::array<int, 2>> CreateEditorGameFieldCommand::Positions() {
    std::vector<std::array<int, 2>> positions;
    for (int x = -Width; x <= Width; ++x) {
        const int half = std::abs(x) / 2;
        // Testing x % 2 against 0 also catches negative odd columns, where the remainder is -1.
        // Column 0 runs from -5 to 5 (11 rows); column 5 has half 2 and runs from -3 to 2 (6
        // rows).
        const int last = Height - half - (x % 2 != 0 ? 1 : 0);
        for (int y = half - Height; y <= last; ++y) positions.push_back({x, y});
    }
    return positions;
}

void CreateEditorGameFieldCommand::Execute() {
    for (const std::array<int, 2>& position : Positions()) {
        EditorCellView& cell = Engine::GameObject::Instantiate(*m_cellTemplate, m_container.Get());
        cell.SetPosition(position);
        Engine::Transform& transform = cell.GetGameObject().GetTransform();
        transform.SetLocalScale({1, 1, 1});
        // Set as a local position, so the board follows its container.
        transform.SetLocalPosition(Runtime::InitializeGameFieldCommand::CalculateHexagonPosition(position, 0.0f));
        cell.GetGameObject().SetActive(true);
        m_gameFieldView->AddEmptyCellOnGameField(Engine::Ref<EditorCellView>(&cell));
    }
}

} // namespace Client::LevelEditor
