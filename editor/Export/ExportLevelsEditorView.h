#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"

namespace Client::LevelEditor {

class ExportLevelsFromLevelEditorCommand;

// The export panel: the open button shows the panel, the close button hides it, and the export
// button runs the export and then hides the panel. None of them touches board input. Missing
// references are logged when it wakes and the buttons do nothing.
class ExportLevelsEditorView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_openButton;
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::Button> m_exportButton;
    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<ExportLevelsFromLevelEditorCommand> m_exportLevelsFromLevelEditorCommand;

    bool IsOpen() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open();
    void Close();
    void Export();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
