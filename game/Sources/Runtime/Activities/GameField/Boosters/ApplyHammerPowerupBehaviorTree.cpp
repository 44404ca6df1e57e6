/*
 * Builds the sequence that runs when the hammer is used on a cell, and starts it when a cell is
 * picked. The runner stores the selected cell and executes; Build then lines up sound, haptics and
 * effects, the hit itself, and the bookkeeping. The hit decides what follows: if it fails, input
 * and HUD are restored and the sequence stops before a booster is taken. If it succeeds, the use
 * is recorded and the board's follow-up trees run.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/ApplyHammerPowerupBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BuildOnStart.h"
#include "game/Sources/Runtime/Activities/GameField/PlayHammerEffectCommand.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/effects/Nodes/EffectExtensions.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;
using Sound = PlayOneShotEffectIds::SoundEffect;

using Client::Runtime::TreeNodes::Action;

// An unset effect becomes an action that does nothing, so the sequence passes on instead of
// needing a special case.
NodePtr PlayAndWait(const Engine::Ref<Effects::Effect<>>& effect) {
    if (!effect) return Action([] {});
    return BehaviorTree::Engine::Effects::EffectExtensions::PlayAsyncAsNode(Engine::Ref<Effects::IAsyncPlayableEffect<>>(effect));
}

} // namespace

// Points the scene references at the clone's own objects; the services resolved in Inject are not
// remapped.
void ApplyHammerPowerupBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_showUiTree);
    map.Remap(m_currentInputModeState);
    map.Remap(m_hammerCancelUi);
    map.Remap(m_moveChipsRunner);
    map.Remap(m_dangerEffectBehaviorTree);
    map.Remap(m_startHummerEffect);
    map.Remap(m_endHummerEffect);
    map.Remap(m_additionalCellDestroyerBehavior);
    map.Remap(m_playOneShotEffect);
}

// A service assigned beforehand is kept, since only unset ones are resolved.
void ApplyHammerPowerupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_usedPowerups, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendBoosterUpdateAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
}

BehaviorTree::NodePtr ApplyHammerPowerupBehaviorTree::Build(Engine::Ref<CellView> cell) {
    constexpr BoosterType type = BoosterType::Hammer;
    const Engine::Ref<PowerupHudBehaviorTree> showUi(m_showUiTree);
    // With no destroyer set, a node that fails stands in for the hit, which sends the Selector
    // below to the recovery branch.
    NodePtr hit = m_additionalCellDestroyerBehavior ? m_additionalCellDestroyerBehavior->Execute(cell)
                                                    : std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; });
    // Gives the player back normal input and the HUD, then fails on purpose: a success here would
    // make the Selector succeed and the booster would be charged for a hit that did not happen.
    NodePtr recover = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        PowerupHud::SetInputMode(m_currentInputModeState, InputMode::Default),
        PowerupHud::RunDetached(showUi),
        std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; }),
    });

    BehaviorTree::NodeList steps;
    steps.push_back(BoosterUseRecord::PlaySound(m_playOneShotEffect, Sound::ThorJump));
    steps.push_back(BoosterUseRecord::PlayHaptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, type));
    steps.push_back(PowerupHud::SetActive(m_hammerCancelUi, false));
    steps.push_back(PlayAndWait(m_startHummerEffect));
    steps.push_back(BoosterUseRecord::PlaySound(m_playOneShotEffect, Sound::ThorHit));
    // The cell is held by value and tested when the step runs, as it may be gone once the start
    // effect has played; its command is optional too.
    steps.push_back(Action([cell] {
        if (cell && cell->PlayHammerEffectCommand()) cell->PlayHammerEffectCommand()->Execute();
    }));
    steps.push_back(PlayAndWait(m_endHummerEffect));
    // The recovery runs only if the hit fails. Everything below depends on this step succeeding,
    // so new steps that charge or record a use belong after it.
    steps.push_back(std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{std::move(hit), std::move(recover)}));
    // From here the use is final: the booster is taken first, then the transaction, the usage
    // count and later the quest are updated.
    steps.push_back(BoosterUseRecord::TakeOne(m_playerProfile, type));
    steps.push_back(BoosterUseRecord::SendUseTransaction(m_sendBoosterUpdateAnalyticsEventCommand, type, m_gameModeState, m_levelMovesState));
    steps.push_back(BoosterUseRecord::AddUsed(m_usedPowerups, type));
    // The success path needs its own restore, because the recovery branch did not run.
    steps.push_back(PowerupHud::SetInputMode(m_currentInputModeState, InputMode::Default));
    steps.push_back(PowerupHud::RunDetached(showUi));
    steps.push_back(BoosterUseRecord::NotifyQuest(m_weeklyQuestsObserver, type));
    // Passed as a function, so Build does not call Execute on the danger tree itself; when the
    // tree is unset no step is added.
    if (m_dangerEffectBehaviorTree)
        steps.push_back(std::make_shared<BuildOnStart>([danger = m_dangerEffectBehaviorTree] { return danger->Execute(); }));
    // Last, after the hit and its bookkeeping; an unset runner leaves the step without effect.
    steps.push_back(Action([runner = m_moveChipsRunner] {
        if (runner) runner->Execute();
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

// Without an input handler nothing is subscribed, so no cell selection starts the tree.
void HammerPowerupCellSelectedRunner::OnEnable() {
    if (!m_hammerPowerupInputHandler) return;
    m_subscription.Subscribe(m_hammerPowerupInputHandler->CellSelected,
                             [self = Engine::Ref<HammerPowerupCellSelectedRunner>(this)](Engine::Ref<CellView> cell) {
                                 // The callback holds a scene reference to the runner, not a bare
                                 // this, and does nothing if that reference is no longer valid.
                                 if (!self) return;
                                 // Must come before Execute, which takes no argument and so cannot
                                 // be given the cell directly.
                                 self->m_cell = std::move(cell);
                                 self->Execute();
                             });
}

} // namespace Client::Runtime
