#pragma once

#include <filesystem>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;
class EditorDailyChallengeConfigurationService;

// Saves the rows as the daily challenge of the view's Id: the daily-challenge level of each
// row's Id in row order (a row whose level the store lacks is left out, with a warning) as one
// compact DailyChallengeConfiguration, written through Engine::AtomicFile to the file recorded
// for a held challenge of that Id, else to a new file named by the Id in the daily-challenge
// folder (created when missing). The file is written before the first wait, so the task has
// already failed when it could not be: a new Id that may not name a file
// (DailyChallengeFiles::IsValidNewId), an unwritable file, a missing reference. Then a wait
// of 100 ms (ended only by the scene's end) and the reload of the held challenges.
class SaveDailyChallengeFromEditorCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    static constexpr int WaitMilliseconds = 100;

    // `cancellation` is not used.
    Engine::Task<> Execute(Engine::CancellationToken cancellation) override;

    // The challenge the rows make now.
    Runtime::DailyChallengeConfiguration Build() const;
    // The file a save of the view's Id writes: the recorded one, else a new one (empty when
    // the Id may not name a new file).
    std::filesystem::path TargetPath() const;

    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
};

} // namespace Client::LevelEditor
