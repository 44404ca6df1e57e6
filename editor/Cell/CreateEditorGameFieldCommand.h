#pragma once

#include <array>
#include <vector>

#include "editor/Cell/EditorCellView.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class EditorGameFieldView;

// Builds the board when the scene starts: one cell from the template per position of
// Positions(), under the container at its hexagon position (no vertical offset), each added
// to the board's GameField. No cell is placed.
class CreateEditorGameFieldCommand final : public Commands::Engine::ComponentCommand<> {
public:
    static constexpr int Width = 5;
    static constexpr int Height = 5;

    // Columns -Width..Width; in each, rows floor(|X|/2) - Height up to Height - floor(|X|/2),
    // one less on odd columns: a hexagon of radius 5, 91 cells.
    static std::vector<std::array<int, 2>> Positions();

    void Execute() override;

    Engine::Ref<Engine::Transform> m_container;
    Engine::Ref<EditorCellView> m_cellTemplate;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;

protected:
    void Start() override { Execute(); }
};

} // namespace Client::LevelEditor
