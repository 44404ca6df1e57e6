#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class EditorLevelView;
class LoadLevelToEditorCommand;

// The load button and its dialogs; board input is off while either panel is open:
// - load: no Id: the message panel shows "Please set Level Id!"; a store holds the Id: the
//   load panel asks "Do you want to load level with Level Id '<Id>'?Current Level settings
//   will be reset!"; otherwise the message panel shows "No level with Level Id '<Id>'";
// - confirm: the level loaded, the load panel hidden, board input on;
// - cancel, and OK of the message panel: that panel hidden, board input on.
// Missing references are logged when it wakes and the button does nothing.
class LoadLevelView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_loadButton;
    Engine::Ref<DialogPanel> m_loadPanel;
    Engine::Ref<DialogPanel> m_messagePanel;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<LoadLevelToEditorCommand> m_loadLevelToEditorCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoadClick();
    void OnConfirm();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
