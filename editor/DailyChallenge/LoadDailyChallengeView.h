#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;
class EditorDailyChallengeConfigurationService;
class LoadDailyChallengeToEditorCommand;

// The daily challenge's load button and its panels, board input off while one is open:
// - no Id: the required panel shows "Please set Daily Challenge Id!";
// - a held challenge of the Id: the load panel asks "Do you want to load Daily Challenge with
//   Id '<id>'?Current Daily Challenge settings will be reset!"; its confirm runs the load
//   (not waited for) and closes the panel;
// - else the required panel shows "No DailyChallenge with Id '<id>'".
// Cancel and OK close their panel.
class LoadDailyChallengeView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_loadButton;
    Engine::Ref<DialogPanel> m_loadPanel;
    Engine::Ref<DialogPanel> m_requiredPanel;
    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
    Engine::Ref<LoadDailyChallengeToEditorCommand> m_loadCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoadClick();
    void OnConfirm();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
