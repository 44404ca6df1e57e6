/*
 * Turns the editor's rows into one challenge and writes it as JSON. Execute chooses the file
 * through TargetPath, takes the content from Build and writes it before its first wait, so a
 * caller can read a write failure from the task at once. The store reloads after the wait and then
 * picks up the new content. Build and TargetPath change nothing and can be called on their own.
 */
#include "editor/DailyChallenge/SaveDailyChallengeFromEditorCommand.h"

#include <chrono>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"
#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/DailyChallengeFiles.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"

namespace Client::LevelEditor {

namespace fs = std::filesystem;

Runtime::DailyChallengeConfiguration SaveDailyChallengeFromEditorCommand::Build() const {
    std::vector<std::shared_ptr<Runtime::LevelConfiguration>> levels;
    if (m_dailyChallengeEditorView && m_dailyChallengeConfigurationService) {
        for (const auto& row : m_dailyChallengeEditorView->Rows()) {
            // A row without an Id is skipped silently, while an unknown Id is logged: rows a,
            // none, x, b with x not in the store save as a, b.
            if (!row->Id) continue;
            // The whole level comes from the store; the row contributes only its Id and its place
            // in the order.
            if (auto level = m_dailyChallengeConfigurationService->GetDailyChallengeLevelConfiguration(*row->Id))
                levels.push_back(std::move(level));
            else
                Engine::Log::Warning("The daily-challenge level '{}' is not in the daily-challenge levels; the save leaves "
                                     "it out",
                                     *row->Id);
        }
    }
    Runtime::LevelsConfiguration configuration;
    // Levels is set even when no row gave a level, so the challenge then carries an empty list
    // rather than none.
    configuration.Levels = std::move(levels);
    return Runtime::DailyChallengeConfiguration(m_dailyChallengeEditorView ? m_dailyChallengeEditorView->Id : std::nullopt,
                                                std::move(configuration));
}

fs::path SaveDailyChallengeFromEditorCommand::TargetPath() const {
    if (!m_dailyChallengeEditorView || !m_dailyChallengeConfigurationService) return {};
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    // A held challenge keeps its recorded file, whatever that file is called, so the naming rule
    // below does not apply to it.
    if (m_dailyChallengeConfigurationService->GetDailyChallengeConfiguration(id)) {
        const auto& paths = m_dailyChallengeConfigurationService->DailyChallengeConfigurationsPath();
        if (const auto found = paths.find(id); found != paths.end()) return found->second;
    }
    // An empty path means refusal; Execute tests for it before touching the disk.
    return DailyChallengeFiles::IsValidNewId(id) ? DailyChallengeFiles::NewFilePath(id) : fs::path();
}

Engine::Task<> SaveDailyChallengeFromEditorCommand::Execute(Engine::CancellationToken) {
    // Lets the code after the wait find out whether this component was destroyed meanwhile.
    const Engine::Ref<SaveDailyChallengeFromEditorCommand> self(this);
    if (!m_dailyChallengeEditorView || !m_dailyChallengeConfigurationService)
        throw Engine::MissingObjectError("the daily challenge's view or store is not set in the scene");
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    // Settled before anything is built or written, so a refused Id leaves neither folder nor file
    // behind.
    const fs::path path = TargetPath();
    if (path.empty()) {
        Engine::Log::Error("The daily challenge '{}' is not saved: an Id of a new file takes 1 to {} letters, digits, '_', "
                           "'-' or '.'",
                           id, DailyChallengeFiles::MaxIdLength);
        throw Engine::ArgumentError("the Id can't name a file");
    }
    nlohmann::ordered_json json;
    to_json(json, Build());
    std::error_code folderError;
    // An existing folder is not an error here, so this is harmless on repeated saves.
    fs::create_directories(path.parent_path(), folderError);
    const Engine::FileWriteResult written =
        folderError ? Engine::FileWriteResult{false, folderError.message()} : Engine::AtomicFile::Write(path, json.dump());
    if (!written) {
        Engine::Log::Error("The daily challenge '{}' is not saved to {}: {}", id, path.string(), written.error);
        throw Engine::IoError(written.error);
    }

    // Linked to the scene's lifetime, so the wait does not outlast the scene.
    const auto wait = Engine::CancellationTokenSource::CreateLinkedTokenSource(GetGameObject().GetScene().LifetimeToken());
    co_await Engine::Delay(std::chrono::milliseconds(WaitMilliseconds), wait->Token());
    // The file is already written at this point; if the component or the store is gone, only the
    // reload is dropped.
    if (self && self->m_dailyChallengeConfigurationService)
        self->m_dailyChallengeConfigurationService->ReloadDailyChallengeConfigurations();
}

} // namespace Client::LevelEditor
