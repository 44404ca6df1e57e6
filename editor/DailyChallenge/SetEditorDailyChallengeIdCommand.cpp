/*
 * Copies what is typed in a text field into the daily challenge view's Id: waking subscribes to
 * the field's change event, each change passes the new text on, and destruction ends the
 * subscription.
 */
#include "editor/DailyChallenge/SetEditorDailyChallengeIdCommand.h"

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void SetEditorDailyChallengeIdCommand::Awake() {
    if (!m_idField || !m_dailyChallengeEditorView) {
        Engine::Log::Error("{}: the daily challenge's id field or view is not set in the scene; the id is not taken",
                           GetGameObject().Name());
        return;
    }
    // The handler holds a Ref instead of a raw this and tests it on each call, so a change that
    // arrives once the Ref tests false is dropped.
    const Engine::Ref<SetEditorDailyChallengeIdCommand> self(this);
    m_changes = m_idField->onValueChanged.Connect([self](const std::string& text) {
        if (self) self->SetLevelId(text);
    });
}

void SetEditorDailyChallengeIdCommand::OnDestroy() { m_changes.Disconnect(); }

void SetEditorDailyChallengeIdCommand::SetLevelId(const std::string& text) {
    if (m_dailyChallengeEditorView) m_dailyChallengeEditorView->Id = text;
}

} // namespace Client::LevelEditor
