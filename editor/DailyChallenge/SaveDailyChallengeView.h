#pragma once

#include <string>
#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;
class EditorDailyChallengeConfigurationService;
class SaveDailyChallengeFromEditorCommand;

// The daily challenge's save button and its panels:
// - no row or no usable Id (none, empty, or a new one that may not name a file): board input
//   off, the required panel shows "Please fill required fields:\n" with "\nNo Levels in Daily
//   Challenge!" and "\nDaily Challenge Id!" as they apply;
// - a held challenge of the Id: board input off, the overwrite panel asks "Daily Challenge
//   with Id '<id>' already exist.Do you want overwrite level?"; its confirm saves;
// - else it saves at once.
// A save runs the command (to its wait) and hides the overwrite panel; once the file is
// written the success panel shows "Daily Challenge '<id>' save successfully!", otherwise it
// shows "Daily Challenge '<id>' was not saved: <reason>" with board input off. The rows stay.
// Cancel and the OKs close their panel.
class SaveDailyChallengeView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_saveButton;
    Engine::Ref<DialogPanel> m_requiredPanel;
    Engine::Ref<DialogPanel> m_overwritePanel;
    Engine::Ref<DialogPanel> m_successPanel;
    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
    Engine::Ref<SaveDailyChallengeFromEditorCommand> m_saveCommand;

    // The required panel's lines for the rows and the Id as they stand ("" when none is missing).
    std::string MissingFields() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSaveClick();
    void Save();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
