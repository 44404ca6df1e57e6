#pragma once

#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"

namespace Client::Runtime::Testing {

// The merge search written plainly, step by step as the game's rules state it:
// results copied at every branch (earlier steps shared, the last one deep), boards
// as FieldModel copies, snapshot lists for the passes, every finished result kept
// and scored at the end. Slow; the tests check the real solver against it.
class ReferenceSolver {
public:
    // StaleNeighbourSnapshot: leave the pass snapshot of a neighbour whose top sleeping
    // tile a removal collected as it was (the old rule). Each removal that such a stale
    // entry then decides is counted in Misbehaviours.
    explicit ReferenceSolver(bool staleNeighbourSnapshot = false) : m_stale(staleNeighbourSnapshot) {}

    // A search that passes callLimit calls stops and throws CallLimitExceeded, so that
    // tests can leave out positions too large for the plain search.
    struct CallLimitExceeded {};
    void SetCallLimit(long long callLimit) { m_callLimit = callLimit; }

    FieldChangesOutcome Execute(const FieldModel& board, const FieldChangesSolverSettings& settings,
                                const TargetArray& counters, FieldChangesTurn& turn);

    int Misbehaviours() const { return m_misbehaviours; }

private:
    struct Step;
    struct Result;

    bool m_stale;
    long long m_callLimit = -1;
    int m_misbehaviours = 0;
};

// The score of a result exactly as the rules state it, from the result's steps.
float ReferenceResultScore(const FieldChangesResult& result, int emptyTilesNum, const FieldModel& before,
                           const FieldChangesSolverSettings& settings, const TargetArray& counters);

} // namespace Client::Runtime::Testing
