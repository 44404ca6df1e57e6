/*
 * Plays a computed list of board changes step by step: chips flip between cells, finished blocks
 * leave, planks, eggs and pepper-bomb rockets follow, then coins, tiles and gems are collected.
 * Execute guards the run and restores the board flags, PlaySteps walks the list, and DoFlips,
 * DoBlockRemoves, LaunchPepperBombs and DoChipsCollect animate one part each. They share the
 * counters in m_states, which come from the container where bound, so progress shown here is
 * visible to whoever else resolves them. Totals rise only after the matching animation, and the
 * end-of-level test reads those totals. Code that resumes after a wait checks that the component,
 * and mostly the scene, still exists before it touches members.
 */
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "engine/App/FrameTime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipFlipCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SleepingTileChipView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionRunner.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/WholeMilliseconds.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"

namespace Client::Runtime {
namespace {

using Sound = PlayOneShotEffectIds::SoundEffect;
using HapticType = Haptic::HapticConfig::EntryType;

// Groups cells by cell, counting repeats, in the order of first appearance.
std::vector<std::pair<FieldCoordinates, int>> CountByCell(const std::vector<FieldCoordinates>& cells) {
    // One list entry stands for one plank, egg or rocket, so the count is an amount. For example
    // the cells A, B, A give (A, 2), (B, 1).
    std::vector<std::pair<FieldCoordinates, int>> groups;
    for (const FieldCoordinates& cell : cells) {
        // A linear search keeps the order of first appearance, which a map would lose.
        auto it = std::find_if(groups.begin(), groups.end(), [&cell](const auto& group) { return group.first == cell; });
        if (it == groups.end())
            groups.emplace_back(cell, 1);
        else
            ++it->second;
    }
    return groups;
}

void SetCollider(const Engine::Ref<CellView>& cell, bool enabled) {
    if (cell && cell->Collider()) cell->Collider()->SetEnabled(enabled);
}

void UpdateIndicator(const Engine::Ref<CellView>& cell) {
    if (!cell) return;
    if (auto indicator = cell->UpdateCollectibleIndicatorCommand()) indicator->Execute();
}

// A missing cell and a missing stack both count as 0 chips, so callers need only one test before
// they use the stack.
int ChipsOn(const Engine::Ref<CellView>& cell) {
    return cell && cell->ChipsStackView() ? cell->ChipsStackView()->ChipsCount() : 0;
}

// A state bound in the container wins over the fallback. Without a container or a binding the
// fallback is returned, so the result is null only if the fallback is.
template <typename T>
std::shared_ptr<T> Counter(Engine::DiContainer* container, std::shared_ptr<T> fallback) {
    if (container)
        if (auto bound = container->TryResolve<T>()) return bound;
    return fallback;
}

} // namespace

// Builds the counters that depend on the level. The fields not assigned here keep what the struct
// gives them by default.
FieldChangesPlaybackStates FieldChangesPlaybackStates::Fresh(std::shared_ptr<const OverrideLevelConfiguration> level) {
    FieldChangesPlaybackStates states;
    states.Score = std::make_shared<LevelScoreState>(level);
    states.Wood = std::make_shared<NumOfRemovedWoodenPlanksState>(level);
    states.Eggs = std::make_shared<CollectEggsState>(level);
    states.EggsBrown = std::make_shared<CollectEggsBrownState>(level);
    states.SleepingTiles = std::make_shared<CollectSleepingTileState>(level);
    states.Coins = std::make_shared<CollectCoinsState>(level);
    states.Gems = std::make_shared<CollectGemsState>(level);
    states.HeartGems = std::make_shared<CollectHeartGemsState>(level);
    states.StarGems = std::make_shared<CollectStarGemsState>(level);
    return states;
}

FieldChangesPlaybackStates FieldChangesPlaybackStates::Resolve(Engine::DiContainer& container,
                                                               std::shared_ptr<const OverrideLevelConfiguration> level) {
    // The fresh set comes first because it supplies the fallback for each lookup below. A state
    // that nobody has bound thus stays private to this command and still works.
    FieldChangesPlaybackStates s = Fresh(std::move(level));
    Engine::DiContainer* c = &container;
    s.InProgress = Counter(c, s.InProgress);
    s.FieldIsReady = Counter(c, s.FieldIsReady);
    s.PlacedComboStacks = Counter(c, s.PlacedComboStacks);
    s.SpeedUpBlocksRemove = Counter(c, s.SpeedUpBlocksRemove);
    s.SpeedUpFlipsDelay = Counter(c, s.SpeedUpFlipsDelay);
    s.SpeedUpFlipsAnimation = Counter(c, s.SpeedUpFlipsAnimation);
    s.CollectibleFlyDelay = Counter(c, s.CollectibleFlyDelay);
    s.Score = Counter(c, s.Score);
    s.Wood = Counter(c, s.Wood);
    s.Eggs = Counter(c, s.Eggs);
    s.EggsBrown = Counter(c, s.EggsBrown);
    s.SleepingTiles = Counter(c, s.SleepingTiles);
    s.Coins = Counter(c, s.Coins);
    s.Gems = Counter(c, s.Gems);
    s.HeartGems = Counter(c, s.HeartGems);
    s.StarGems = Counter(c, s.StarGems);
    s.ScoreAddition = Counter(c, s.ScoreAddition);
    s.WoodAddition = Counter(c, s.WoodAddition);
    s.EggsAddition = Counter(c, s.EggsAddition);
    s.EggsBrownAddition = Counter(c, s.EggsBrownAddition);
    s.SleepingTileAddition = Counter(c, s.SleepingTileAddition);
    s.CoinsAddition = Counter(c, s.CoinsAddition);
    s.GemsAddition = Counter(c, s.GemsAddition);
    s.HeartGemsAddition = Counter(c, s.HeartGemsAddition);
    s.StarGemsAddition = Counter(c, s.StarGemsAddition);
    s.PepperBombsTargets = Counter(c, s.PepperBombsTargets);
    return s;
}

// The guarded lines fill only members that are still empty, so a value set beforehand survives
// injection. TryResolve leaves a member empty when nothing is bound, which is why the uses below
// test for null.
void ShowFieldChangesCommand::Inject(Engine::DiContainer& container) {
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    if (!m_gameConfiguration) m_gameConfiguration = container.TryResolve<GameConfiguration>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_weeklyQuestsObserver) m_weeklyQuestsObserver = container.TryResolve<IWeeklyQuestsObserver>();
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_selectPepperBombTargetCommand) m_selectPepperBombTargetCommand = container.TryResolve<SelectPepperBombTargetCommand>();
    if (!m_despawnChipsCommand) m_despawnChipsCommand = container.TryResolve<IDespawnChipsCommand>();
    // Must come after the level configuration is looked up, as the fallback counters are built
    // from it. It replaces the whole set of states, so states set earlier are lost here.
    m_states = FieldChangesPlaybackStates::Resolve(container, m_levelConfiguration);
}

// Points a clone's scene references at the objects cloned with it. Injected services and the
// states are not part of this and are left as they are.
void ShowFieldChangesCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_camera);
    map.Remap(m_despawningChips);
    map.Remap(m_gameFieldView);
    map.Remap(m_pepperBombExplosionRunner);
    map.Remap(m_powerupsCanvasGroup);
    map.Remap(m_scoreTargetView);
    map.Remap(m_coinsTargetView);
    map.Remap(m_woodTargetView);
    map.Remap(m_eggsTargetView);
    map.Remap(m_eggsBrownTargetView);
    map.Remap(m_gemsTargetView);
    map.Remap(m_heartGemsTargetView);
    map.Remap(m_starGemsTargetView);
    map.Remap(m_sleepingTileTargetView);
}

// Judges by the counters of the playback, not by the board. They rise after the animations, so
// this turns true only once the progress has been played.
bool ShowFieldChangesCommand::LevelTargetAchived() const {
    return LevelBoardChecks::AllTargetsMet(m_states, m_levelConfiguration.get());
}

// Tells whether the level asks for something that is collected from chips. Score, planks and eggs
// do not count here; the callers use the answer to decide whether a cell's collectible indicator
// needs refreshing.
bool ShowFieldChangesCommand::CollectibleTargetExists() const {
    const OverrideLevelConfiguration* l = m_levelConfiguration.get();
    return l && (l->TargetCoins() > 0 || l->TargetSleepingTile() > 0 || l->TargetGems() > 0 || l->TargetHeartGems() > 0 ||
                 l->TargetStarGems() > 0);
}

// Returns the step's times in milliseconds. PlaySteps asks anew for each step, because the combo
// and the speed-up switches may change between steps.
ShowFieldChangesCommand::Timings ShowFieldChangesCommand::StepTimings() const {
    Timings t;
    if (!m_gameConfiguration) return t;
    const GameConfiguration& c = *m_gameConfiguration;
    t.DelayBeforeBlockRemove = static_cast<float>(c.DelayBeforeBlockRemove);
    t.DelayBetweenFlipAnimation = static_cast<float>(c.DelayBetweenFlipAnimation);
    t.FlipAnimationDuration = static_cast<float>(c.FlipAnimationDuration);
    // The last entry, in the map's order, whose key is at most the combo; none: factors of 1.
    const MultipliersConfiguration* record = nullptr;
    if (c.TimingsMultipliers) {
        const int combo = m_states.PlacedComboStacks->Value();
        // With keys visited as 2, 4, 6 and a combo of 5, the entries 2 and 4 qualify and 4 is
        // kept. A combo of 1 matches none and leaves the times unscaled.
        for (const auto& [key, value] : *c.TimingsMultipliers)
            if (key <= combo) record = &value;
    }
    if (!record) return t;
    // Each factor has its own switch, so a record may shorten the flips while the delay before a
    // removal stays as configured.
    if (m_states.SpeedUpBlocksRemove->Value()) t.DelayBeforeBlockRemove *= record->DelayBeforeBlockRemove;
    if (m_states.SpeedUpFlipsDelay->Value()) t.DelayBetweenFlipAnimation *= record->DelayBetweenFlipAnimation;
    if (m_states.SpeedUpFlipsAnimation->Value()) t.FlipAnimationDuration *= record->FlipAnimationDuration;
    return t;
}

// Gives the factor, above 0 and at most 1, that squeezes a merge into MaxMergeTime, which is in
// seconds. With a 300 ms flip, 100 ms between chips and 7 chips the total is 0.3 + 0.7 = 1.0 s; a
// limit of 0.5 gives 0.5, a limit of 2 gives 1. A limit of 0 or less switches the squeeze off.
float ShowFieldChangesCommand::FlipSpeedFactor(const Timings& timings, int count) const {
    const float maxMergeTime = m_gameConfiguration ? m_gameConfiguration->MaxMergeTime : 0.0f;
    if (maxMergeTime <= 0.0f) return 1.0f;
    const float total = timings.FlipAnimationDuration / 1000.0f + timings.DelayBetweenFlipAnimation / 1000.0f * count;
    return maxMergeTime < total ? maxMergeTime / total : 1.0f;
}

// Throws when there is no board at all, but may return an empty reference for a single cell. Flips
// treat that as an error, while removals and collecting skip the cell.
Engine::Ref<CellView> ShowFieldChangesCommand::Cell(const FieldCoordinates& coordinates) const {
    if (!m_gameFieldView) throw Engine::MissingObjectError("ShowFieldChangesCommand has no board view.");
    return m_gameFieldView->GetCell(coordinates);
}

void ShowFieldChangesCommand::PlaySound(Sound sound) {
    if (m_playOneShotEffect) m_playOneShotEffect->Play(sound);
}

void ShowFieldChangesCommand::PlayHaptic(HapticType type) {
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        m_playOneShotHaptic->Execute(m_hapticsConfigurationProvider->FirstEntry(type));
}

void ShowFieldChangesCommand::NotifyQuest(const char* quest, int amount) {
    if (m_weeklyQuestsObserver) m_weeklyQuestsObserver->Notify(quest, amount);
}

// Releases what a run may leave locked, however it ended. DoFlips can throw while the field is
// marked not ready, and LaunchPepperBombs can leave before it re-enables the power-ups.
void ShowFieldChangesCommand::EndPlayback() {
    m_states.InProgress->SetValue(false);
    m_states.FieldIsReady->SetValue(true);
    if (m_powerupsCanvasGroup) m_powerupsCanvasGroup->SetInteractable(true);
}

Engine::Task<> ShowFieldChangesCommand::Execute(std::shared_ptr<FieldChangesResult> changes, Engine::CancellationToken token) {
    // A level whose targets are already met plays nothing and leaves the flags untouched, so
    // EndPlayback is not needed on this path.
    if (LevelTargetAchived()) co_return;
    m_states.InProgress->SetValue(true);
    // The component can be destroyed while the steps are awaited. This reference then turns empty,
    // and the members must not be touched.
    Engine::Ref<ShowFieldChangesCommand> self(*this);
    std::exception_ptr error;
    try {
        co_await PlaySteps(std::move(changes), token);
    } catch (...) {
        // The exception is kept rather than passed on at once, so that the flags are restored
        // before the caller sees it.
        error = std::current_exception();
    }
    if (self) EndPlayback();
    if (error) std::rethrow_exception(error);
}

// Consumes the list from the front. A step is erased only when it has been played to its end, so
// after a break the current step is still in the list, less the flips and cells already taken from
// it.
Engine::Task<> ShowFieldChangesCommand::PlaySteps(std::shared_ptr<FieldChangesResult> changes, Engine::CancellationToken token) {
    if (!changes) co_return;
    Engine::Ref<ShowFieldChangesCommand> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    int flipCount = 0;
    while (!changes->Changes.empty() && !token.IsCancellationRequested() && !LevelTargetAchived()) {
        // A reference into the vector, used across the waits below. It stays valid only as long as
        // nothing else adds to or erases from Changes before the erase at the end of the loop.
        FieldChanges& step = changes->Changes.front();
        const Timings timings = StepTimings();
        if (!step.Flips.empty()) {
            // Flips cancel any remainder of an earlier countdown, so a removal in the same step
            // waits its full delay after them.
            m_delayBeforeStacksRemove = 0.0f;
            flipCount += co_await DoFlips(step.Flips, timings, token);
            if (!self || scene.IsCancellationRequested()) co_return;
        }
        // Leaves by break and not by return, so that the quest bookkeeping after the loop still
        // takes place for the flips already played.
        if (token.IsCancellationRequested()) break;

        // Starts as a finished task, so the waits further down pass at once in a step without
        // removals.
        Engine::Task<> removal = Engine::Task<>::CompletedTask();
        // DoChipsCollect adds this time to its delays. Without the reset a step that removes no
        // block would wait for the previous step's removal.
        m_blocksRemoveAnimationDuration = 0.0f;
        bool targetsMet = false;
        if (!step.BlockRemoves.empty()) {
            if (m_delayBeforeStacksRemove <= 0.0f) {
                // Configured in milliseconds, counted down in seconds: 400 becomes 0.4.
                m_delayBeforeStacksRemove = timings.DelayBeforeBlockRemove / 1000.0f;
                const bool elapsed = co_await WaitBeforeRemove(token);
                if (!self || scene.IsCancellationRequested()) co_return;
                // A false result means the token was cancelled during the wait, so no block is
                // removed.
                if (!elapsed) break;
            }
            m_delayBeforeStacksRemove = 0.0f;
            PlaySound(Sound::RemoveBlock);
            PlayHaptic(HapticType::CollectChips);
            // The plank and egg lists are copied because the test before the collecting still
            // reads them. The other two are handed over, and cleared afterwards since a moved-from
            // vector has no specified content.
            removal = DoBlockRemoves(std::move(step.BlockRemoves), step.WoodRemoves, step.CollectEggs, step.CollectEggsBrown,
                                     std::move(step.PepperBombLaunching), token);
            step.BlockRemoves.clear();
            step.PepperBombLaunching.clear();
            // The combo ends with the removal. This step's times were taken before, so the reset
            // affects only the steps that follow.
            m_states.PlacedComboStacks->SetValue(0);
            targetsMet = LevelTargetAchived();
        }
        if (targetsMet) {
            // The removal goes on by itself; the playback ends without waiting for it.
            removal.Forget();
            break;
        }

        // This timer runs beside the collecting and sets the earliest moment for updating a gem
        // counter. With a delay of 500 ms and collecting that took 300 ms, about 200 ms are left
        // to wait.
        const auto flyDelay = std::chrono::milliseconds(static_cast<long long>(m_states.CollectibleFlyDelay->Value()));
        Engine::Task<> collectibleTimer = Engine::Delay(flyDelay, scene);
        // Planks and eggs finish before anything is collected, unless the step also wakes sleeping
        // tiles. Then the collecting starts beside the removal, and DoChipsCollect waits for it
        // later.
        const bool sleepingTiles = !step.CollectSleepingTile.empty();
        if (!sleepingTiles && (!step.WoodRemoves.empty() || !step.CollectEggs.empty() || !step.CollectEggsBrown.empty()))
            co_await removal;
        bool collected = false;
        if (!step.CollectCoins.empty()) {
            co_await DoChipsCollect(CollectType::CollectCoins, step.CollectCoins, removal, token);
            // The coin display is a member, so it may be updated only if the component outlived
            // the wait.
            if (!self) co_return;
            UpdateCoinsTargetUI();
            collected = true;
        }
        if (!step.CollectSleepingTile.empty()) {
            co_await DoChipsCollect(CollectType::CollectSleepingTile, step.CollectSleepingTile, removal, token);
            collected = true;
        }
        // Ties a gem kind to its cells, its display and its counter. The counter is reached
        // through a function, so it is read after DoChipsCollect has raised it and not when the
        // table is built.
        struct GemPhase {
            CollectType type;
            std::vector<FieldCoordinates>* cells;
            Engine::Ref<BaseLevelTargetView> view;
            int (*count)(const FieldChangesPlaybackStates&);
        };
        const GemPhase phases[] = {
            {CollectType::CollectGems, &step.CollectGems, m_gemsTargetView,
             [](const FieldChangesPlaybackStates& s) { return s.Gems->Value(); }},
            {CollectType::CollectHeartGems, &step.CollectHeartGems, m_heartGemsTargetView,
             [](const FieldChangesPlaybackStates& s) { return s.HeartGems->Value(); }},
            {CollectType::CollectStarGems, &step.CollectStarGems, m_starGemsTargetView,
             [](const FieldChangesPlaybackStates& s) { return s.StarGems->Value(); }},
        };
        bool starGems = false;
        for (const GemPhase& phase : phases) {
            // A kind with no cells is skipped entirely, so its display is not refreshed and the
            // timer is not awaited for it.
            if (phase.cells->empty()) continue;
            co_await DoChipsCollect(phase.type, *phase.cells, removal, token);
            // Several gem kinds in one step share the timer, so later kinds usually find it
            // finished. Its cancellation is swallowed because the scene check below decides
            // whether to go on.
            if (!collectibleTimer.IsCompleted()) {
                try {
                    co_await collectibleTimer;
                } catch (const Engine::TaskCanceledError&) {
                }
            }
            if (!self || scene.IsCancellationRequested()) co_return;
            if (phase.view && phase.view->UpdateCounter()) phase.view->UpdateCounter()->Execute(phase.count(m_states));
            if (phase.type == CollectType::CollectStarGems)
                starGems = true;
            else
                collected = true;
        }
        // DoChipsCollect has already awaited the removal, so the wait is needed only in a step
        // that collected nothing. Without it the next step would start while blocks are still
        // leaving.
        if (!starGems && !collected) co_await removal;
        if (!self) co_return;
        // Ends the life of the step reference; nothing may use it after this.
        changes->Changes.erase(changes->Changes.begin());
    }
    // Counts flips between cells, not single chips, and reports whole groups of three: 7 flips
    // report 2, while 2 flips report nothing.
    if (flipCount > 2) NotifyQuest("merge_3_blocks", flipCount / 3);
    if (m_playerProfile) {
        m_playerProfile->SavedWeeklyQuestsProgress.Remove("merge_3_blocks");
        m_playerProfile->SavedWeeklyQuestsProgress.Remove("collect_chips");
    }
}

// Waits until m_delayBeforeStacksRemove has run down and returns true, or false if the token was
// cancelled. Update does the counting, so the wait follows frame time and needs the component to
// be updated. Only one wait may be pending, as a new one replaces the stored source.
Engine::Task<bool> ShowFieldChangesCommand::WaitBeforeRemove(Engine::CancellationToken token) {
    if (m_delayBeforeStacksRemove <= 0.0f || token.IsCancellationRequested()) co_return !token.IsCancellationRequested();
    m_countdown.emplace();
    m_countdownToken = token;
    // The task is taken before waiting, because Update clears m_countdown when it completes the
    // wait.
    Engine::Task<bool> done = m_countdown->Task();
    co_return co_await done;
}

void ShowFieldChangesCommand::Update() {
    if (!m_countdown) return;
    // A cancelled token skips the counting, so the waiter is released with false on the next frame
    // and not after the full delay.
    if (!m_countdownToken.IsCancellationRequested()) {
        // For example 0.4 s with frames of 0.25 s leaves 0.15, then -0.1, so the wait ends on the
        // second frame.
        m_delayBeforeStacksRemove -= Engine::FrameTime::Current().DeltaTime();
        if (m_delayBeforeStacksRemove > 0.0f) return;
    }
    // The source is moved out and the member cleared before the result is set. Completing it may
    // resume the waiter at once, and that code must find no countdown pending.
    Engine::TaskCompletionSource<bool> countdown = std::move(*m_countdown);
    m_countdown.reset();
    countdown.TrySetResult(!m_countdownToken.IsCancellationRequested());
}

// Cancels a pending wait, since no further Update would ever finish it. The waiting playback then
// ends with a cancellation error.
void ShowFieldChangesCommand::OnDestroy() {
    if (m_countdown) m_countdown->TrySetCanceled();
    m_countdown.reset();
}

// Plays the flips one after another and returns how many were completed. The stacks themselves
// change at once; only the chips' movement takes time. A finished flip is removed from the list,
// so a cancelled run leaves the ones not played.
Engine::Task<int> ShowFieldChangesCommand::DoFlips(std::vector<FieldChanges::Flip>& flips, Timings timings,
                                                   Engine::CancellationToken token) {
    Engine::Ref<ShowFieldChangesCommand> self(*this);
    int played = 0;
    const float rotation = m_levelConfiguration ? m_levelConfiguration->GameBoardRotation() : 0.0f;
    while (!flips.empty() && !token.IsCancellationRequested()) {
        const FieldChanges::Flip flip = flips.front();
        m_states.FieldIsReady->SetValue(false);
        Engine::Ref<CellView> source = Cell(flip.Source);
        Engine::Ref<CellView> target = Cell(flip.Target);
        // A flip names both cells as existing, so a missing one means that the changes do not fit
        // the board. The error ends the playback through Execute.
        if (!source || !target)
            throw Engine::InvalidOperationError(fmt::format("Flip between cells {} and {} that the board lacks", flip.Source.ToString(),
                                                            flip.Target.ToString()));
        const float factor = FlipSpeedFactor(timings, flip.ChipCount);
        // The position of the target in this list is its direction, so the list's order must match
        // the angles: one place is 60 degrees. With a board rotation of 30 and the target at index
        // 2 the angle is 30 + 120 = 150.
        const auto& neighbours = GameFieldHelpers::GetAdjacentCellsCoordinates(flip.Source);
        int direction = -1;
        for (int i = 0; i < static_cast<int>(neighbours.size()); ++i)
            if (neighbours[static_cast<std::size_t>(i)] == flip.Target) {
                direction = i;
                break;
            }
        if (direction < 0)
            throw Engine::InvalidOperationError(fmt::format("Target cell {0} is not adjacent to source cell {1}",
                                                            flip.Target.ToString(), flip.Source.ToString()));
        const float angle = rotation + static_cast<float>(direction) * 60.0f;
        // Both cells ignore touches while their stacks are being rebuilt.
        SetCollider(source, false);
        SetCollider(target, false);
        // Stays finished if no chip has a flip command, and the wait below then passes at once.
        Engine::Task<> last = Engine::Task<>::CompletedTask();
        ChipsStackView& from = *source->ChipsStackView();
        ChipsStackView& to = *target->ChipsStackView();
        for (int i = 0; i < flip.ChipCount && from.ChipsCount() > 0; ++i) {
            Engine::Ref<ChipView> chip = from.PopChipCommand()->Execute(nullptr);
            // Must be read before the push; afterwards the stack would give the place above this
            // chip.
            const Engine::Vector3 position = to.NextChipPosition();
            to.PushChipCommand()->Execute(chip);
            Engine::Ref<ChipFlippableView> flippable = chip->GetGameObject().GetComponent<ChipFlippableView>();
            if (flippable && flippable->ChipFlipCommand()) {
                PlayChipFlipInput input;
                input.Angle = angle;
                input.Target = position;
                input.FlipAnimationMultiplier = factor;
                // In seconds. Chip 2 with a factor of 0.5 and 100 ms between chips starts after 2
                // * 0.5 * 100 / 1000 = 0.1 s. The duration below is passed unscaled, with the
                // factor beside it.
                input.Delay = static_cast<float>(i) * factor * timings.DelayBetweenFlipAnimation / 1000.0f;
                input.FlipAnimationDuration = static_cast<int>(timings.FlipAnimationDuration);
                // Only the newest task is kept. The chips start in turn and that one has the
                // longest delay, so its end stands for the end of the flip.
                last = flippable->ChipFlipCommand()->Execute(input, token);
            }
        }
        // The stacks are in their final state here, so the field counts as ready although the
        // chips are still in the air.
        m_states.FieldIsReady->SetValue(true);
        SetCollider(source, true);
        SetCollider(target, true);
        // During the animation only a cell left empty reacts to touches. A cell with chips is
        // switched on again once the last chip has landed.
        if (ChipsOn(source) > 0) SetCollider(source, false);
        if (ChipsOn(target) > 0) SetCollider(target, false);
        co_await last;
        if (!self) co_return played;
        PlayHaptic(HapticType::EndOfMerge);
        SetCollider(source, true);
        SetCollider(target, true);
        // Removed only after it was played and after the component check, so the list and the
        // returned count agree.
        flips.erase(flips.begin());
        ++played;
        if (CollectibleTargetExists()) {
            UpdateIndicator(source);
            UpdateIndicator(target);
        }
    }
    co_return played;
}

// Takes its lists by value because it can outlive the step that started it: PlaySteps lets it run
// on alone once the targets are met. Everything visible is started first, then the rockets are
// awaited, and the totals come last.
Engine::Task<> ShowFieldChangesCommand::DoBlockRemoves(std::vector<FieldChanges::BlockRemove> blockRemoves,
                                                       std::vector<FieldCoordinates> woodRemoves,
                                                       std::vector<FieldCoordinates> collectEggs,
                                                       std::vector<FieldCoordinates> collectEggsBrown,
                                                       std::vector<FieldCoordinates> pepperBombs, Engine::CancellationToken token) {
    Engine::Ref<ShowFieldChangesCommand> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    m_states.FieldIsReady->SetValue(false);
    int score = 0;
    bool removed = false;
    float longest = 0.0f;
    std::vector<Engine::Ref<ChipView>> chips;
    const int scorePerChip = m_gameConfiguration ? m_gameConfiguration->ScorePerChip : 0;
    const bool scoreTarget = m_levelConfiguration && m_levelConfiguration->TargetScore() >= 1;
    for (const FieldChanges::BlockRemove& block : blockRemoves) {
        NotifyQuest("collect_chips", block.BlockSize);
        Engine::Ref<CellView> cell = Cell(block.Cell);
        if (!cell || ChipsOn(cell) == 0) continue;
        SetCollider(cell, false);
        ChipsStackView& stack = *cell->ChipsStackView();
        Engine::Ref<ChipView> top = stack.PeekChipCommand()->Execute();
        // The time until the last chip of the block is gone. With a hide time of 0.4 s and 12
        // chips 0.05 s apart it is 1.0 s; a maximum of 0.8 s then gives a factor of 0.8, which
        // shortens the hiding and the gaps alike.
        float removal = top->HideDuration() + m_delayBetweenChipsRemove * static_cast<float>(block.BlockSize);
        float factor = 1.0f;
        if (removal > m_maxRemoveDuration) {
            factor = m_maxRemoveDuration / removal;
            removal = m_maxRemoveDuration;
        }
        if (scoreTarget && cell->ShowFlyChipsEffectCommand()) {
            const Engine::Vector3 world = top->GetTransform().Position();
            // The effect starts at a screen position. Without a camera the world position is
            // passed on as it is.
            const Engine::Vector3 from = m_camera ? m_camera->WorldToScreenPoint(world) : world;
            cell->ShowFlyChipsEffectCommand()->Execute(from, top->ChipColor());
        }
        if (stack.RemoveChipsEffect()) stack.RemoveChipsEffect()->Play();
        // The second condition guards against a block size above the chips present, which would
        // otherwise pop from an empty stack.
        for (int i = 0; i < block.BlockSize && stack.ChipsCount() > 0; ++i) {
            Engine::Ref<ChipView> chip = stack.PopChipCommand()->Execute(m_despawningChips ? m_despawningChips.Get() : nullptr);
            // The chips are held until their hiding has finished and are despawned together at the
            // end.
            chips.push_back(chip);
            if (chip->ChipHidingState()) chip->ChipHidingState()->SetValue(true);
            // The delay grows with the index: a factor of 0.8 and a gap of 0.05 s start chip 3
            // after 0.12 s.
            if (chip->HideCommand()) chip->HideCommand()->Execute(factor, factor * m_delayBetweenChipsRemove * static_cast<float>(i));
        }
        // The cells are cleared side by side, so the longest removal counts and not the sum.
        longest = std::max(longest, removal);
        score += block.BlockSize * scorePerChip;
        SetCollider(cell, true);
        removed = true;
        if (CollectibleTargetExists()) UpdateIndicator(cell);
    }

    // Planks, grouped by cell; a cell without its plank command loses them at once.
    for (const auto& [coordinates, count] : CountByCell(woodRemoves)) {
        Engine::Ref<CellView> cell = Cell(coordinates);
        if (!cell) continue;
        if (auto planks = cell->GetGameObject().GetComponent<RemoveCellWoodPlanksCommand>()) {
            RemoveCellWoodPlanksInput input;
            input.RemoveWoodNum = count;
            input.ScoreFlyTo = m_woodTargetView ? m_woodTargetView->GetTransform().Position() : Engine::Vector3{0, 0, 0};
            input.FieldCamera = m_camera;
            input.TargetView = m_woodTargetView;
            planks->Execute(std::move(input));
            // The plank command takes over the whole job for this cell, so the direct change below
            // must not run as well.
            continue;
        }
        if (cell->WoodPlanks() <= 0) continue;
        // Never goes below zero. With 3 planks and a count of 5, left is 0 and taken is 3, so the
        // display rises by 3.
        const int left = std::max(0, cell->WoodPlanks() - count);
        const int taken = cell->WoodPlanks() - left;
        cell->SetWoodPlanks(left);
        for (int k = 0; k < taken; ++k)
            if (m_woodTargetView && m_woodTargetView->Increment()) m_woodTargetView->Increment()->Execute();
        // The cell opens only when its last plank is gone.
        if (left == 0) cell->UnlockCell();
    }
    // Eggs, grouped by nest; the rewards play on without the playback waiting for them.
    for (int brown = 0; brown < 2; ++brown) {
        const std::vector<FieldCoordinates>& list = brown ? collectEggsBrown : collectEggs;
        const Engine::Ref<BaseLevelTargetView>& view = brown ? m_eggsBrownTargetView : m_eggsTargetView;
        for (const auto& [coordinates, count] : CountByCell(list)) {
            Engine::Ref<CellView> cell = Cell(coordinates);
            Engine::Ref<ChickenNestView> nest;
            if (cell) nest = brown ? cell->ChickenNestBrownView() : cell->ChickenNestView();
            // If the cell does not name its nest, the nest components on its object are searched
            // for one of the right kind. If several match, the last is used.
            if (cell && !nest)
                for (const auto& candidate : cell->GetGameObject().GetComponents<ChickenNestView>())
                    if (candidate->m_brown == (brown == 1)) nest = candidate;
            if (nest && nest->CreateReward()) {
                // The reward receives the display and the amount. Without a nest or a reward the
                // display is raised here directly, once per egg.
                nest->CreateReward()->Play({view, count});
            } else {
                for (int k = 0; k < count; ++k)
                    if (view && view->Increment()) view->Increment()->Execute();
            }
        }
    }

    if (!pepperBombs.empty()) {
        // The field stays not ready until the rockets are done, and the wait for the hidden chips
        // begins only after that.
        co_await LaunchPepperBombs(std::move(pepperBombs));
        if (!self || scene.IsCancellationRequested()) co_return;
    }
    m_states.FieldIsReady->SetValue(true);
    if (!removed) co_return;
    // Published for DoChipsCollect, which delays its chips by this time so that they leave after
    // the blocks.
    m_blocksRemoveAnimationDuration = longest;
    try {
        co_await Engine::Delay(WholeMilliseconds(longest), scene);
    } catch (const Engine::TaskCanceledError&) {
        // The scene has ended, so neither the totals nor the display are updated.
        co_return;
    }
    if (!self) co_return;
    if (m_scoreTargetView && m_scoreTargetView->FlyHexidentsEffect()) m_scoreTargetView->FlyHexidentsEffect()->Play();
    if (m_despawnChipsCommand)
        for (auto& chip : chips)
            if (chip) m_despawnChipsCommand->Execute(chip);
    // The lists hold one entry per plank or egg, so their sizes are the amounts. The groups made
    // above would count cells.
    const int planks = static_cast<int>(woodRemoves.size());
    const int eggs = static_cast<int>(collectEggs.size());
    const int eggsBrown = static_cast<int>(collectEggsBrown.size());
    auto& s = m_states;
    s.Score->SetValue(s.Score->Value() + score);
    s.Wood->SetValue(s.Wood->Value() + planks);
    s.Eggs->SetValue(s.Eggs->Value() + eggs);
    s.EggsBrown->SetValue(s.EggsBrown->Value() + eggsBrown);
    // What is added to a total is taken off its addition, so their sum stays the same: a score of
    // 120 with an addition of 30 becomes 150 and 0. After a cancellation the additions are left
    // alone.
    if (!token.IsCancellationRequested()) {
        s.ScoreAddition->SetValue(s.ScoreAddition->Value() - score);
        s.WoodAddition->SetValue(s.WoodAddition->Value() - planks);
        s.EggsAddition->SetValue(s.EggsAddition->Value() - eggs);
        s.EggsBrownAddition->SetValue(s.EggsBrownAddition->Value() - eggsBrown);
    }
    UpdateTargetUI();
}

// Finds the targets for all bombs, starts a rocket for each and returns when each has either
// exploded or reported that it could not leave. Each rocket has its own signal, and these signals
// are awaited, not the launch commands.
Engine::Task<> ShowFieldChangesCommand::LaunchPepperBombs(std::vector<FieldCoordinates> pepperBombs) {
    Engine::Ref<ShowFieldChangesCommand> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    std::vector<GetPepperBombTargetInput> inputs;
    // Several bombs in one cell become a single request with a count, so the cell's launcher is
    // called once with all its rockets.
    for (const auto& [cell, count] : CountByCell(pepperBombs)) inputs.push_back({count, cell});
    std::vector<GetPepperBombTargetOutput> targets;
    if (m_selectPepperBombTargetCommand) targets = m_selectPepperBombTargetCommand->Execute(inputs);
    // Added to the rockets still in flight: each landing removes one entry.
    for (const auto& target : targets) m_states.PepperBombsTargets->Add(target.To);
    // Power-ups stay locked while rockets are under way. EndPlayback unlocks them if this method
    // leaves early.
    if (m_powerupsCanvasGroup) m_powerupsCanvasGroup->SetInteractable(false);
    std::vector<Engine::Task<bool>> signals;
    std::vector<Engine::TaskCompletionSource<bool>> sources;
    for (const GetPepperBombTargetInput& input : inputs) {
        Engine::Ref<CellView> cell = Cell(input.LauncherCoordinate);
        // The bombs view's launcher, else one on the cell's object.
        Engine::Ref<PepperBombsLaunchCommand> launcher;
        if (cell && cell->PepperBombsView()) launcher = cell->PepperBombsView()->PepperBombsLaunchCommand();
        if (cell && !launcher) launcher = cell->GetGameObject().GetComponent<PepperBombsLaunchCommand>();
        std::vector<PepperBombsLaunchInput> launches;
        for (const GetPepperBombTargetOutput& target : targets) {
            if (!(target.From == input.LauncherCoordinate)) continue;
            // Copies of this source go to the callbacks and to the cancel list. This relies on the
            // copies completing the same task.
            Engine::TaskCompletionSource<bool> signal;
            signals.push_back(signal.Task());
            sources.push_back(signal);
            // The callbacks capture these locals and not the command, since a rocket may land
            // after the command is gone.
            auto runner = m_pepperBombExplosionRunner;
            auto listed = m_states.PepperBombsTargets;
            const FieldCoordinates to = target.To;
            PepperBombsLaunchInput launch;
            launch.TargetOutput = target;
            launch.OnComplete = [runner, signal, to] {
                // With a runner the signal is handed on, so the wait covers the explosion too.
                // Without one the landing itself ends the wait.
                if (runner)
                    runner->Execute(signal, to);
                else
                    signal.TrySetResult(true);
            };
            // A rocket that cannot leave would never explode: it signals at once.
            launch.OnNotLaunched = [signal, listed, to] {
                // The entry added for this rocket must go, or the target would stay listed for a
                // rocket that never arrives.
                if (listed) listed->Remove(to);
                signal.TrySetResult(false);
            };
            launches.push_back(std::move(launch));
        }
        if (launches.empty()) continue;
        if (launcher) {
            // Runs with a token that is never cancelled, because bombs already triggered have to
            // finish even if the playback is stopped. Its task is dropped, as the signals report
            // the end.
            launcher->Execute(std::move(launches), Engine::CancellationToken::None()).Forget();
            continue;
        }
        // A cell without a launcher (boards built without rockets): the bombs leave at once.
        Engine::Ref<PepperBombsView> bombs = cell ? cell->PepperBombsView() : Engine::Ref<PepperBombsView>();
        for (PepperBombsLaunchInput& launch : launches) {
            // Tested for each rocket, because Current falls with each launch. With 2 bombs and 3
            // rockets the third is logged and reported as not launched.
            if (!bombs || bombs->Current()->Value() <= 0) {
                Engine::Log::Error("PepperBombsLaunchCommand: no bomb left for the rocket to {}", launch.TargetOutput.To.ToString());
                launch.OnNotLaunched();
                continue;
            }
            bombs->Current()->SetValue(bombs->Current()->Value() - 1);
            // The cell exists here, as the bombs view was taken from it. It opens with its last
            // bomb.
            if (bombs->Current()->Value() == 0) cell->UnlockCell();
            m_states.PepperBombsTargets->Remove(launch.TargetOutput.To);
            launch.OnComplete();
        }
    }
    // The end of the scene cancels the waits, so rockets dropped in flight leave nothing waiting.
    const Engine::CancellationTokenRegistration dropped = scene.Register([sources = std::move(sources)] {
        for (const auto& source : sources) source.TrySetCanceled();
    });
    // The order of waiting does not matter, since all must finish. The results are not read: a
    // rocket that never left counts as done, like one that exploded.
    for (auto& signal : signals) {
        try {
            co_await signal;
        } catch (const Engine::TaskCanceledError&) {
        }
        if (!self || scene.IsCancellationRequested()) co_return;
    }
    // Runs once for all rockets together, and only if there was at least one.
    if (!signals.empty() && m_moveChipsRunner) m_moveChipsRunner();
    if (m_powerupsCanvasGroup) m_powerupsCanvasGroup->SetInteractable(true);
}

// Takes the chips of one kind off the board and adds them to their counter. The caller's list is
// emptied on the way. The removal started earlier in the step is awaited before this method's own
// totals, so the block totals come first.
Engine::Task<> ShowFieldChangesCommand::DoChipsCollect(CollectType collectType, std::vector<FieldCoordinates>& cells,
                                                       Engine::Task<> blockRemovesTask, Engine::CancellationToken token) {
    Engine::Ref<ShowFieldChangesCommand> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    m_states.FieldIsReady->SetValue(false);
    NotifyQuest("collect_chips", static_cast<int>(cells.size()));
    // Must be read before the loop, which empties the list.
    const int amount = static_cast<int>(cells.size());
    float delay = 0.0f;
    float flyDuration = 0.0f;
    std::vector<Engine::Ref<ChipView>> chips;
    std::vector<Engine::Task<>> wakeUps;
    const OverrideLevelConfiguration* l = m_levelConfiguration.get();
    const auto& s = m_states;
    // The flights are shown while at least one of the five collectible targets is still open,
    // whichever kind is being collected now. Chips are hidden and counted either way.
    const bool open = l && (s.Gems->Value() < l->TargetGems() || s.HeartGems->Value() < l->TargetHeartGems() ||
                            s.StarGems->Value() < l->TargetStarGems() || s.Coins->Value() < l->TargetCoins() ||
                            s.SleepingTiles->Value() < l->TargetSleepingTile());
    Engine::Ref<Engine::Transform> flyTarget;
    switch (collectType) {
    case CollectType::CollectCoins:
        if (m_coinsTargetView) flyTarget = m_coinsTargetView->GetTransform();
        break;
    case CollectType::CollectGems:
        if (m_gemsTargetView) flyTarget = m_gemsTargetView->GetTransform();
        break;
    case CollectType::CollectHeartGems:
        if (m_heartGemsTargetView) flyTarget = m_heartGemsTargetView->GetTransform();
        break;
    case CollectType::CollectStarGems:
        if (m_starGemsTargetView) flyTarget = m_starGemsTargetView->GetTransform();
        break;
    case CollectType::CollectSleepingTile:
        if (m_sleepingTileTargetView) flyTarget = m_sleepingTileTargetView->GetTransform();
        break;
    }
    while (!cells.empty()) {
        const FieldCoordinates coordinates = cells.front();
        cells.erase(cells.begin());
        Engine::Ref<CellView> cell = Cell(coordinates);
        if (!cell) continue;
        SetCollider(cell, false);
        if (ChipsOn(cell) == 0) {
            SetCollider(cell, true);
            continue;
        }
        Engine::Ref<ChipView> chip =
            cell->ChipsStackView()->PopChipCommand()->Execute(m_despawningChips ? m_despawningChips.Get() : nullptr);
        // The delay grows except at the last cell. With a gap of 0.1 s three chips get 0.1, 0.2
        // and 0.2; a single chip gets 0.
        if (!cells.empty()) delay += m_delayBetweenCoinsCollect;
        Engine::Ref<SleepingTileChipView> sleeping =
            collectType == CollectType::CollectSleepingTile ? chip->GetGameObject().GetComponent<SleepingTileChipView>()
                                                            : Engine::Ref<SleepingTileChipView>();
        // Left empty unless the chip has a wake-up effect; the test further down uses this to
        // choose the kind of reward.
        Engine::Task<> wakeUp;
        if (sleeping && sleeping->WakeUpEffect()) {
            wakeUp = sleeping->WakeUpEffect()->PlayAsync();
            // A woken tile hides without delay beside its effect. Other chips wait for their turn
            // and for the blocks to be gone.
            if (chip->HideCommand()) chip->HideCommand()->Execute(1.0f, 0.0f);
        } else if (chip->HideCommand()) {
            chip->HideCommand()->Execute(1.0f, delay + m_blocksRemoveAnimationDuration);
        }
        if (open) {
            const Engine::Vector3 to = flyTarget ? flyTarget->Position() : Engine::Vector3{0, 0, 0};
            if (wakeUp) {
                wakeUps.push_back(wakeUp);
                Engine::Vector3 from = chip->GetTransform().Position();
                from.y += 1.0f;
                Engine::Ref<PlayChipRewardCommand> reward = cell->PlaySleepingTileReward();
                Engine::Ref<BaseLevelTargetView> view = m_sleepingTileTargetView;
                // The reward starts when the tile has woken. The callback holds copies and no
                // command, and does nothing once the scene has ended.
                wakeUp.OnCompleted([reward, view, from, to, scene] {
                    if (scene.IsCancellationRequested() || !reward) return;
                    reward->Execute({from, to, view ? view->IncrementAsCommand() : nullptr});
                });
            } else {
                Engine::Ref<ShowChipCollectCommand> collect;
                switch (collectType) {
                case CollectType::CollectCoins: collect = cell->ShowCoinCollectCommand(); break;
                case CollectType::CollectGems: collect = cell->ShowGemCollectCommand(); break;
                case CollectType::CollectHeartGems: collect = cell->ShowHeartGemCollectCommand(); break;
                case CollectType::CollectStarGems: collect = cell->ShowStarGemCollectCommand(); break;
                case CollectType::CollectSleepingTile: break;
                }
                // This command takes its delay in milliseconds, unlike the hide command, which
                // takes seconds.
                if (collect) collect->Execute({cell->GetTransform().Position(), to, (delay + m_blocksRemoveAnimationDuration) * 1000.0f});
            }
        }
        // Keeps the value of the last chip. That chip also has the longest delay, so the two
        // together give the end of the collecting.
        flyDuration = chip->HideDuration();
        chips.push_back(chip);
        SetCollider(cell, true);
        UpdateIndicator(cell);
    }
    m_states.FieldIsReady->SetValue(true);
    co_await blockRemovesTask;
    if (!self || scene.IsCancellationRequested()) co_return;
    try {
        // Woken tiles are awaited by their own effects. Otherwise the time is computed: a delay of
        // 0.2 s and a hide time of 0.5 s give 0.7 s.
        if (!wakeUps.empty()) {
            for (auto& wakeUp : wakeUps) co_await wakeUp;
        } else {
            co_await Engine::Delay(WholeMilliseconds(delay + flyDuration), scene);
        }
    } catch (const Engine::TaskCanceledError&) {
    }
    // A cancelled delay ends here as well, before chips are despawned or anything is counted.
    if (!self || scene.IsCancellationRequested()) co_return;
    if (m_despawnChipsCommand)
        for (auto& chip : chips)
            if (chip) m_despawnChipsCommand->Execute(chip);
    // Moves the value from the addition to the total, as DoBlockRemoves does, and likewise leaves
    // the addition alone after a cancellation.
    auto add = [&token](auto& state, auto& addition, int value) {
        state->SetValue(state->Value() + value);
        if (!token.IsCancellationRequested()) addition->SetValue(addition->Value() - value);
    };
    switch (collectType) {
    case CollectType::CollectCoins: add(m_states.Coins, m_states.CoinsAddition, amount); break;
    case CollectType::CollectGems: add(m_states.Gems, m_states.GemsAddition, amount); break;
    case CollectType::CollectHeartGems: add(m_states.HeartGems, m_states.HeartGemsAddition, amount); break;
    case CollectType::CollectStarGems: add(m_states.StarGems, m_states.StarGemsAddition, amount); break;
    case CollectType::CollectSleepingTile: add(m_states.SleepingTiles, m_states.SleepingTileAddition, amount); break;
    }
}

// Shows the score after DoBlockRemoves has raised it, so it must be called after the totals are
// set.
void ShowFieldChangesCommand::UpdateTargetUI() {
    const int target = m_levelConfiguration ? m_levelConfiguration->TargetScore() : 0;
    const int score = m_states.Score->Value();
    if (m_scoreTargetView) {
        // A level without a score target has no bar to fill.
        if (target > 0 && m_scoreTargetView->SliderFillEffect()) {
            // The casts keep the fraction, which integer division would cut to 0: 75 of 300 fills
            // 0.25. A score above the target gives more than 1.
            m_scoreTargetView->SliderFillEffect()->EndValue() = static_cast<float>(score) / static_cast<float>(target);
            m_scoreTargetView->SliderFillEffect()->Play();
        }
        if (m_scoreTargetView->ScoreText()) m_scoreTargetView->ScoreText()->SetText(fmt::format("{}/{}", score, target));
    }
    PlaySound(Sound::ChipsCollecting2);
}

// Called after DoChipsCollect has raised the coin counter, which it reads.
void ShowFieldChangesCommand::UpdateCoinsTargetUI() {
    if (!m_coinsTargetView) return;
    const int target = m_levelConfiguration ? m_levelConfiguration->TargetCoins() : 0;
    const int coins = m_states.Coins->Value();
    // Coins are collected for any collectible target; without a coin target there is no bar
    // to fill and nothing is done.
    if (target > 0 && m_coinsTargetView->SliderFillEffect()) {
        m_coinsTargetView->SliderFillEffect()->EndValue() = static_cast<float>(coins) / static_cast<float>(target);
        m_coinsTargetView->SliderFillEffect()->Play();
    }
    // The number is shown even without a coin target. The done effect needs a target, and plays on
    // each call made once that target is reached.
    m_coinsTargetView->SetValue(coins);
    if (target > 0 && coins >= target && m_coinsTargetView->DoneEffect()) m_coinsTargetView->DoneEffect()->Play();
}

} // namespace Client::Runtime
