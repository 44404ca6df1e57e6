/*
 * Turns the totals of one candidate result into a single number by which candidates can be
 * compared. The constructor fixes a weight for each target from the counters it is given, and
 * Score only reads that state, so one model can score many results. Score hands out the bombs on a
 * local copy of the progress before it adds up the terms, so the caller's totals stay as they
 * were. GetResultScore builds a model for one call and so shares the same arithmetic.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/ResultScore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Client::Runtime {

// On a tie the lower index stays. If every weight is minus infinity, the answer is ChipsRemoves,
// which the bomb loop in Score relies on.
PepperBombScoreTarget FindMaxPepperBombScoreTarget(const std::array<float, TargetKindCount>& weights) {
    PepperBombScoreTarget best{PepperBombScoreElement::ChipsRemoves, weights[0]};
    for (int k = 1; k < TargetKindCount; ++k)
        if (weights[k] > best.Weight) best = {static_cast<PepperBombScoreElement>(k), weights[k]};
    return best;
}

float GetResultScore(const ResultTotals& totals, int emptyTilesNum, const TargetArray& targets,
                     const TargetArray& counters, const ResultScoreWeights& weights) {
    return ResultScoreModel(targets, counters, weights).Score(totals, emptyTilesNum);
}

ResultScoreModel::ResultScoreModel(const TargetArray& targets, const TargetArray& counters,
                                   const ResultScoreWeights& weights)
    : m_targets(targets), m_counters(counters), m_weights(weights) {
    // Open targets share 100 points equally, and each share is divided by the target's size. With
    // open targets of 20 and 50, each share is 50, so the factors are 2.5 and 1, and one step
    // towards the smaller target counts for more. Targets that are unset or already reached weigh
    // 0.
    int open = 0;
    for (int k = 0; k < TargetKindCount; ++k)
        if (targets[k] > 0 && counters[k] < targets[k]) ++open;
    const float share = open > 0 ? 100.0f / static_cast<float>(open) : 0.0f;
    for (int k = 0; k < TargetKindCount; ++k)
        m_w[k] = (targets[k] > 0 && counters[k] < targets[k])
                     ? weights.TargetProgressionWeight * (share / static_cast<float>(targets[k]))
                     : 0.0f;
}

float ResultScoreModel::Score(const ResultTotals& totals, int emptyTilesNum) const {
    const auto& targets = m_targets;
    const auto& counters = m_counters;
    const auto& w = m_w;
    const float tpw = m_weights.TargetProgressionWeight;

    std::array<std::int64_t, TargetKindCount> p;
    for (int k = 0; k < TargetKindCount; ++k) p[k] = totals.Progress[k];

    // Launched bombs: one target at a time, the open one of largest weight first.
    std::int64_t bombs = totals.PepperBombs;
    if (bombs >= 1) {
        while (true) {
            std::array<float, TargetKindCount> candidates;
            // A target filled by this result's own progress or by earlier bombs drops out here,
            // although its weight in m_w stays positive.
            for (int k = 0; k < TargetKindCount; ++k)
                candidates[k] = counters[k] + p[k] < targets[k] ? w[k] : -std::numeric_limits<float>::infinity();
            const int k = static_cast<int>(FindMaxPepperBombScoreTarget(candidates).Element);
            const std::int64_t reached = counters[k] + p[k];
            // The remaining bombs all fit into this target. Otherwise it is filled and the rest
            // move on: at 18 of 20 with 5 bombs, 2 are used and 3 go to the next target.
            if (reached + bombs <= targets[k]) {
                p[k] += bombs;
                break;
            }
            // With no open target left, index 0 comes back with nothing to fill. Counting at least
            // one bomb as used makes the loop end even then.
            const std::int64_t used = std::max<std::int64_t>(targets[k] - reached, 1);
            p[k] = static_cast<std::int64_t>(targets[k]) - counters[k];
            bombs -= used;
            if (bombs < 1) break;
        }
    }

    // Only the divisor is raised to 1, which avoids a division by zero on a full board. With 0
    // free cells before and 2 after, the ratio is 2 / 1.
    const int before = std::max(emptyTilesNum, 1);
    float score = m_weights.RevealedBlockWeight * static_cast<float>(totals.RevealedCells) +
                  m_weights.MovementSolverMergeWeight * static_cast<float>(totals.Flips) +
                  (static_cast<float>(totals.FreeCells - emptyTilesNum) / static_cast<float>(before)) *
                      m_weights.MovementSolverTilesWeight;
    // Single-precision sums depend on the order of the additions, so another order can change the
    // last bits and with them a close comparison.
    constexpr int order[TargetKindCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
    for (const int k : order) {
        const std::int64_t room = static_cast<std::int64_t>(targets[k]) - counters[k];
        // Progress beyond the target earns nothing. Room is negative for a target that was already
        // passed, but its weight is 0, so the term adds nothing.
        const std::int64_t progress = p[k] < 0 ? 0 : std::min(p[k], room);
        score += w[k] * static_cast<float>(progress) * tpw;
    }
    return score;
}

} // namespace Client::Runtime
