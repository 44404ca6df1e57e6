#pragma once

#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"
#include "engine/Core/Event.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;

// Adds a level row: a copy of the row template as the last child of the view's LevelsList,
// initialised and shown. The add button runs it. Null when the template or the list is missing.
class DailyChallengeEditorAddLevelCommand final
    : public Commands::Engine::ComponentCommand<Engine::Ref<DailyChallengeEditorLevelObjectView>> {
public:
    Engine::Ref<DailyChallengeEditorLevelObjectView> Execute() override;

    Engine::Ref<DailyChallengeEditorLevelObjectView> m_rowTemplate;
    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<Engine::Button> m_addButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddLevel();

    Engine::Connection m_click;
};

} // namespace Client::LevelEditor
