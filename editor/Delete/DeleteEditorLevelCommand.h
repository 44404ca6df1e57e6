#pragma once

#include "editor/Level/EditorLevelStore.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class EditorDailyChallengeConfigurationService;
class EditorLevelConfigurationService;
class EditorLevelView;

// Removes the first level of EditorLevelView.Id from the store its TargetCoins chooses and
// writes that store's file. Removed and Written when done; neither (Reason empty) when the
// store holds no such level; a failed write puts the level back and gives the Reason.
class DeleteEditorLevelCommand final : public Commands::Engine::ComponentCommand<LevelFileResult> {
public:
    LevelFileResult Execute() override;
    // Whether the store the level's TargetCoins chooses holds a level of EditorLevelView.Id:
    // whether Execute would remove one.
    bool StoreHoldsLevel() const;

    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<EditorLevelConfigurationService> m_levelConfigurationService;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
};

} // namespace Client::LevelEditor
