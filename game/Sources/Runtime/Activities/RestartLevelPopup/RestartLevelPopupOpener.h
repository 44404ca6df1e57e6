#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/ShowRestartLevelPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/GameOverCloseServices.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// The restart-level popup behind the game-over close: runs the popup's show tree on its own
// instruction. Without the tree it logs an error and shows nothing.
class RestartLevelPopupOpener final : public IRestartLevelPopup {
public:
    RestartLevelPopupOpener(Engine::Ref<ShowRestartLevelPopupBehaviorTree> show,
                            Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> instruction)
        : m_show(show), m_instruction(instruction) {}

    void ShowRestartLevelPopup() override;

private:
    Engine::Ref<ShowRestartLevelPopupBehaviorTree> m_show;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_instruction;
};

} // namespace Client::Runtime
