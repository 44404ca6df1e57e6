#pragma once

#include "editor/Cell/EditorCellView.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::LevelEditor {

class SelectedEditorCellState;

// Hides the selected cell's mark, makes `cell` the selection (SelectedEditorCellState raises
// Changed) and shows its mark.
class SelectEditorCellCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::Ref<EditorCellView>> {
public:
    void Execute(Engine::Ref<EditorCellView> cell) override;

    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;
};

} // namespace Client::LevelEditor
