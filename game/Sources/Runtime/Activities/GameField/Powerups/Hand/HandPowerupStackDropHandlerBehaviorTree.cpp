/*
 * Settles a released drag: it first undoes the swap preview, then either exchanges the chips of
 * the two cells and spends one hand, or puts the lifted stack back. Either way the affected cells
 * are added to the drop coordinates before the move-chips runner starts. The nodes are assembled
 * when the drop arrives but run later, so the lambdas capture their cells and services by value,
 * and lock types and effect states are tested at run time. Services that were not assigned
 * directly can come from the container.
 */
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupStackDropHandlerBehaviorTree.h"

#include <functional>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupCellSteps.h"
#include "game/Sources/Runtime/Activities/GameField/UpdateCollectibleIndicatorCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;
using SoundEffect = PlayOneShotEffectIds::SoundEffect;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// One positive target is enough; a missing level counts as having none.
bool HasCollectibleTargets(const LevelConfiguration* level) {
    return level && (level->TargetCoins() > 0 || level->TargetGems() > 0 || level->TargetSleepingTile() > 0 ||
                     level->TargetHeartGems() > 0 || level->TargetStarGems() > 0);
}

// Pops every chip of the stack; the list ends bottom first.
std::vector<Engine::Ref<ChipView>> PopAll(const ChipsStackView& stack) {
    // Each popped chip goes to the front. A stack of A, B, C with C on top pops C, B, A and gives
    // the list A, B, C, which PushAll can push in order to rebuild the same stack. An empty stack
    // gives an empty list.
    std::vector<Engine::Ref<ChipView>> chips;
    for (int count = stack.ChipsCount(); count > 0; --count) chips.insert(chips.begin(), stack.PopChipCommand()->Execute(nullptr));
    return chips;
}

// Pushes the list in order; each chip's local x and y set to 0.
void PushAll(const ChipsStackView& stack, const std::vector<Engine::Ref<ChipView>>& chips) {
    for (const Engine::Ref<ChipView>& chip : chips) {
        stack.PushChipCommand()->Execute(chip);
        // The local position is read after the push, so the z that is kept is the one the chip has
        // in its new stack.
        Engine::Transform& transform = chip->GetTransform();
        const Engine::Vector3 local = transform.LocalPosition();
        transform.SetLocalPosition({0.0f, 0.0f, local.z});
    }
}

} // namespace

// Only the scene references are remapped; the shared states and commands stay common to the
// original and its clone.
void HandPowerupStackDropHandlerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_gameFieldView);
    map.Remap(m_currentInputModeState);
    map.Remap(m_showUiTree);
    map.Remap(m_handCancelUi);
    map.Remap(m_resetPreviewTree);
    map.Remap(m_shamanEffect);
    map.Remap(m_moveChipsRunner);
    map.Remap(m_playOneShotEffect);
}

// Fills only what is still unset, so objects assigned while the scene was built take precedence
// over the container's. What the container lacks stays null.
void HandPowerupStackDropHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    if (!m_stacksDropCoordinates) m_stacksDropCoordinates = container.TryResolve<StacksDropCoordinates>();
    if (!m_previewStack) m_previewStack = container.TryResolve<HandPowerupStackPreviewCoordinatesState>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_weeklyQuestsObserver) m_weeklyQuestsObserver = container.TryResolve<IWeeklyQuestsObserver>();
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
    if (!m_sendBoosterUpdateAnalyticsEventCommand)
        m_sendBoosterUpdateAnalyticsEventCommand = container.TryResolve<Analytics::SendBoosterUpdateAnalyticsEventCommand>();
    if (!m_levelMovesState) m_levelMovesState = container.TryResolve<LevelMovesState>();
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_usedPowerups) m_usedPowerups = container.TryResolve<UsedPowerups>();
    if (!m_gameModeState) m_gameModeState = container.TryResolve<GameModeState>();
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
}

// Every drop goes through here, refused ones too: the handler reports those with MoveTo equal to
// MoveFrom, and target is then simply the start cell.
NodePtr HandPowerupStackDropHandlerBehaviorTree::Build(HandPowerupResult result) {
    const Engine::Ref<CellView> start = m_gameFieldView ? m_gameFieldView->GetCell(result.MoveFrom) : nullptr;
    const Engine::Ref<CellView> target =
        result.MoveTo == result.MoveFrom ? start : (m_gameFieldView ? m_gameFieldView->GetCell(result.MoveTo) : nullptr);
    BehaviorTree::NodeList nodes;
    // Stops the whole sequence when the start cell is missing; the steps of both branches
    // dereference start without testing it again.
    nodes.push_back(Condition([start] { return static_cast<bool>(start); }));
    // Runs ahead of both branches, so that neither starts from a stack or planks still displaced
    // by the preview. It always succeeds and so can't block the drop.
    if (m_resetPreviewTree) nodes.push_back(m_resetPreviewTree->Execute(start));
    const bool moves = !(result.MoveFrom == result.MoveTo);
    // ReturnStack runs whenever the first sequence fails, not just when its condition does. A step
    // added to ApplyMove should therefore succeed once the chips have changed places, or the drop
    // would also be handled as a refused one.
    nodes.push_back(std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            Condition([moves, target] {
                // This test also protects ApplyMove's steps, which use target without a null
                // check. The lock is read when the tree runs, so it reflects the cell's state at
                // that moment.
                return moves && target &&
                       (target->LockType() == CellLockType::None || target->LockType() == CellLockType::WoodPlanks);
            }),
            ApplyMove(start, target),
        }),
        ReturnStack(start),
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(nodes));
}

// Called while the tree is being built, before the condition on target has run, so target may
// still be null here; only the deferred steps may rely on it.
NodePtr HandPowerupStackDropHandlerBehaviorTree::ApplyMove(Engine::Ref<CellView> start, Engine::Ref<CellView> target) {
    const auto sounds = m_playOneShotEffect;
    const auto sound = [sounds](SoundEffect id) {
        return Action([sounds, id] {
            if (sounds) sounds->Play(id);
        });
    };
    const bool collectibles = HasCollectibleTargets(m_levelConfiguration.get());
    // The two lists carry the chips from the pop step to the push step; shared pointers let both
    // lambdas work on the same vectors.
    auto startChips = std::make_shared<std::vector<Engine::Ref<ChipView>>>();
    auto targetChips = std::make_shared<std::vector<Engine::Ref<ChipView>>>();
    const auto preview = m_previewStack;
    const auto drops = m_stacksDropCoordinates;
    const Engine::Ref<Effects::Effect<>> appear = target && target->ChipsStackView() ? target->ChipsStackView()->SwapAppearEffect() : nullptr;
    // An empty action takes the place of a missing UI tree, so the sequence needs no special case.
    NodePtr showUi = m_showUiTree ? BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(m_showUiTree) : Action([] {});

    BehaviorTree::NodeList nodes;
    nodes.push_back(sound(SoundEffect::PowerUpApplying));                                                  // 1
    // The haptic entry is looked up when the step runs; without a table the command still
    // executes, with an empty optional.
    nodes.push_back(Action([haptic = m_playOneShotHaptic, table = m_hapticsConfigurationProvider] {
        if (haptic)
            haptic->Execute(table ? table->FirstEntry(Haptic::HapticConfig::EntryType::UseSwipePowerUp) : std::nullopt);
    }));
    nodes.push_back(Action([shaman = m_shamanEffect] {
        if (shaman) shaman->Play();
    }));
    nodes.push_back(sound(SoundEffect::SwapPowerUpDrop));
    // Both stacks return to their own cells before chips change owner, so the pushed chips show up
    // at the cell they now belong to and not where the drag left the stack.
    nodes.push_back(Action([start, target] {                                                               // 2
        HandPowerupCellSteps::PutStackBack(*start);
        HandPowerupCellSteps::PutStackBack(*target);
    }));
    // Both stacks are emptied before either is filled; pushing onto a stack that still held its
    // chips would mix the two.
    nodes.push_back(Action([start, target, startChips, targetChips] {                                      // 3
        *startChips = PopAll(*start->ChipsStackView());
        *targetChips = PopAll(*target->ChipsStackView());
    }));
    // The indicators are hidden before the chips arrive in their new stacks and refreshed only
    // after the appear effect, so they don't describe a half-finished exchange.
    nodes.push_back(Action([collectibles, start, target] {                                                 // 4
        if (!collectibles) return;
        for (const Engine::Ref<CellView>& cell : {start, target})
            if (cell->HideCollectibleIndicatorsCommand()) cell->HideCollectibleIndicatorsCommand()->Execute();
    }));
    // The lists are pushed crosswise: with A, B on the start cell and C on the target, the target
    // ends with A, B and the start with C. Clearing the lists then releases the chip references
    // this tree held.
    nodes.push_back(Action([start, target, startChips, targetChips] {                                      // 5
        PushAll(*target->ChipsStackView(), *startChips);
        PushAll(*start->ChipsStackView(), *targetChips);
        startChips->clear();
        targetChips->clear();
    }));
    // The reset tree leaves the state set when it stops early, for example on a missing cell, so
    // it is cleared here regardless.
    nodes.push_back(Action([preview] {                                                                     // 6
        if (preview) preview->SetValue(std::nullopt);
    }));
    // A hand is spent only on this branch: a count of 3 becomes 2, while a refused drop leaves it
    // alone. The event falls back to Journey without a game mode state and to -1 without a moves
    // state.
    nodes.push_back(Action([profile = m_playerProfile, analytics = m_sendBoosterUpdateAnalyticsEventCommand,   // 7
                            mode = m_gameModeState, moves = m_levelMovesState] {
        if (profile) {
            const auto hands = PlayerProfileExtensions::HandPowerupsNumber(profile);
            hands->SetValue(hands->Value() - 1);
        }
        if (analytics)
            analytics->Execute({-1, "Game_Screen", BoosterType::Hand, mode ? mode->Value() : GameMode::Journey,
                                moves ? moves->Value() : -1, nullptr, "in_game"});
    }));
    // Hand mode ends before the wait on the appear effect, so the input handler is not left active
    // for another drag while the effect plays.
    nodes.push_back(Action([mode = m_currentInputModeState, bar = m_handCancelUi] {                        // 8
        if (mode) mode->SetValue(InputMode::Default);
        if (bar) bar->SetActive(false);
    }));
    nodes.push_back(std::move(showUi));
    nodes.push_back(Action([quests = m_weeklyQuestsObserver] {                                             // 9
        if (quests) quests->Notify("use_hand", 1);
    }));
    nodes.push_back(Action([appear] {                                                                      // 10
        if (appear) appear->Play();
    }));
    // The condition fails while the effect is playing and UntilSuccess keeps retrying it, which
    // holds back all later steps. With no effect it succeeds at once. Only the target stack's
    // effect is played and waited for.
    nodes.push_back(std::make_shared<BehaviorTree::UntilSuccess>(Condition([appear] { return !appear || !appear->IsPlaying(); })));
    nodes.push_back(Action([collectibles, start, target] {                                                 // 11
        if (!collectibles) return;
        for (const Engine::Ref<CellView>& cell : {start, target})
            if (auto indicator = cell->UpdateCollectibleIndicatorCommand()) indicator->Execute();
    }));
    // Both cells received different chips, so both are recorded, the target first, and before the
    // runner below is executed.
    nodes.push_back(Action([drops, start, target] {                                                        // 12
        drops->Add(target->FieldCoordinates());
        drops->Add(start->FieldCoordinates());
    }));
    nodes.push_back(Action([runner = m_moveChipsRunner] {                                                  // 13
        if (runner) runner->Execute();
    }));
    // Marks the booster as used only at the end of an accepted move; ReturnStack has no such step.
    nodes.push_back(Action([used = m_usedPowerups] {                                                       // 14
        if (used) used->Add(BoosterType::Hand);
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(nodes));
}

// The refused drop: no chips move, no hand is spent and the input mode is left as it is, so the
// player can drag again. Build's first condition guarantees that start exists when these steps
// run.
NodePtr HandPowerupStackDropHandlerBehaviorTree::ReturnStack(Engine::Ref<CellView> start) {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([start] {
            // The drag may have lifted a stack, a planks object or both, so both are put back.
            HandPowerupCellSteps::PutStackBack(*start);
            HandPowerupCellSteps::PutPlanksBack(*start);
        }),
        Action([preview = m_previewStack] {
            if (preview) preview->SetValue(std::nullopt);
        }),
        Action([drops = m_stacksDropCoordinates, start] { drops->Add(start->FieldCoordinates()); }),
        Action([runner = m_moveChipsRunner] {
            // The runner is executed after a refusal too, with just the start cell added by the
            // step before.
            if (runner) runner->Execute();
        }),
    });
}

} // namespace Client::Runtime
