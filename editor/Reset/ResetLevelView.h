#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class EditorLevelView;
class ResetEditorLevelCommand;

// The reset button and its dialog:
// - reset: the panel asks "Do you want to reset Level '<Id>' ?", board input off;
// - confirm: the panel hidden, board input on, the editor reset, then Reset raised;
// - cancel: the panel hidden, board input on.
// Missing references are logged when it wakes and the button does nothing.
class ResetLevelView final : public Engine::Behaviour {
public:
    // Raised after a confirmed reset of the level; every setting filter puts its control back.
    Engine::Event<> Reset;

    Engine::Ref<Engine::Button> m_resetButton;
    Engine::Ref<DialogPanel> m_resetPanel;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<ResetEditorLevelCommand> m_resetEditorLevelCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResetClick();
    void OnConfirm();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
