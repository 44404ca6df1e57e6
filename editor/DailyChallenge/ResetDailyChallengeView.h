#pragma once

#include <vector>

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;
class ResetDailyChallengeCommand;

// The daily challenge's reset button: board input off, the panel asks "Do you want to reset
// Level '<id>' ?"; confirm closes it and resets the rows, cancel closes it.
class ResetDailyChallengeView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_resetButton;
    Engine::Ref<DialogPanel> m_resetPanel;
    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<ResetDailyChallengeCommand> m_resetCommand;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResetClick();
    void OnConfirm();

    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
