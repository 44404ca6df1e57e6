#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {

// The states through which the parts of a turn meet: bound once per board scene
// and shared by its trees. A new scene starts from the values given here.

// Cells that received a stack, or were freed by an unlock or a booster, since the
// last completed turn; cleared at the end of each turn.
class StacksDropCoordinates final : public BehaviorTree::StateList<FieldCoordinates> {};
// Cells the solver starts from, filled from the drops without duplicates at each
// turn start; the solver adds every cell its chosen result touched.
class ChangedCellsState final : public BehaviorTree::StateList<FieldCoordinates> {};
// Stacks dropped while an earlier drop's turn was still pending (playback timing).
class PlacedComboStacksState final : public ValueState<int> {};
// Debug lines about the turn; cleared at each turn start.
class MovesInfoState final : public BehaviorTree::StateList<std::string> {};
// A solve without a drop is requested; every write raises Changed.
class MergeCheckRequestedState final : public ChangedValueState<bool> {};
// The stack views hold a consistent board and may be snapshotted.
class FieldIsReadyState final : public ValueState<bool> {
public:
    FieldIsReadyState() : ValueState<bool>(true) {}
};
// The turn's merge search is running (off the main thread); a drop is refused meanwhile.
class FieldSolveInProgressState final : public ValueState<bool> {};
// A playback is running.
class FieldChangesDisplayInProgressState final : public ValueState<bool> {};
// The chosen result of the current turn until it has been played; none at first.
class FieldChangesResultState final : public ValueState<std::shared_ptr<FieldChangesResult>> {};
// The last solve contained at least one flip; every write raises Changed.
class WasMergingOnGameFieldState final : public ChangedValueState<bool> {};
// The cell whose top sleeping tile the solver may collect.
class AwakeSleepingTileState final : public ValueState<std::optional<FieldCoordinates>> {};

// What the turn being played is predicted to earn and the playback has not yet
// counted. The solver sets each to the turn's total; the playback subtracts.
class CalculatedScoreAdditionState final : public ValueState<int> {};
class CalculatedWoodAdditionState final : public ValueState<int> {};
class CalculatedEggsAdditionState final : public ValueState<int> {};
class CalculatedEggsBrownAdditionState final : public ValueState<int> {};
class CalculatedSleepingTileAdditionState final : public ValueState<int> {};
class GoldenCoinsAdditionState final : public ValueState<int> {};
class GemsAdditionState final : public ValueState<int> {};
class HeartGemsAdditionState final : public ValueState<int> {};
class StarGemsAdditionState final : public ValueState<int> {};

} // namespace Client::Runtime
