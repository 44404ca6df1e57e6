#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandSetup.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupPlay.h"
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
        std::shared_ptr<WeeklyQuestsObserver> Quests{};                // none: a recording one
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
    std::shared_ptr<WeeklyQuestsObserver> Quests;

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
    Engine::Ref<HideDespawningChipsBehaviorTree> HideDespawningChips; // run by nothing yet
    Engine::Ref<ShowFieldChangesCommand> Playback;
    Engine::Ref<LevelWinDispatcherBehaviorTree> WinCheck;
    Engine::Ref<GameOverDispatcherBehaviorTree> LossCheck;
    Engine::Ref<MergeCheckRequestedRunner> MergeCheckRunner;
    Engine::Ref<FieldModelChangedRunner> FieldModelRunner;
    Engine::Ref<LastHandChangedRunner> LastHandRunner;
    Engine::Ref<NextHandChangedRunner> NextHandRunner;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> RefreshInstruction;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> TurnInstruction;
    HandPowerupPlay HandPowerup; // the hand booster's handler, trees and runners

    GameFieldPlay() = default;
    GameFieldPlay(const GameFieldPlay&) = delete;
    GameFieldPlay& operator=(const GameFieldPlay&) = delete;

    // Wires the board (GameFieldBoard::Wire with the level) and builds the parts under its root.
    static std::unique_ptr<GameFieldPlay> Build(GameFieldBoard& board, Services services);

    // The least of a level start: builds the board, places the hand, starts the board stacks'
    // appearance and shows the given hand (or a new one when none or all empty), each on its
    // tree's own instruction, runs the win check once and sets LevelAppearedState.
    void StartLevel(GameFieldBoard& board, std::optional<Client::Runtime::Hand> hand = std::nullopt);

    // The turn is idle: no queued drop, no playback, no refresh showing slots, no turn running.
    bool Idle() const;
};

} // namespace Client::Runtime
