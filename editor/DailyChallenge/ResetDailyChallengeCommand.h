#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;

// Destroys every row of the view's LevelsList (they leave it at the end of the frame).
class ResetDailyChallengeCommand final : public Commands::Engine::ComponentCommand<> {
public:
    void Execute() override;

    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;
};

} // namespace Client::LevelEditor
