#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime {

class PepperBombExplosionRunner;

// The states the playback reads and writes; Resolve takes the scene's bindings.
struct FieldChangesPlaybackStates {
    std::shared_ptr<FieldChangesDisplayInProgressState> InProgress = std::make_shared<FieldChangesDisplayInProgressState>();
    std::shared_ptr<FieldIsReadyState> FieldIsReady = std::make_shared<FieldIsReadyState>();
    std::shared_ptr<PlacedComboStacksState> PlacedComboStacks = std::make_shared<PlacedComboStacksState>();
    std::shared_ptr<SpeedUpBlocksRemoveState> SpeedUpBlocksRemove = std::make_shared<SpeedUpBlocksRemoveState>();
    std::shared_ptr<SpeedUpFlipsDelayState> SpeedUpFlipsDelay = std::make_shared<SpeedUpFlipsDelayState>();
    std::shared_ptr<SpeedUpFlipsAnimationState> SpeedUpFlipsAnimation = std::make_shared<SpeedUpFlipsAnimationState>();
    std::shared_ptr<CollectibleFlyDelayState> CollectibleFlyDelay = std::make_shared<CollectibleFlyDelayState>();
    std::shared_ptr<LevelScoreState> Score;
    std::shared_ptr<NumOfRemovedWoodenPlanksState> Wood;
    std::shared_ptr<CollectEggsState> Eggs;
    std::shared_ptr<CollectEggsBrownState> EggsBrown;
    std::shared_ptr<CollectSleepingTileState> SleepingTiles;
    std::shared_ptr<CollectCoinsState> Coins;
    std::shared_ptr<CollectGemsState> Gems;
    std::shared_ptr<CollectHeartGemsState> HeartGems;
    std::shared_ptr<CollectStarGemsState> StarGems;
    std::shared_ptr<CalculatedScoreAdditionState> ScoreAddition = std::make_shared<CalculatedScoreAdditionState>();
    std::shared_ptr<CalculatedWoodAdditionState> WoodAddition = std::make_shared<CalculatedWoodAdditionState>();
    std::shared_ptr<CalculatedEggsAdditionState> EggsAddition = std::make_shared<CalculatedEggsAdditionState>();
    std::shared_ptr<CalculatedEggsBrownAdditionState> EggsBrownAddition = std::make_shared<CalculatedEggsBrownAdditionState>();
    std::shared_ptr<CalculatedSleepingTileAdditionState> SleepingTileAddition =
        std::make_shared<CalculatedSleepingTileAdditionState>();
    std::shared_ptr<GoldenCoinsAdditionState> CoinsAddition = std::make_shared<GoldenCoinsAdditionState>();
    std::shared_ptr<GemsAdditionState> GemsAddition = std::make_shared<GemsAdditionState>();
    std::shared_ptr<HeartGemsAdditionState> HeartGemsAddition = std::make_shared<HeartGemsAdditionState>();
    std::shared_ptr<StarGemsAdditionState> StarGemsAddition = std::make_shared<StarGemsAdditionState>();
    std::shared_ptr<PepperBombsTargetsState> PepperBombsTargets = std::make_shared<PepperBombsTargetsState>();

    // Fresh states with counters capped by `level`.
    static FieldChangesPlaybackStates Fresh(std::shared_ptr<const OverrideLevelConfiguration> level);
    // The bindings of a scene; a state that is not bound stays as Fresh(level) made it.
    static FieldChangesPlaybackStates Resolve(Engine::DiContainer& container,
                                              std::shared_ptr<const OverrideLevelConfiguration> level);
};

// Plays one computed turn back onto the board views, step by step, over many frames.
// - Execute ends at once, changing nothing, when every target is met already. Otherwise it
//   marks the playback in progress and plays the steps in order, removing each when played,
//   while the token is not cancelled and some target is open.
// - Every way out, an error included, marks the playback ended, the board ready and the
//   booster buttons interactive; the error then ends the task.
// - Amounts counted are added to the level counters; the addition states are lowered by
//   them only while the token is not cancelled.
// - Work still pending when the board scene ends is dropped.
class ShowFieldChangesCommand final
    : public Commands::Engine::NoResponseComponentAsyncCommand<std::shared_ptr<FieldChangesResult>> {
public:
    enum class CollectType { CollectCoins = 0, CollectGems = 1, CollectHeartGems = 2, CollectStarGems = 3, CollectSleepingTile = 4 };

    // Scene values (seconds).
    float m_delayBetweenChipsRemove = 0.1f;
    float m_maxRemoveDuration = 1.0f;
    float m_delayBetweenCoinsCollect = 0.1f;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::Transform> m_despawningChips;
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<Engine::CanvasGroup> m_powerupsCanvasGroup;
    Engine::Ref<ScoreTargetView> m_scoreTargetView;
    Engine::Ref<CoinsTargetView> m_coinsTargetView;
    Engine::Ref<BaseLevelTargetView> m_woodTargetView;
    Engine::Ref<BaseLevelTargetView> m_eggsTargetView;
    Engine::Ref<BaseLevelTargetView> m_eggsBrownTargetView;
    Engine::Ref<BaseLevelTargetView> m_gemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_heartGemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_starGemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_sleepingTileTargetView;
    // The drop sequence's solve-and-play runner, started once after a step's rockets exploded.
    std::function<void()> m_moveChipsRunner;

    // Collaborators (Inject resolves those bound; tests set them).
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<const OverrideLevelConfiguration> m_levelConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> m_playOneShotHaptic;
    std::shared_ptr<SelectPepperBombTargetCommand> m_selectPepperBombTargetCommand;
    Engine::Ref<PepperBombExplosionRunner> m_pepperBombExplosionRunner; // none: a landing only signals
    std::shared_ptr<IDespawnChipsCommand> m_despawnChipsCommand;
    FieldChangesPlaybackStates m_states;

    Engine::Task<> Execute(std::shared_ptr<FieldChangesResult> changes, Engine::CancellationToken token) override;

    // Every target state at least its target.
    bool LevelTargetAchived() const;
    bool CollectibleTargetExists() const;
    void UpdateTargetUI();
    void UpdateCoinsTargetUI();

    // The step's timings in milliseconds after the combo factors.
    struct Timings {
        float DelayBeforeBlockRemove = 0;
        float DelayBetweenFlipAnimation = 0;
        float FlipAnimationDuration = 0;
    };
    Timings StepTimings() const;
    // The flip entry's speed factor for `count` chips at the step's timings.
    float FlipSpeedFactor(const Timings& timings, int count) const;

    float BlocksRemoveAnimationDuration() const noexcept { return m_blocksRemoveAnimationDuration; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowFieldChangesCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    // Counts the wait before a removal down by the frame's delta time, once per frame.
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<> PlaySteps(std::shared_ptr<FieldChangesResult> changes, Engine::CancellationToken token);
    Engine::Task<int> DoFlips(std::vector<FieldChanges::Flip>& flips, Timings timings, Engine::CancellationToken token);
    Engine::Task<bool> WaitBeforeRemove(Engine::CancellationToken token);
    Engine::Task<> DoBlockRemoves(std::vector<FieldChanges::BlockRemove> blockRemoves, std::vector<FieldCoordinates> woodRemoves,
                                  std::vector<FieldCoordinates> collectEggs, std::vector<FieldCoordinates> collectEggsBrown,
                                  std::vector<FieldCoordinates> pepperBombs, Engine::CancellationToken token);
    Engine::Task<> LaunchPepperBombs(std::vector<FieldCoordinates> pepperBombs);
    Engine::Task<> DoChipsCollect(CollectType collectType, std::vector<FieldCoordinates>& cells, Engine::Task<> blockRemovesTask,
                                  Engine::CancellationToken token);
    Engine::Ref<CellView> Cell(const FieldCoordinates& coordinates) const;
    void PlaySound(PlayOneShotEffectIds::SoundEffect sound);
    void PlayHaptic(Haptic::HapticConfig::EntryType type);
    void NotifyQuest(const char* quest, int amount);
    void EndPlayback();

    float m_delayBeforeStacksRemove = 0.0f;
    std::optional<Engine::TaskCompletionSource<bool>> m_countdown;
    Engine::CancellationToken m_countdownToken;
    float m_blocksRemoveAnimationDuration = 0.0f;
};

} // namespace Client::Runtime
