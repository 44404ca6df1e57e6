#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"

namespace Client::LevelEditor {

class DailyChallengeEditorAddLevelCommand;
class DailyChallengeEditorView;
class EditorDailyChallengeConfigurationService;
class ResetDailyChallengeCommand;

// Loads the held challenge of the view's Id (taken at the call) into the rows: the rows reset,
// a wait of 10 ms (ended early, the load with it, by `cancellation` or the scene's end), then
// one row per stored level in stored order, each set to that level's id. Only the ids are
// taken from the file. A challenge no longer held adds no row.
class LoadDailyChallengeToEditorCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    static constexpr int WaitMilliseconds = 10;

    Engine::Task<> Execute(Engine::CancellationToken cancellation) override;

    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
    Engine::Ref<ResetDailyChallengeCommand> m_resetDailyChallengeCommand;
    Engine::Ref<DailyChallengeEditorAddLevelCommand> m_addLevelCommand;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
};

} // namespace Client::LevelEditor
