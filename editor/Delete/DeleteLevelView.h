#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class DeleteEditorLevelCommand;
class EditorLevelView;
class ResetEditorLevelCommand;

// The delete button and its dialogs:
// - delete: when the store the level's TargetCoins chooses (the one the delete command
//   removes from) holds EditorLevelView.Id, the confirmation panel asks "Do you want to
//   DELETE Level '<Id>' ?"; otherwise the failure panel shows "No level with Id '<Id>'!".
//   Either way board input is off;
// - confirm: the panel hidden, board input on, the level deleted, then the editor reset and
//   Delete raised; when the delete writes nothing the failure panel shows why (board input
//   off) and the editor keeps the level;
// - cancel, and OK of the failure panel: that panel hidden, board input on.
// Missing references are logged when it wakes and the button does nothing.
class DeleteLevelView final : public Engine::Behaviour {
public:
    // Raised after a confirmed delete; every setting filter puts its control back.
    Engine::Event<> Delete;

    Engine::Ref<Engine::Button> m_deleteButton;
    Engine::Ref<DialogPanel> m_confirmationPanel;
    Engine::Ref<DialogPanel> m_failurePanel;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<DeleteEditorLevelCommand> m_deleteEditorLevelCommand;
    Engine::Ref<ResetEditorLevelCommand> m_resetEditorLevelCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDeleteClick();
    void OnConfirm();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
