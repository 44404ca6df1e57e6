#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;
class DeleteDailyChallengeCommand;
class EditorDailyChallengeConfigurationService;
class ResetDailyChallengeCommand;

// The daily challenge's delete button and its panels, board input off while one is open:
// - a held challenge of the Id: the confirmation panel asks "Do you want to DELETE Daily
//   Challenge '<id>' ?"; its confirm closes it, runs the delete (to its wait) and, once the
//   file is gone, resets the rows; a delete that failed keeps the rows and the failure panel
//   shows "Daily Challenge '<id>' was not deleted: <reason>";
// - else the failure panel shows "No Challenge with Id '<id>'!".
// Cancel and OK close their panel.
class DeleteDailyChallengeView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_deleteButton;
    Engine::Ref<DialogPanel> m_confirmationPanel;
    Engine::Ref<DialogPanel> m_failurePanel;
    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
    Engine::Ref<DeleteDailyChallengeCommand> m_deleteCommand;
    Engine::Ref<ResetDailyChallengeCommand> m_resetCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDeleteClick();
    void OnConfirm();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
