#pragma once

#include <string>

#include "editor/Cell/EditorCellView.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

class EditorGameFieldView;
class EditorLevelView;
class SelectedEditorCellState;

// The stack field: each text change becomes the selected cell's stack, unchecked, and the
// level's TargetCoins becomes the number of coin chips '0' on the placed cells. A new
// selection shows the cell's stack without writing it.
class SetStackOnEditorCellCommand final : public Engine::Behaviour {
public:
    void SetStackOnCell(const std::string& text);

    Engine::Ref<Engine::TextInputField> m_stackField;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectedCellChanged(const Engine::Ref<EditorCellView>& cell);

    Engine::Connection m_fieldChanged;
    Engine::Connection m_selectionChanged;
};

} // namespace Client::LevelEditor
