#pragma once

#include <array>

#include "game/Sources/Runtime/Activities/GameField/Solver/PepperBombScoreTarget.h"

namespace Client::Runtime {

// The merge-solver weights of the game configuration.
struct ResultScoreWeights {
    float TargetProgressionWeight = 1000.0f;
    float MovementSolverMergeWeight = 1.0f;
    float MovementSolverTilesWeight = 10.0f;
    float RevealedBlockWeight = 1.0f;
};

// What a candidate result amounts to: its totals over all steps and its final board.
struct ResultTotals {
    int Flips = 0;
    int PepperBombs = 0;
    int FreeCells = 0;     // free cells of the final board
    int RevealedCells = 0; // cells non-empty before and after whose top chip changed
    // Per target kind: chips removed, coins, planks, gems, heart gems, star gems,
    // eggs, brown eggs, sleeping tiles.
    TargetArray Progress{};
};

// The score of a candidate result, all in single precision: revealed tops, flips
// and the change of free cells against the board before the turn (emptyTilesNum),
// plus target progress, with launched pepper bombs handed out as extra progress
// to the open targets of largest weight.
float GetResultScore(const ResultTotals& totals, int emptyTilesNum, const TargetArray& targets,
                     const TargetArray& counters, const ResultScoreWeights& weights);

// The same score with the per-target weights worked out once, for the many results
// of one search: Score gives GetResultScore's value bit for bit.
class ResultScoreModel final {
public:
    ResultScoreModel(const TargetArray& targets, const TargetArray& counters, const ResultScoreWeights& weights);

    float Score(const ResultTotals& totals, int emptyTilesNum) const;

private:

    TargetArray m_targets;
    TargetArray m_counters;
    ResultScoreWeights m_weights;
    std::array<float, TargetKindCount> m_w{};
};

} // namespace Client::Runtime
