/*
 * Gates and sequences the piggy bank's loading. One tree checks the unlock level, then runs the
 * load command and clears the changed state; the other stands in front of it and lets it run only
 * while that state is set. The clearing raises Changed again, so a listener that runs the second
 * tree comes back to it, finds false and stops.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace Client::Runtime {

void LoadPiggyBankBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_loadPiggyBankCommand);
}

void LoadPiggyBankBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_piggyBankChangedState, container);
}

BehaviorTree::NodePtr LoadPiggyBankBehaviorTree::Build() {
    if (!m_playerProfile || !m_gameConfigurationProvider || !m_piggyBankChangedState || !m_loadPiggyBankCommand) {
        Engine::Log::Error("LoadPiggyBankBehaviorTree '{}': the profile, the game configuration, PiggyBankChangedState or the load "
                           "command is missing; the piggy bank is not loaded.",
                           GetGameObject().Name());
        return BehaviorTree::ReturnFailure::Default();
    }
    const std::shared_ptr<const GameConfiguration> configuration = m_gameConfigurationProvider->Configuration();
    // A missing configuration counts as level 0, unlike a missing provider, which fails above.
    const int unlockLevel = configuration ? configuration->PiggyBankUnlockLevel : 0;
    // Success and not failure, so a locked bank does not look like a broken load to whatever runs
    // this tree. With an unlock level of 10, a player on 9 gets no load and the changed state
    // stays as it was.
    if (m_playerProfile->CurrentLevel() < unlockLevel) return BehaviorTree::ReturnSuccess::Default();

    Engine::Ref<LoadPiggyBankCommand> command = m_loadPiggyBankCommand;
    std::shared_ptr<PiggyBankChangedState> changed = m_piggyBankChangedState;
    // The nodes capture the command reference and the state, not this component. The load gets the
    // empty token, so the tree offers no way to cancel it once started.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::TaskNode>([command] { return command->Execute(Engine::CancellationToken::None()); }),
        std::make_shared<BehaviorTree::ActionNode>([changed] { changed->SetValue(false); }),
    });
}

void ReloadChangedPiggyBankBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_loadPiggyBankBehaviorTree);
}

void ReloadChangedPiggyBankBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_piggyBankChangedState, container);
}

BehaviorTree::NodePtr ReloadChangedPiggyBankBehaviorTree::Build() {
    // A missing state counts as unchanged: nothing is loaded and no error is logged.
    if (!m_piggyBankChangedState || !m_piggyBankChangedState->Value()) return BehaviorTree::ReturnSuccess::Default();
    // The load tree's Execute supplies the node to run; an unset reference throws here instead of
    // giving a failed node.
    return Engine::Deref(m_loadPiggyBankBehaviorTree, "ReloadChangedPiggyBankBehaviorTree: the load tree").Execute();
}

} // namespace Client::Runtime
