/*
 * Replaces the editor's rows with the levels of a stored challenge. The Id is read and the old
 * rows are destroyed within the call; after a short wait the challenge is looked up and the
 * add-level command makes one row per level.
 */
#include "editor/DailyChallenge/LoadDailyChallengeToEditorCommand.h"

#include <chrono>
#include <string>

#include "editor/DailyChallenge/DailyChallengeEditorAddLevelCommand.h"
#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/ResetDailyChallengeCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"

namespace Client::LevelEditor {

Engine::Task<> LoadDailyChallengeToEditorCommand::Execute(Engine::CancellationToken cancellation) {
    const Engine::Ref<LoadDailyChallengeToEditorCommand> self(this);
    if (!m_dailyChallengeEditorView || !m_resetDailyChallengeCommand || !m_addLevelCommand ||
        !m_dailyChallengeConfigurationService)
        throw Engine::MissingObjectError("the daily challenge's view, reset, add-level command or store is not set in the scene");
    // Taken before the wait, so a change to the id field meanwhile does not switch the challenge
    // being loaded.
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    m_resetDailyChallengeCommand->Execute();

    const auto wait = Engine::CancellationTokenSource::CreateLinkedTokenSource(cancellation, GetGameObject().GetScene().LifetimeToken());
    // Destroyed rows stay in the list until the frame ends; the wait gives them time to leave
    // before new ones are added.
    co_await Engine::Delay(std::chrono::milliseconds(WaitMilliseconds), wait->Token());
    if (!self || !self->m_addLevelCommand || !self->m_dailyChallengeConfigurationService) co_return;

    // Looked up only now, so a reload of the store during the wait is taken into account.
    const auto challenge = self->m_dailyChallengeConfigurationService->GetDailyChallengeConfiguration(id);
    if (!challenge || !challenge->Levels().Levels) co_return;
    for (const auto& level : *challenge->Levels().Levels) {
        const Engine::Ref<DailyChallengeEditorLevelObjectView> row = self->m_addLevelCommand->Execute();
        // A null level or one without an id still gets its row, set to "", which keeps the
        // positions: levels a, null, b give rows "a", "", "b".
        if (row) row->SetLevelId(level ? level->Id().value_or("") : std::string());
    }
}

} // namespace Client::LevelEditor
