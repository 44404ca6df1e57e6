#pragma once

#include <memory>
#include <vector>

#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/Activities/GameField/Commands/CalculateFieldChangesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/UpdateBanksBehaviorTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

// One turn: solves the board from the queued drop cells, refills the hand when it is used up
// and an open empty cell remains, plays the result back, resets the turn states and runs the
// win and loss checks. A Sequence of 26 nodes:
//  0 MergeCheckRequested = false; 1 fails (ends the turn) without queued drops; 2 each drop
//  into ChangedCells once; 3 clear MovesInfo; 4 wait for FieldIsReady; 5 snapshot the views;
//  6 solve (SolveFieldChangesNode: on the command's workers when it has them, the frame loop
//  going on meanwhile; an exception is logged and fails); 7 FieldChangesResult = result; 8 the current
//  field model = the result's last board (none without a result); 9 UpdateBanksIfNeeded;
//  10 wait until no playback runs; 11 drop a stored token source; 12 with a result, play it
//  on a new scene-lifetime source (an exception is logged and fails; a cancelled playback
//  succeeds); 13 forget the source; 14-18 the five calculated additions = 0; 19 model = none;
//  20 result = none; 21 clear the drops; 22 clear ChangedCells; 23 combo = 0; 24 win check;
//  25 loss check.
// Building the tree while a playback runs cancels that playback's source first (it stops at
// its next check). Build anew for every run (m_disableCache); its runner restarts it.
class TryMoveChipsBetweenStacksBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StacksDropCoordinates> m_stacksDropCoordinates;
    std::shared_ptr<ChangedCellsState> m_changedCells;
    std::shared_ptr<PlacedComboStacksState> m_placedComboStacksState;
    std::shared_ptr<MovesInfoState> m_movesInfoState;
    std::shared_ptr<MergeCheckRequestedState> m_mergeCheckRequestedState;
    std::shared_ptr<FieldIsReadyState> m_fieldIsReadyState;
    std::shared_ptr<FieldChangesDisplayInProgressState> m_fieldChangesDisplayInProgressState;
    // True while node 6's search runs (the drop tree refuses drops then).
    std::shared_ptr<FieldSolveInProgressState> m_fieldSolveInProgressState = std::make_shared<FieldSolveInProgressState>();
    std::shared_ptr<FieldChangesResultState> m_fieldChangesResultState;
    std::shared_ptr<CurrentFieldModeState> m_fieldModelState;
    std::shared_ptr<CalculatedScoreAdditionState> m_scoreAddition;
    std::shared_ptr<CalculatedWoodAdditionState> m_woodAddition;
    std::shared_ptr<CalculatedEggsAdditionState> m_eggsAdditionState;
    std::shared_ptr<CalculatedEggsBrownAdditionState> m_eggsBrownAdditionState;
    std::shared_ptr<CalculatedSleepingTileAdditionState> m_sleepingTileAdditionState;
    Engine::Ref<GameFieldView> m_fieldView;
    std::vector<Engine::Ref<ChipsBankView>> m_banksStacks;
    std::shared_ptr<CalculateFieldChangesCommand> m_calculateFieldChangesCommand;
    Engine::Ref<ShowFieldChangesCommand> m_showFieldChangesCommand;
    Engine::Ref<UpdateBanksBehaviorTree> m_updateBanksTree;
    Engine::Ref<LevelWinDispatcherBehaviorTree> m_winDispatcherTree;
    Engine::Ref<GameOverDispatcherBehaviorTree> m_gameOverDispatcherBehaviorTree;
    // The token source of the playback in progress (none between playbacks).
    std::shared_ptr<BehaviorTree::StateProperty<std::shared_ptr<Engine::CancellationTokenSource>>> m_showFieldChangesCommandCTS =
        std::make_shared<BehaviorTree::StateProperty<std::shared_ptr<Engine::CancellationTokenSource>>>();

    TryMoveChipsBetweenStacksBehaviorTree() { m_disableCache = true; }

    // Calls for tools and tests: how many solves ran and the time they took.
    struct SolveStats {
        int Solves = 0;
        double Seconds = 0.0;
        int Running = 0;     // turn trees started and not yet ended
        int MostRunning = 0; // the most that were at once
    };
    const SolveStats& Stats() const noexcept { return *m_stats; }

    // The hand refill of node 9: when every slot is empty and the board after the turn has an
    // open empty cell, starts the refresh (no hand) on its own instruction; always succeeds.
    BehaviorTree::NodePtr UpdateBanksIfNeeded();

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<TryMoveChipsBetweenStacksBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<SolveStats> m_stats = std::make_shared<SolveStats>();
};

} // namespace Client::Runtime
