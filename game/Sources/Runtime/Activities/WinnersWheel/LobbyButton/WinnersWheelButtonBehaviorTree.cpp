/*
 * Resolves the profile, the configuration and the tier command, then builds a single action
 * wrapped so that it never counts as a success and is run again. The unlock level and the tier are
 * captured in Build, while the current level and FreeSpinUsed are read from the profile at each
 * run, so a level gained later shows the button without a rebuild.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelButtonBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"

namespace Client::Runtime {

void WinnersWheelButtonBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
}

BehaviorTree::NodePtr WinnersWheelButtonBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto game = m_gameConfigurationProvider ? m_gameConfigurationProvider->Configuration() : nullptr;
    // Without a configuration the level comes from a default-constructed GameConfiguration, so the
    // comparison below has a value either way.
    const int unlockLevel = game ? game->WinnersWheelUnlockLevel : GameConfiguration{}.WinnersWheelUnlockLevel;
    const auto tier = m_getCurrentConfigurationCommand ? m_getCurrentConfigurationCommand->Execute(Engine::Deref(profile, "m_playerProfile")) : nullptr;
    if (!tier) Engine::Log::Error("Winners wheel: no tier in force; the lobby button stays hidden");
    // A lobby button's loop: checked again on every tick.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(TreeNodes::Action([button = m_winnersWheelButton, profile, unlockLevel, tier] {
        if (profile->CurrentLevel() < unlockLevel || !tier) {
            TreeNodes::SetActive(button, false);
            return;
        }
        WinnersWheelData& wheel = *profile->WinnersWheelData();
        // The flag is set together with the grant. The loop comes here again and again, and
        // without the flag it would put the progress back to the tier's amount on each run.
        if (!wheel.FreeSpinUsed) {
            wheel.SetWinnersWheelProgress(tier->ProgressAmount);
            wheel.FreeSpinUsed = true;
        }
        TreeNodes::SetActive(button, true);
    })));
}

} // namespace Client::Runtime
