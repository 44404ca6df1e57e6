#pragma once

#include <vector>

#include "game/Sources/Runtime/Activities/GameField/CellModel.h"
#include "game/Sources/Runtime/Activities/GameField/ReadonlyFieldModel.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

// The cells a revive or a play-on may empty, and the random part of their choice.
namespace Client::Runtime::SecondChanceCells {

// Not empty, not locked by anything, no special chip.
bool IsPlainStack(const CellModel& cell);
// Not empty, not locked, no sleeping tile and at least one gem; coins allowed.
bool IsGemStack(const CellModel& cell);
// At least one special chip, locked or not.
bool IsCollectibleCell(const CellModel& cell);

// The plain and gem stacks of a board, each in the board's cell order.
struct Stacks {
    std::vector<FieldCoordinates> Plain;
    std::vector<FieldCoordinates> Gem;
};
Stacks FindStacks(const ReadonlyFieldModel& board);

// How many of the picks go to plain stacks and how many to gem stacks.
struct Quota {
    int Plain = 0;
    int Gem = 0;
};
// N steps, each adding 1 to the plain quota while there are more plain stacks than it
// holds, else 1 to the gem quota.
Quota ComputeQuota(int cellsToClean, int plainStacks);

// The picks so far: the cells in the order chosen and how many counted as plain or gem.
struct Picks {
    std::vector<FieldCoordinates> Cells;
    int Plain = 0;
    int Gem = 0;

    bool Contains(const FieldCoordinates& cell) const;
};

// `count` times: while the plain quota is not met a uniform draw among the plain stacks
// not yet chosen, else while the gem quota is not met the same among the gem stacks. A
// draw from an empty set adds nothing and still counts as a pick.
void AddRandomPicks(int count, const Stacks& stacks, const Quota& quota, Picks& picks);

} // namespace Client::Runtime::SecondChanceCells
