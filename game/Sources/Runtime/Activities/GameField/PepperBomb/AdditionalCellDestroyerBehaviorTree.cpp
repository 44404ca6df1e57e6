/*
 * Builds the behavior tree for one hit on a cell and carries out its steps. The steps share one
 * Hit: it is reset, Branch acts on the cell's lock and fills it, the tree waits for the launch
 * task stored in it, and Finish pops and clears the chips it asks for. A failing Branch ends the
 * sequence, so Finish is not reached. Two things run beside the tree without being awaited: the
 * egg reward started by LayEgg, and the wait for a rocket's explosion started by LaunchRocket,
 * which then runs the move-chips runner.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerBehaviorTree.h"

#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionRunner.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsRemoveCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"

namespace Client::Runtime {

// What one step leaves for the next. The steps hold it through one shared pointer, so it lives as
// long as the tree that captured it and has to be reset when that tree starts again.
struct AdditionalCellDestroyerBehaviorTree::Hit {
    int chipsToRemove = 0;
    std::vector<Engine::Ref<ChipView>> chips;
    Engine::Task<> launch;
};

namespace {

// The move-chips runner once the hit's rockets have started their hits, unless the scene has
// ended by then.
// The end of the scene cancels the wait, so a rocket dropped in flight leaves nothing waiting.
Engine::Task<> RunTurnAfter(Engine::TaskCompletionSource<bool> exploded, std::function<void()> moveChips,
                            Engine::CancellationToken scene) {
    // Cancelling through the same source wakes the wait below. The Try form matters, because the
    // explosion may have completed the source already. The registration lasts as long as this
    // coroutine.
    const Engine::CancellationTokenRegistration dropped = scene.Register([exploded] { exploded.TrySetCanceled(); });
    try {
        // The result is not read: a rocket that could not leave signals false, and the turn still
        // goes on to the move-chips runner.
        co_await exploded.Task();
    } catch (const Engine::TaskCanceledError&) {
        co_return;
    }
    // The scene can also end after the explosion has signalled but before this coroutine resumes.
    // No cancellation is thrown then, so the token is checked again.
    if (scene.IsCancellationRequested()) co_return;
    if (moveChips) moveChips();
}

// The chips above the first special one, counted from the top.
int OrdinaryChipsOnTop(const ChipsStackView& stack) {
    int n = 0;
    for (const Engine::Ref<ChipView>& chip : stack.Chips()) { // top first
        // A null entry stops the count just as a special chip does. From the top, ordinary,
        // ordinary, coin, ordinary gives 2: the chip under the coin stays.
        if (!chip || ChipConstants::IsSpecial(chip->ChipColor())) break;
        ++n;
    }
    return n;
}

// A template, because the counter states are separate types that share only Value and SetValue
// here. A counter that is not set is skipped.
template <typename T>
void Raise(const std::shared_ptr<T>& counter) {
    if (counter) counter->SetValue(counter->Value() + 1);
}

} // namespace

// Fields set beforehand win over the container. What stays unset after this is tested wherever it
// is used, so a missing binding drops only its own effect and the hit still completes.
void AdditionalCellDestroyerBehaviorTree::Inject(Engine::DiContainer& container) {
    if (!m_stacksDropCoordinates) m_stacksDropCoordinates = container.TryResolve<StacksDropCoordinates>();
    if (!m_despawnChipsCommand) m_despawnChipsCommand = container.TryResolve<IDespawnChipsCommand>();
    if (!m_weeklyQuestsObserver) m_weeklyQuestsObserver = container.TryResolve<IWeeklyQuestsObserver>();
    if (!m_mergeCheckRequestedState) m_mergeCheckRequestedState = container.TryResolve<MergeCheckRequestedState>();
    if (!m_numOfRemovedWoodenPlanksState) m_numOfRemovedWoodenPlanksState = container.TryResolve<NumOfRemovedWoodenPlanksState>();
    if (!m_collectEggsState) m_collectEggsState = container.TryResolve<CollectEggsState>();
    if (!m_collectEggsBrownState) m_collectEggsBrownState = container.TryResolve<CollectEggsBrownState>();
    if (!m_selectPepperBombTargetCommand) m_selectPepperBombTargetCommand = container.TryResolve<SelectPepperBombTargetCommand>();
    if (!m_pepperBombsTargetsState) m_pepperBombsTargetsState = container.TryResolve<PepperBombsTargetsState>();
    // This command is built here instead of resolved. It takes the despawn command as an argument,
    // so it has to come after that field has been filled above.
    if (!m_awakeSleepingTilesCommand)
        m_awakeSleepingTilesCommand =
            std::make_shared<AwakeSleepingTilesCommand>(m_despawnChipsCommand, container.TryResolve<CollectSleepingTileState>());
}

// Only the scene references are mapped to the clone's objects. The shared states and commands, and
// the move-chips function, stay as the copy constructor copied them.
void AdditionalCellDestroyerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_woodTargetView);
    map.Remap(m_eggsTargetView);
    map.Remap(m_eggsBrownTargetView);
    map.Remap(m_camera);
    map.Remap(m_pepperBombExplosionRunner);
    map.Remap(m_sleepingTileTargetView);
    map.Remap(m_triggeringGemsCommand);
    map.Remap(m_playOneShotEffect);
}

BehaviorTree::NodePtr AdditionalCellDestroyerBehaviorTree::Build(Engine::Ref<CellView> cell) {
    using BehaviorTree::ActionNode;
    using BehaviorTree::NodeStatus;
    Engine::Ref<AdditionalCellDestroyerBehaviorTree> self(*this);
    auto hit = std::make_shared<Hit>();
    // The steps test self and cell when they run, not when the tree is built, since the wait for
    // the launch lies between Branch and Finish.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<ActionNode>([hit] {
            // Branch sets this only when it takes chips. Without the reset, a tree that took 3
            // chips and then ran on a plank cell would pop 3 again.
            hit->chipsToRemove = 0;
            hit->chips.clear();
            // Branches without a rocket leave this completed task in place, so the waiting step
            // passes at once.
            hit->launch = Engine::Task<>::CompletedTask();
        }),
        std::make_shared<BehaviorTree::FuncNode>([self, cell, hit] {
            return self && cell && self->Branch(cell, *hit) ? NodeStatus::Success : NodeStatus::Failure;
        }),
        std::make_shared<BehaviorTree::TaskNode>([hit] { return hit->launch; }),
        std::make_shared<ActionNode>([self, cell, hit] {
            if (self && cell) self->Finish(cell, *hit);
        }),
    });
}

// Returns false only for a cell that reaches the default case without chips. The other paths
// return true even when an optional collaborator is unset, so Finish still wakes, collects and
// queues.
bool AdditionalCellDestroyerBehaviorTree::Branch(const Engine::Ref<CellView>& cell, Hit& hit) {
    switch (cell->LockType()) {
    case CellLockType::WoodPlanks: {
        Raise(m_numOfRemovedWoodenPlanksState);
        RemoveCellWoodPlanksInput input;
        input.RemoveWoodNum = 1;
        // Without a target view the plank flies to the origin of the world.
        input.ScoreFlyTo = m_woodTargetView ? m_woodTargetView->GetTransform().Position() : Engine::Vector3{0, 0, 0};
        input.FieldCamera = m_camera;
        input.TargetView = m_woodTargetView;
        if (const auto& planks = cell->RemoveWoodPlanksCommand()) {
            planks->Execute(std::move(input));
        } else if (cell->WoodPlanks() > 0) {
            // A cell without its plank command loses the plank at once.
            cell->SetWoodPlanks(cell->WoodPlanks() - 1);
            // Here the view's counter is advanced directly, as no plank command runs to do it. The
            // cell opens only with its last plank: 3 to 2 keeps it locked, 1 to 0 unlocks it.
            if (m_woodTargetView && m_woodTargetView->Increment()) m_woodTargetView->Increment()->Execute();
            if (cell->WoodPlanks() == 0) cell->UnlockCell();
        }
        return true;
    }
    case CellLockType::ChickenNest:
        LayEgg(cell, false);
        return true;
    case CellLockType::ChickenNestBrown:
        LayEgg(cell, true);
        return true;
    case CellLockType::PepperBombs:
        LaunchRocket(cell, hit);
        return true;
    case CellLockType::Score:
    case CellLockType::ScorePercent:
    case CellLockType::ScoreTable:
        // chipsToRemove stays 0 in this branch, so opening a cell takes no chips from a stack it
        // may hold.
        if (const auto& unlock = cell->UnlockCellCommand())
            unlock->Execute();
        else
            cell->UnlockCell();
        if (m_playOneShotEffect) m_playOneShotEffect->Play(PlayOneShotEffectIds::SoundEffect::LockedTilesActivation);
        if (m_stacksDropCoordinates) m_stacksDropCoordinates->Add(cell->FieldCoordinates());
        if (m_mergeCheckRequestedState) m_mergeCheckRequestedState->SetValue(true);
        if (m_weeklyQuestsObserver) m_weeklyQuestsObserver->Notify("unlock_tiles", 1);
        return true;
    default: {
        const auto& stack = cell->ChipsStackView();
        if (!stack || stack->ChipsCount() < 1) return false;
        // Only counted here; Finish does the popping. The count is 0 when the top chip is special,
        // and the hit still succeeds, which lets Finish deal with that chip.
        hit.chipsToRemove = OrdinaryChipsOnTop(*stack);
        return true;
    }
    }
}

// The counter rises at once, while its view follows when the reward has played. The view shows the
// counter's value at that moment: if two hits raise it from 4 to 6 before the first reward ends,
// the first update already shows 6.
void AdditionalCellDestroyerBehaviorTree::LayEgg(const Engine::Ref<CellView>& cell, bool brown) {
    // Both counters are converted to their common base, so one path serves both nests.
    const std::shared_ptr<LevelTargetCounterState> counter =
        brown ? std::shared_ptr<LevelTargetCounterState>(m_collectEggsBrownState) : std::shared_ptr<LevelTargetCounterState>(m_collectEggsState);
    Raise(counter);
    Engine::Ref<BaseLevelTargetView> view = brown ? m_eggsBrownTargetView : m_eggsTargetView;
    Engine::Ref<ChickenNestView> nest = brown ? cell->ChickenNestBrownView() : cell->ChickenNestView();
    Engine::Ref<ChickenNestRewardEffect> reward = nest ? nest->CreateReward() : Engine::Ref<ChickenNestRewardEffect>();
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    auto layEgg = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::TaskNode>([reward, view] {
            return reward ? reward->PlayAsync({view, 1}) : Engine::Task<>::CompletedTask();
        }),
        std::make_shared<BehaviorTree::ActionNode>([view, counter, scene] {
            // The sequence is not awaited by the hit, so the scene may have ended while the reward
            // was playing; the view is then left alone.
            if (scene.IsCancellationRequested() || !view || !view->UpdateCounter()) return;
            view->UpdateCounter()->Execute(counter ? counter->Value() : 0);
        }),
    });
    BehaviorTree::BehaviorTreeExtensions::EndWithOtherRunner(layEgg, 1000)->Execute();
}

// The order is fixed: choose a target, list it, start waiting for the explosion, then launch.
// Waiting starts first because the path without a launcher can signal before this method returns.
void AdditionalCellDestroyerBehaviorTree::LaunchRocket(const Engine::Ref<CellView>& cell, Hit& hit) {
    const FieldCoordinates launcher = cell->FieldCoordinates();
    std::vector<GetPepperBombTargetOutput> outputs;
    if (m_selectPepperBombTargetCommand) outputs = m_selectPepperBombTargetCommand->Execute({{1, launcher}});
    Engine::Ref<PepperBombsView> bombs = cell->PepperBombsView();
    // Also taken when there is no selection command. No explosion is awaited on this path, so the
    // move-chips runner is not started from here; the cell is still queued by Finish.
    if (outputs.empty()) {
        Engine::Ref<PepperBombsRemoveCommand> remove = bombs ? bombs->PepperBombsRemoveCommand() : Engine::Ref<PepperBombsRemoveCommand>();
        if (!remove) remove = cell->GetGameObject().GetComponent<PepperBombsRemoveCommand>();
        if (remove) {
            remove->Execute();
        } else if (bombs && bombs->Current()->Value() > 0) {
            // A cell without its removal command loses the bomb at once.
            bombs->Current()->SetValue(bombs->Current()->Value() - 1);
            if (bombs->Current()->Value() == 0) cell->UnlockCell();
        }
        return;
    }
    // Added to the rockets still in flight: each landing removes one entry.
    if (m_pepperBombsTargetsState)
        for (const GetPepperBombTargetOutput& output : outputs) m_pepperBombsTargetsState->Add(output.To);
    Engine::TaskCompletionSource<bool> exploded;
    std::vector<PepperBombsLaunchInput> launches;
    for (const GetPepperBombTargetOutput& output : outputs) {
        PepperBombsLaunchInput launch;
        launch.TargetOutput = output;
        // The runner is handed the source to signal. Without a runner the callback signals by
        // itself, or the wait would last until the scene ends.
        launch.OnComplete = [runner = m_pepperBombExplosionRunner, exploded, to = output.To] {
            if (runner)
                runner->Execute(exploded, to);
            else
                exploded.TrySetResult(true);
        };
        // A rocket that cannot leave would never explode: it signals at once.
        launch.OnNotLaunched = [exploded, listed = m_pepperBombsTargetsState, to = output.To] {
            // No landing will take this target off the list, so it is removed here; otherwise it
            // would go on counting as a rocket in flight.
            if (listed) listed->Remove(to);
            exploded.TrySetResult(false);
        };
        launches.push_back(std::move(launch));
    }
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    // Left running on its own: the hit waits for the rocket to leave, not for it to land.
    RunTurnAfter(exploded, m_moveChipsRunner, scene).Forget();
    Engine::Ref<PepperBombsLaunchCommand> command = bombs ? bombs->PepperBombsLaunchCommand() : Engine::Ref<PepperBombsLaunchCommand>();
    if (!command) command = cell->GetGameObject().GetComponent<PepperBombsLaunchCommand>();
    if (command) {
        // Kept in the Hit so that the tree's next step can await it.
        hit.launch = command->Execute(std::move(launches), Engine::CancellationToken::None());
        return;
    }
    // A cell without a launcher (boards built without rockets): the bombs leave at once.
    for (PepperBombsLaunchInput& launch : launches) {
        // Each launch uses up one bomb. With 1 bomb and 2 launches, the first brings the count to
        // 0 and opens the cell, and the second is reported as not launched.
        if (!bombs || bombs->Current()->Value() <= 0) {
            launch.OnNotLaunched();
            continue;
        }
        bombs->Current()->SetValue(bombs->Current()->Value() - 1);
        if (bombs->Current()->Value() == 0) cell->UnlockCell();
        // Nothing flies here, so the entry is taken off before OnComplete starts the explosion.
        if (m_pepperBombsTargetsState) m_pepperBombsTargetsState->Remove(launch.TargetOutput.To);
        launch.OnComplete();
    }
}

// Popping comes first because waking and collecting look at the chip that is now on top.
// Despawning comes last, working from the handles saved while popping. The count check guards
// against a stack that has shrunk since Branch: 4 asked for with 3 left pops 3.
void AdditionalCellDestroyerBehaviorTree::Finish(const Engine::Ref<CellView>& cell, Hit& hit) {
    if (const auto& stack = cell->ChipsStackView())
        for (int i = 0; i < hit.chipsToRemove && stack->ChipsCount() > 0; ++i)
            hit.chips.push_back(stack->PopChipCommand()->Execute(nullptr));
    if (m_awakeSleepingTilesCommand) m_awakeSleepingTilesCommand->Execute(cell, m_sleepingTileTargetView);
    if (m_triggeringGemsCommand) m_triggeringGemsCommand->Execute(cell);
    if (m_stacksDropCoordinates) m_stacksDropCoordinates->Add(cell->FieldCoordinates());
    if (m_despawnChipsCommand)
        for (const Engine::Ref<ChipView>& chip : hit.chips)
            if (chip) m_despawnChipsCommand->Execute(chip);
    // The Hit outlives this step, so clearing the list lets go of the despawned chips.
    hit.chips.clear();
}

} // namespace Client::Runtime
