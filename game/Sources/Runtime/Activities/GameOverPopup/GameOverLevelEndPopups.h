#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowGameOverPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// The level's end popups: ShowGameOver runs the game-over popup's show tree on its own
// instruction (a call while it still runs is refused by the instruction, logged); ShowLevelWon
// only logs "Level won popup", since the win sequence runs the level-won popup's tree itself.
// Without the tree ShowGameOver logs an error and shows nothing.
class GameOverLevelEndPopups final : public ILevelEndPopups {
public:
    GameOverLevelEndPopups(Engine::Ref<ShowGameOverPopupBehaviorTree> show, Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> instruction)
        : m_show(show), m_instruction(instruction) {}

    void ShowGameOver() override;
    void ShowLevelWon() override;

private:
    Engine::Ref<ShowGameOverPopupBehaviorTree> m_show;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_instruction;
};

} // namespace Client::Runtime
