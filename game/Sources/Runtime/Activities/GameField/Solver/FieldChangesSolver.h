#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/Activities/GameField/ReadonlyFieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/ResultScore.h"

namespace Client::Runtime {

class OverrideLevelConfiguration;
struct GameConfiguration;

// What the search reads of the level record and the game configuration.
struct FieldChangesSolverSettings {
    int MaxBlockSize = 1;            // run length at which a top run is removed; at least 1
    int ScorePerChip = 0;
    int MergeDepthThresholdStep = 3; // depth from which branches are pruned; at least 1
    // Search calls after which no new branch is started (the root counts as one).
    std::int64_t CallBudget = 4000000;
    ResultScoreWeights Weights;
    TargetArray Targets{}; // by PepperBombScoreElement

    // Takes the level's targets and block size and the configuration's weights and
    // call budget. A block size or threshold step below 1 (data that skipped
    // validation) is logged and replaced by 1 and 3, so that the search always ends; a
    // budget below 1 by the configuration's default.
    static FieldChangesSolverSettings From(const OverrideLevelConfiguration& level, const GameConfiguration& configuration);

    // The collection pass runs only for levels with a coin, gem, heart-gem, star-gem
    // or sleeping-tile target.
    bool CollectsChips() const noexcept;
};

// The turn states the search reads and writes.
struct FieldChangesTurn {
    std::vector<FieldCoordinates> ChangedCells;          // cells the search starts from; touched cells are added
    std::optional<FieldCoordinates> AwakeSleepingTile;   // cleared when its sleeping tile is collected
    bool FirstMerge = false;                             // the first-merge rule applies while set
};

// The amounts a turn earns, for the turn result states.
struct FieldChangesTotals {
    int Score = 0;
    int Wood = 0;
    int GoldenCoins = 0;
    int Gems = 0;
    int HeartGems = 0;
    int StarGems = 0;
    int Eggs = 0;
    int EggsBrown = 0;
    int SleepingTile = 0;
    friend bool operator==(const FieldChangesTotals&, const FieldChangesTotals&) = default;
};

struct FieldChangesSearchStats {
    std::int64_t Calls = 0;             // recursive calls, the root included
    std::int64_t FinishedResults = 0;   // results that ran to the end
    std::int64_t AbandonedBranches = 0; // calls cut by pruning
    std::int64_t Transpositions = 0;    // calls skipped: an earlier call searched the same position
    std::int64_t DroppedBranches = 0;   // branches not started because the call budget was spent
    bool BudgetReached = false;
    std::size_t BufferBytes = 0;        // capacity of the search buffers after the solve
};

struct FieldChangesOutcome {
    std::optional<FieldChangesResult> Result; // the chosen result
    float Score = 0.0f;                       // its score
    bool WasMerging = false;                  // a step of it has a flip
    FieldChangesTotals Totals;
    FieldChangesSearchStats Stats;
    // Size of the turn's changed cells after the first-merge rule, before the cells
    // the chosen result touched were added.
    std::size_t ChangedCellsAtSearchStart = 0;
};

// The search that computes what a drop does: every order in which top runs of equal
// chips can move between neighbouring movable stacks is explored depth first, with
// removals of runs that reach the block size, their hits on the neighbours, and the
// collection of coins, gems and the awake sleeping tile. Each finished result is
// scored when it finishes and only the best so far is kept (a later one replaces it
// only when strictly better), which chooses what scoring them all at the end would.
//
// Internally the board is a dense cell index with precomputed neighbours; the search
// changes one board in place and undoes each branch on return, so a branch costs its
// own changes only. Buffers keep their capacity between solves. Not thread-safe.
// The one warning of a solve that spent its call budget: names the level, the drop
// (the turn's first changed cells) and what was left unsearched.
void WarnCallBudgetReached(std::string_view level, const std::vector<FieldCoordinates>& drop,
                           const FieldChangesSolverSettings& settings, const FieldChangesSearchStats& stats);

class FieldChangesSolver final {
public:
    FieldChangesSolver();
    ~FieldChangesSolver();
    FieldChangesSolver(const FieldChangesSolver&) = delete;
    FieldChangesSolver& operator=(const FieldChangesSolver&) = delete;

    // Solves the board after the drop (read, never changed). counters are the level's
    // counts so far by PepperBombScoreElement (score, coins, planks, gems, ...).
    // A cancelled token stops the search within about a thousand calls and throws
    // OperationCanceledError (turn is then left half-updated: pass a copy); it is read
    // from the solving thread, so it may be cancelled from any other.
    FieldChangesOutcome Solve(const ReadonlyFieldModel& board, const FieldChangesSolverSettings& settings,
                              const TargetArray& counters, FieldChangesTurn& turn,
                              const Engine::CancellationToken& cancel = Engine::CancellationToken::None());

    // Pruning: from depth thresholdStep on, a branch scoring below the best so far is
    // cut when 1 - score / best > 1 / (3k), k = depth / thresholdStep; so a best of 0
    // cuts every lower score and a negative best cuts nothing.
    static bool IsPruned(int depth, int thresholdStep, float score, float best) noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Client::Runtime
