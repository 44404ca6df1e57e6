#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;
class EditorDailyChallengeConfigurationService;

// Deletes the file recorded for the held challenge of the view's Id: "File deleted
// successfully!" on the standard output when it was there and is gone, "File does not
// exist." when it was not. The file is deleted before the first wait, so the task has already
// failed when it could not be (or no file is recorded for the Id). Then a wait of 100 ms
// (ended only by the scene's end) and the reload of the held challenges.
class DeleteDailyChallengeCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    static constexpr int WaitMilliseconds = 100;

    // `cancellation` is not used.
    Engine::Task<> Execute(Engine::CancellationToken cancellation) override;

    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
};

} // namespace Client::LevelEditor
