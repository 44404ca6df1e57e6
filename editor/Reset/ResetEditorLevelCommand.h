#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class EditorGameFieldView;
class EditorLevelView;
class SelectedEditorCellState;

// Clears the editor: no cell selected, every placed cell removed from the board, and the
// settings back to a new level's: Id and Colors empty, DefaultHand and BankStackInjection the
// first names of the built-in "InvisibleHandConfiguration" and "BankStackInjectionConfiguration"
// (read afresh; empty when a resource has none), the targets 0, the optional settings unset.
// PredefinedHand is left as it is. Missing references are logged and their step skipped.
class ResetEditorLevelCommand final : public Commands::Engine::ComponentCommand<> {
public:
    void Execute() override;

    Engine::Ref<EditorGameFieldView> m_gameFieldView;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;
};

} // namespace Client::LevelEditor
