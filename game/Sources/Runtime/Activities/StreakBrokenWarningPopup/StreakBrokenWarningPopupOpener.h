#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/ShowStreakBrokenWarningPopupBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Interfaces/GameOverCloseServices.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// The streak-broken warning behind the game-over close: runs the warning's show tree on its
// own instruction. Without the streak's configuration it logs an error and shows the
// restart-level popup instead; without the tree it logs an error and shows nothing.
class StreakBrokenWarningPopupOpener final : public IStreakBrokenWarningPopup {
public:
    StreakBrokenWarningPopupOpener(Engine::Ref<ShowStreakBrokenWarningPopupBehaviorTree> show,
                                   Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> instruction,
                                   std::shared_ptr<IRestartLevelPopup> restart, std::shared_ptr<PlayerProfile> profile,
                                   std::shared_ptr<StreaksConfigurationProvider> provider)
        : m_show(std::move(show)), m_instruction(std::move(instruction)), m_restart(std::move(restart)), m_profile(std::move(profile)),
          m_provider(std::move(provider)) {}

    void ShowStreakBrokenWarningPopup() override;

private:
    Engine::Ref<ShowStreakBrokenWarningPopupBehaviorTree> m_show;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_instruction;
    std::shared_ptr<IRestartLevelPopup> m_restart;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<StreaksConfigurationProvider> m_provider;
};

} // namespace Client::Runtime
