#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandSetup.h"
#include "game/Sources/Runtime/Activities/GameField/LevelStartupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelStateRunners.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombPlay.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupPlay.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/ApplyPlayOnBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/ApplyReviveBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/BankStackInputHandler.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsStackAppearanceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/CurrentInputModeState.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/DropBankStackBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/HandChangedRunners.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/TryMoveChipsBetweenStacksBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"

namespace Client::Runtime {

// The playable part of the game-field scene, built by code over a board (GameFieldBoard):
// three hand slots under "Banks" (stack, "Bank" collider, move effect, drag handler, gem
// markers), the input handler (and the hand booster's, HandPowerupPlay), the drop runner and tree, the one move-chips runner (with
// restart) that carries every turn, the turn, refresh and emptying trees (built anew on
// each run), the playback, the win and loss checks and the merge-check runner, all wired
// directly over one set of states. Each cell (through the cell template) carries the score
// and moves unlock trees with their change runners and its stack's appearance command.
// Places the hand through the scene's SetBanksPositionCommand; without size-class rows the
// hand goes two cells below the board and the board camera is fitted to board and hand.
class PlaceHandCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<SetBanksPositionCommand> m_setBanksPositionCommand;
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<Engine::Transform> m_banks;
    Engine::Ref<Engine::Camera> m_boardCamera;

    void Execute() override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlaceHandCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_setBanksPositionCommand);
        map.Remap(m_gameFieldView);
        map.Remap(m_banks);
        map.Remap(m_boardCamera);
    }
};

// Starts its tree when the level is won (LevelWonState written true).
class LevelWonRunner final : public LevelStateChangedRunner<LevelWonState, true> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelWonRunner>(*this); }
};

struct GameFieldPlay {
    struct Services {
        std::shared_ptr<const LevelConfiguration> Level;
        std::shared_ptr<const GameConfiguration> Configuration;
        // The level's tuning and the hand providers; the counters are filled here.
        std::shared_ptr<InvisibleHandContext> HandContext;
        // The one-shot sound and haptic players of input, placement, unlocks and playback;
        // none: no sound, no haptic.
        Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> Sounds{};
        std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> Haptics{};
        std::shared_ptr<HapticsConfigurationProvider> HapticsTable{}; // none: an empty table
        std::shared_ptr<IWeeklyQuestsObserver> Quests{};                // none: no quest progress reported
        // Shared with the hand booster (none: fresh ones of its own).
        std::shared_ptr<PlayerProfile> Profile{};
        std::shared_ptr<UsedPowerups> Used{};
        std::shared_ptr<GameModeState> GameMode{};
        // Where pepper-bomb rockets may fly (the gameplay-mechanics configuration's target
        // filters); none: a rocket may go to any cell.
        std::shared_ptr<IConfigurationProvider<GameplayMechanicsConfiguration>> PepperTargets{};
        // Where the turn's merge search runs (the game: Engine::WorkerPool::Compute()); none:
        // on the main thread, inside the turn's tick (tools that need the result at once).
        std::shared_ptr<Engine::WorkerPool> SolveWorkers{};
    };

    std::shared_ptr<const LevelConfiguration> Level;
    FieldChangesPlaybackStates States;
    std::shared_ptr<StacksDropCoordinates> Drops = std::make_shared<StacksDropCoordinates>();
    std::shared_ptr<ChangedCellsState> ChangedCells = std::make_shared<ChangedCellsState>();
    std::shared_ptr<MovesInfoState> MovesInfo = std::make_shared<MovesInfoState>();
    std::shared_ptr<MergeCheckRequestedState> MergeCheckRequested = std::make_shared<MergeCheckRequestedState>();
    std::shared_ptr<FieldChangesResultState> Result = std::make_shared<FieldChangesResultState>();
    std::shared_ptr<WasMergingOnGameFieldState> WasMerging = std::make_shared<WasMergingOnGameFieldState>();
    std::shared_ptr<AwakeSleepingTileState> AwakeSleepingTile = std::make_shared<AwakeSleepingTileState>();
    std::shared_ptr<FieldSolveInProgressState> Solving = std::make_shared<FieldSolveInProgressState>();
    std::shared_ptr<CurrentFieldModeState> FieldModel;
    std::shared_ptr<LevelMovesState> Moves = std::make_shared<LevelMovesState>();
    std::shared_ptr<BanksRefreshCountState> Brc = std::make_shared<BanksRefreshCountState>();
    std::shared_ptr<UseShuffleState> UseShuffle = std::make_shared<UseShuffleState>();
    std::shared_ptr<LoseLevelState> Lost = std::make_shared<LoseLevelState>();
    std::shared_ptr<LevelAppearedState> Appeared = std::make_shared<LevelAppearedState>();
    std::shared_ptr<LevelWonState> Won = std::make_shared<LevelWonState>();
    std::shared_ptr<LastHandState> LastHand = std::make_shared<LastHandState>();
    std::shared_ptr<NextHandDebugInfoState> NextHandDebugInfo = std::make_shared<NextHandDebugInfoState>();
    std::shared_ptr<OverrideNextHandState> OverrideNextHand = std::make_shared<OverrideNextHandState>(NextHandDebugInfo);
    std::shared_ptr<IWeeklyQuestsObserver> Quests;
    std::shared_ptr<ReviveUsedState> ReviveUsed = std::make_shared<ReviveUsedState>();
    std::shared_ptr<PlayOnUsedState> PlayOnUsed = std::make_shared<PlayOnUsedState>();
    std::shared_ptr<UsedReviveState> UsedRevive = std::make_shared<UsedReviveState>();
    std::shared_ptr<UsedPlayOnState> UsedPlayOn = std::make_shared<UsedPlayOnState>();

    InvisibleHandSetup Hand;
    std::shared_ptr<CalculateFieldChangesCommand> Solver;
    std::vector<Engine::Ref<ChipsBankView>> Slots;
    Engine::Ref<BankStackInputHandler> Input;
    Engine::Ref<CurrentInputModeState> InputModeState;
    Engine::Ref<DropBankStackBehaviorTree> DropTree;
    Engine::Ref<DropChipsStackRunner> DropRunner;
    Engine::Ref<TryMoveChipsBetweenStacksBehaviorTree> TurnTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTreeRunner> MoveChipsRunner;
    Engine::Ref<UpdateBanksBehaviorTree> UpdateBanks;
    Engine::Ref<CleanBankBehaviorTree> CleanBanks;
    Engine::Ref<ChipsStackAppearanceBehaviorTree> StackAppearance;
    Engine::Ref<HideDespawningChipsBehaviorTree> HideDespawningChips; // run when the level is won
    Engine::Ref<LevelWonRunner> HideDespawningChipsRunner;
    Engine::Ref<ShowFieldChangesCommand> Playback;
    // The scene's one rocket-target selection: the playback's and the cell hits'.
    std::shared_ptr<SelectPepperBombTargetCommand> PepperTargets;
    Engine::Ref<LevelWinDispatcherBehaviorTree> WinCheck;
    Engine::Ref<GameOverDispatcherBehaviorTree> LossCheck;
    Engine::Ref<MergeCheckRequestedRunner> MergeCheckRunner;
    Engine::Ref<FieldModelChangedRunner> FieldModelRunner;
    Engine::Ref<LastHandChangedRunner> LastHandRunner;
    Engine::Ref<NextHandChangedRunner> NextHandRunner;
    // Rebuilt for every revive; its runner starts it on every write of the flag, without
    // stop-on-repeat. The play-on runner starts its tree when the flag is written true.
    Engine::Ref<ApplyReviveBehaviorTree> Revive;
    Engine::Ref<ReviveChangedRunner> ReviveRunner;
    Engine::Ref<ApplyPlayOnBehaviorTree> PlayOn;
    Engine::Ref<PlayOnChangedRunner> PlayOnRunner;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> RefreshInstruction;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> TurnInstruction;
    // The level's start-up over the parts above (the scene's other trees and services are
    // left for the caller to set before RunStartup).
    std::shared_ptr<BanksState> Banks = std::make_shared<BanksState>();
    Engine::Ref<LevelStartupBehaviorTree> Startup;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> StartupInstruction;
    Engine::Ref<PlaceHandCommand> PlaceHand;
    HandPowerupPlay HandPowerup; // the hand booster's handler, trees and runners
    PepperBombPlay PepperBombs;  // the rockets' explosions and cell hits

    GameFieldPlay() = default;
    GameFieldPlay(const GameFieldPlay&) = delete;
    GameFieldPlay& operator=(const GameFieldPlay&) = delete;

    // Wires the board (GameFieldBoard::Wire with the level) and builds the parts under its root.
    static std::unique_ptr<GameFieldPlay> Build(GameFieldBoard& board, Services services);

    // The least of a level start: builds the board, places the hand, starts the board stacks'
    // appearance and shows the given hand (or a new one when none or all empty), each on its
    // tree's own instruction, runs the win check once and sets LevelAppearedState.
    void StartLevel(GameFieldBoard& board, std::optional<Client::Runtime::Hand> hand = std::nullopt);

    // Runs the start-up tree on its instruction with the given hand in the banks state (none:
    // a generated one, or the saved hand of a continued level); the level is playable once
    // LevelAppearedState is true (after the appearance's waits, on later frames).
    void RunStartup(std::optional<Client::Runtime::Hand> hand = std::nullopt);

    // The turn is idle: no queued drop, no playback, no refresh showing slots, no turn, no
    // rocket in flight and no second chance running.
    bool Idle() const;
};

} // namespace Client::Runtime
