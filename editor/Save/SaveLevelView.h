#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class EditorGameFieldView;
class EditorLevelView;
class SaveLevelFromEditorCommand;

// The save button and its dialogs:
// - save: the required fields checked (SaveLevelChecks); any failed: the required-fields panel
//   shows "Please fill required fields:\n" and their lines, board input off. All passed: when
//   the store the level's TargetCoins chooses holds the Id, the overwrite panel asks "Level
//   with Id '<Id>' already exist.Do you want overwrite level?" (board input off); otherwise the
//   level is saved at once;
// - save: the overwrite panel hidden, the level saved; once its file is written the success
//   panel shows "Level '<Id>' save successfully!", a save made without the question leaving
//   board input as it was; when nothing was written it shows "Level '<Id>' was not saved:
//   <reason>" with board input off;
// - cancel of the overwrite panel, OK of the required-fields and the success panel: that
//   panel hidden, board input on.
// Missing references are logged when it wakes and the button does nothing.
class SaveLevelView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_saveButton;
    Engine::Ref<DialogPanel> m_requiredFieldsPanel;
    Engine::Ref<DialogPanel> m_overwritePanel;
    Engine::Ref<DialogPanel> m_successPanel;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;
    Engine::Ref<SaveLevelFromEditorCommand> m_saveLevelFromEditorCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSaveClick();
    void Save();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
