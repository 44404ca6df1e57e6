/*
 * Removes the recorded file of the challenge named in the view, then has the store reload. The
 * part before the co_await runs inside the caller's call, so what it throws is already in the
 * returned task when the caller looks at it. The reload comes after the wait, when this component
 * may be gone.
 */
#include "editor/DailyChallenge/DeleteDailyChallengeCommand.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"

namespace Client::LevelEditor {

namespace fs = std::filesystem;

Engine::Task<> DeleteDailyChallengeCommand::Execute(Engine::CancellationToken) {
    // A Ref to itself, so the code after the wait can tell whether the component still exists.
    const Engine::Ref<DeleteDailyChallengeCommand> self(this);
    if (!m_dailyChallengeEditorView || !m_dailyChallengeConfigurationService)
        throw Engine::MissingObjectError("the daily challenge's view or store is not set in the scene");
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    const auto& paths = m_dailyChallengeConfigurationService->DailyChallengeConfigurationsPath();
    // The store's path map decides which file goes; a path is never built from the Id here, so an
    // Id without an entry ends in an error.
    const auto found = paths.find(id);
    if (found == paths.end()) throw Engine::KeyNotFoundError("no file is recorded for the Id");
    const fs::path path = found->second;

    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing still counts as
    // present and is itself removed.
    const bool exists = fs::exists(fs::symlink_status(path, error));
    if (exists) {
        // remove returns false without an error when the file vanished after the check above; that
        // also counts as a failure, with its own reason text.
        if (!fs::remove(path, error) || error) {
            const std::string reason = error ? error.message() : std::string("the file stays");
            Engine::Log::Error("The daily challenge '{}' is not deleted: {} can't be removed: {}", id, path.string(), reason);
            throw Engine::IoError(reason);
        }
        std::cout << "File deleted successfully!" << std::endl;
    } else {
        std::cout << "File does not exist." << std::endl;
    }

    const auto wait = Engine::CancellationTokenSource::CreateLinkedTokenSource(GetGameObject().GetScene().LifetimeToken());
    co_await Engine::Delay(std::chrono::milliseconds(WaitMilliseconds), wait->Token());
    // Both the component and the store are checked again, as either can be destroyed during the
    // wait.
    if (self && self->m_dailyChallengeConfigurationService)
        self->m_dailyChallengeConfigurationService->ReloadDailyChallengeConfigurations();
}

} // namespace Client::LevelEditor
