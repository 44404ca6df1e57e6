/*
 * Collects sleeping tiles and gems from the top of a cell's stack and sends their rewards to the
 * goal counters. Both commands pop the chip and raise the counter state immediately, while reward,
 * despawn and indicator refresh come later through callbacks. The sleeping tile waits for its
 * wake-up effect; gems are spaced by timers built on After. Because a popped chip is no longer in
 * the stack, the callbacks keep their own reference to it until it is despawned.
 */
#include "game/Sources/Runtime/Activities/GameField/Playback/ClearedCellCommands.h"

#include <chrono>

#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SleepingTileChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/WholeMilliseconds.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime {
namespace {

// Runs `then` after the delay unless the scene ended first.
template <typename F>
void After(float seconds, const Engine::CancellationToken& scene, F then) {
    Engine::Task<> wait = Engine::Delay(WholeMilliseconds(seconds), scene);
    // The task is captured so that the callback can ask how it ended: a delay cancelled by the
    // scene token also completes, but must not run the step.
    wait.OnCompleted([wait, then = std::move(then)]() mutable {
        if (!wait.IsCompletedSuccessfully()) return;
        then();
    });
}

// The point is read when this is called: for a sleeping tile before the wake-up ends, for a gem
// when its delay has passed.
Engine::Vector3 Above(const Engine::Ref<ChipView>& chip) {
    Engine::Vector3 position = chip->GetTransform().Position();
    position.y += 1.0f;
    return position;
}

} // namespace

void AwakeSleepingTilesCommand::Execute(Engine::Ref<CellView> cell, Engine::Ref<BaseLevelTargetView> goal) {
    if (!cell || !cell->ChipsStackView() || cell->ChipsStackView()->ChipsCount() == 0) return;
    ChipsStackView& stack = *cell->ChipsStackView();
    Engine::Ref<ChipView> top = stack.PeekChipCommand()->Execute();
    if (top->ChipColor() != ChipConstants::SleepingChipId) return;
    Engine::Ref<SleepingTileChipView> sleeping = top->GetGameObject().GetComponent<SleepingTileChipView>();
    // The tests come before the pop, so a chip that does not qualify stays on the stack.
    if (!sleeping) return;
    Engine::Ref<ChipView> chip = stack.PopChipCommand()->Execute(nullptr);
    Engine::Task<> wakeUp = sleeping->WakeUpEffect() ? sleeping->WakeUpEffect()->PlayAsync() : Engine::Task<>::CompletedTask();
    if (chip->HideCommand()) chip->HideCommand()->Execute(1.0f, 0.0f);
    // Both ends of the flight are fixed now and passed by value to the callback. Without a goal
    // the reward flies to the origin and carries no increment command.
    const Engine::Vector3 from = Above(chip);
    const Engine::Vector3 to = goal ? goal->GetTransform().Position() : Engine::Vector3{0, 0, 0};
    if (m_collectSleepingTileState) m_collectSleepingTileState->SetValue(m_collectSleepingTileState->Value() + 1);
    const Engine::CancellationToken scene = cell->GetGameObject().GetScene().LifetimeToken();
    auto despawn = m_despawnChipsCommand;
    wakeUp.OnCompleted([cell, goal, chip, from, to, scene, despawn] {
        // The wake-up may finish after the scene has ended or the cell is gone, so both are
        // checked before anything is touched.
        if (scene.IsCancellationRequested() || !cell) return;
        if (cell->PlaySleepingTileReward())
            cell->PlaySleepingTileReward()->Execute({from, to, goal ? goal->IncrementAsCommand() : nullptr});
        if (despawn && chip) despawn->Execute(chip);
        if (auto indicator = cell->UpdateCollectibleIndicatorCommand()) indicator->Execute();
    });
}

void TriggeringGemsCommand::Inject(Engine::DiContainer& container) {
    // A dependency that is already set is kept. One that cannot be resolved stays null, and the
    // step using it is skipped.
    if (!m_despawnChipsCommand) m_despawnChipsCommand = container.TryResolve<IDespawnChipsCommand>();
    if (!m_collectGemsState) m_collectGemsState = container.TryResolve<CollectGemsState>();
    if (!m_starGemsState) m_starGemsState = container.TryResolve<CollectStarGemsState>();
    if (!m_heartGemsState) m_heartGemsState = container.TryResolve<CollectHeartGemsState>();
}

void TriggeringGemsCommand::Execute(Engine::Ref<CellView> cell) {
    if (!cell || !cell->ChipsStackView()) return;
    ChipsStackView& stack = *cell->ChipsStackView();
    const Engine::CancellationToken scene = cell->GetGameObject().GetScene().LifetimeToken();
    float delay = 0.0f;
    // Each pass pops one chip, so the loop ends at the first chip that is not a gem or at an empty
    // stack. It runs through in one call; the delays alone spread the gems out in time.
    while (stack.ChipsCount() > 0 && ChipConstants::IsGem(stack.PeekChipCommand()->Execute()->ChipColor())) {
        Engine::Ref<ChipView> chip = stack.PeekChipCommand()->Execute();
        // The hide command gets the delay as an argument, so it is called at once, before the chip
        // leaves the stack.
        if (chip->HideCommand()) chip->HideCommand()->Execute(1.0f, delay);
        stack.PopChipCommand()->Execute(nullptr);
        Engine::Ref<PlayChipRewardCommand> reward;
        Engine::Ref<BaseLevelTargetView> goal;
        const Chip symbol = chip->ChipColor();
        if (symbol == ChipConstants::StarGemChipId) {
            if (m_starGemsState) m_starGemsState->SetValue(m_starGemsState->Value() + 1);
            reward = cell->PlayStarGemReward;
            goal = m_starGemsTargetView;
        } else if (symbol == ChipConstants::HeartGemChipId) {
            if (m_heartGemsState) m_heartGemsState->SetValue(m_heartGemsState->Value() + 1);
            reward = cell->PlayHeartGemReward;
            goal = m_heartGemsTargetView;
        } else {
            if (m_collectGemsState) m_collectGemsState->SetValue(m_collectGemsState->Value() + 1);
            reward = cell->PlayRegularGemReward;
            goal = m_gemsTargetView;
        }
        After(delay, scene, [chip, reward, goal] {
            if (!goal || !reward || !chip) return;
            reward->Execute({Above(chip), goal->GetTransform().Position(), goal->IncrementAsCommand()});
        });
        auto despawn = m_despawnChipsCommand;
        // Counted from the call, not from the previous gem: the third gem at an interval of 0.1
        // with a hide of 0.4 returns at 0.2 + 0.4 = 0.6 seconds.
        After(delay + chip->HideDuration(), scene, [cell, chip, despawn] {
            if (!cell) return;
            if (despawn && chip) despawn->Execute(chip);
            // The stack is read when the timer fires, so gems popped by the loop no longer count
            // and chips added since do.
            bool special = false;
            for (const Engine::Ref<ChipView>& rest : cell->ChipsStackView()->Chips())
                if (rest && ChipConstants::IsSpecial(rest->ChipColor())) special = true;
            if (special) {
                if (auto indicator = cell->UpdateCollectibleIndicatorCommand()) indicator->Execute();
            } else if (cell->HideCollectibleIndicatorsCommand()) {
                cell->HideCollectibleIndicatorsCommand()->Execute();
            }
        });
        delay += m_animationInterval;
    }
}

} // namespace Client::Runtime
