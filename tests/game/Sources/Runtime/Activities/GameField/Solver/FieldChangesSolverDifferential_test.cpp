#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/ReferenceSolver.h"

namespace Client::Runtime::Testing {
namespace {

// A seeded random position: board, level settings, counters and turn states.
struct Position {
    FieldModel Board;
    FieldChangesSolverSettings Settings;
    TargetArray Counters{};
    FieldChangesTurn Turn;
};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_rng(seed) {}

    Position Make() {
        Position p;
        // Dense positions: few colours, tall stacks, large blocks, so merges chain deep.
        const bool dense = Chance(0.3);
        const int width = dense ? Int(3, 4) : Int(2, 6);
        const int height = dense ? Int(3, 4) : Int(2, 5);
        const int x0 = Int(-2, 2);
        const int y0 = Int(-2, 1);
        std::vector<FieldCoordinates> coords;
        for (int x = x0; x < x0 + width; ++x)
            for (int y = y0; y < y0 + height; ++y)
                if (Chance(0.85)) coords.push_back({x, y});
        if (coords.size() < 2) coords = {{0, 0}, {0, 1}};
        if (Chance(0.4)) std::shuffle(coords.begin(), coords.end(), m_rng);

        const bool sleepy = !dense && Chance(0.3);
        const int colours = dense ? Int(2, 3) : Int(2, 5);
        for (const auto& c : coords) {
            CellModel cell;
            const int height = dense ? Int(1, 6) : Int(0, 4);
            while (static_cast<int>(cell.Chips.size()) < height) {
                Chip chip = static_cast<Chip>(u'a' + Int(0, colours - 1));
                const double r = Real();
                if (r < (sleepy ? 0.30 : 0.06)) chip = u's';
                else if (r < (sleepy ? 0.33 : 0.10)) chip = u'0';
                else if (r < (sleepy ? 0.35 : 0.13)) chip = u'x';
                else if (r < (sleepy ? 0.36 : 0.15)) chip = u'v';
                else if (r < (sleepy ? 0.37 : 0.17)) chip = u'w';
                const int run = ChipConstants::IsSpecial(chip) ? Int(1, 3) : Int(1, 3);
                for (int k = 0; k < run && static_cast<int>(cell.Chips.size()) < height + 1; ++k) cell.Chips.push_back(chip);
            }
            if (Chance(0.04)) cell.MovesToUnlock = Int(1, 3);
            if (Chance(0.03)) cell.ScoreToUnlock = Int(1, 100);
            if (Chance(0.03)) cell.CellLockedByRv = true;
            if (Chance(0.03)) cell.CellHardLocked = true;
            if (Chance(0.05)) cell.CellLockedByChicken = true;
            else if (Chance(0.04)) cell.CellLockedByChickenBrown = true;
            if (Chance(0.08)) cell.WoodPlanks = cell.InitWoodPlanks = Int(1, 3);
            if (Chance(0.06)) cell.PepperBombs = Int(1, 2);
            p.Board.Add(c, std::move(cell));
        }

        auto& s = p.Settings;
        const int blockSizes[] = {1, 2, 2, 3, 3, 3, 4, 5};
        s.MaxBlockSize = sleepy ? Int(1, 3) : dense ? Int(4, 7) : blockSizes[Int(0, 7)];
        s.MergeDepthThresholdStep = Int(1, 3);
        s.ScorePerChip = Int(1, 10);
        const float tpw[] = {1000.0f, 1.0f, 0.5f, 0.0f, 37.5f};
        const float merge[] = {1.0f, 0.0f, 2.5f, -1.0f};
        const float tiles[] = {10.0f, 0.0f, -3.0f, 0.1f};
        const float revealed[] = {1.0f, 0.0f, 7.0f};
        s.Weights = {tpw[Int(0, 4)], merge[Int(0, 3)], tiles[Int(0, 3)], revealed[Int(0, 2)]};
        for (int k = 0; k < TargetKindCount; ++k) {
            s.Targets[k] = Chance(0.5) ? 0 : Int(1, 30);
            p.Counters[k] = Chance(0.5) ? 0 : Int(0, s.Targets[k] + 2);
        }

        const int changed = Int(1, 3);
        for (int k = 0; k < changed; ++k) p.Turn.ChangedCells.push_back(coords[Int(0, static_cast<int>(coords.size()) - 1)]);
        if (Chance(0.1)) p.Turn.ChangedCells.push_back({100, 100});
        p.Turn.FirstMerge = Chance(0.2);
        if (Chance(sleepy ? 0.7 : 0.3)) p.Turn.AwakeSleepingTile = coords[Int(0, static_cast<int>(coords.size()) - 1)];
        return p;
    }

private:
    int Int(int lo, int hi) { return lo + static_cast<int>(m_rng() % static_cast<std::uint64_t>(hi - lo + 1)); }
    double Real() { return static_cast<double>(m_rng() >> 11) / 9007199254740992.0; }
    bool Chance(double p) { return Real() < p; }

    std::mt19937_64 m_rng;
};

int BoardCount() {
    if (const char* text = std::getenv("HEX_SOLVER_DIFF_BOARDS")) return std::max(1, std::atoi(text));
#ifdef NDEBUG
    return 10000;
#else
    return 400; // sanitizer builds run far slower
#endif
}

std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

void ExpectSame(const FieldChangesOutcome& a, const FieldChangesTurn& turnA, const FieldChangesOutcome& b,
                const FieldChangesTurn& turnB, const std::string& what) {
    ASSERT_EQ(a.Result.has_value(), b.Result.has_value()) << what;
    if (a.Result) {
        ASSERT_EQ(*a.Result, *b.Result) << what;
    }
    EXPECT_EQ(Bits(a.Score), Bits(b.Score)) << what;
    EXPECT_EQ(a.WasMerging, b.WasMerging) << what;
    EXPECT_EQ(a.Totals, b.Totals) << what;
    EXPECT_EQ(turnA.ChangedCells, turnB.ChangedCells) << what;
    EXPECT_EQ(turnA.AwakeSleepingTile, turnB.AwakeSleepingTile) << what;
    EXPECT_EQ(turnA.FirstMerge, turnB.FirstMerge) << what;
}

// The solver against the plain reference on seeded random positions: the same
// chosen result, score bits, totals, turn states and search counts every time.
// Positions whose search exceeds a few thousand calls are skipped, so the run
// stays short; the set is fixed by the seeds.
TEST(FieldChangesSolverDifferential, ChoosesWhatThePlainSearchChooses) {
    const int boards = BoardCount();
    FieldChangesSolver solver;
    ReferenceSolver reference;
    ReferenceSolver stale(true);
    long long calls = 0, abandoned = 0;
    int compared = 0, staleMisbehaved = 0, staleThrew = 0, staleCompared = 0, withMerges = 0, withRemovals = 0;
    for (std::uint64_t seed = 1; compared < boards; ++seed) {
        Generator generator(seed);
        Position p = generator.Make();

        FieldChangesTurn fastTurn = p.Turn;
        const FieldChangesOutcome fast = solver.Solve(p.Board, p.Settings, p.Counters, fastTurn);
        if (fast.Stats.Calls > 3000) continue;
        calls += fast.Stats.Calls;
        abandoned += fast.Stats.AbandonedBranches;
        ++compared;

        FieldChangesTurn refTurn = p.Turn;
        const FieldChangesOutcome ref = reference.Execute(p.Board, p.Settings, p.Counters, refTurn);
        const std::string what = "seed " + std::to_string(seed);
        ExpectSame(fast, fastTurn, ref, refTurn, what);
        EXPECT_EQ(fast.Stats.Calls, ref.Stats.Calls) << what;
        EXPECT_EQ(fast.Stats.FinishedResults, ref.Stats.FinishedResults) << what;
        EXPECT_EQ(fast.Stats.AbandonedBranches, ref.Stats.AbandonedBranches) << what;
        if (::testing::Test::HasFailure()) return;
        withMerges += fast.WasMerging;
        withRemovals += fast.Totals.Score > 0;

        // Where the old snapshot rule does not misbehave, the mended one chooses the same.
        FieldChangesTurn staleTurn = p.Turn;
        try {
            const FieldChangesOutcome old = stale.Execute(p.Board, p.Settings, p.Counters, staleTurn);
            if (stale.Misbehaviours() > 0) {
                ++staleMisbehaved;
            } else {
                ++staleCompared;
                ExpectSame(old, staleTurn, ref, refTurn, what + " (old snapshot rule)");
                if (::testing::Test::HasFailure()) return;
            }
        } catch (const std::exception&) {
            ++staleThrew;
        }
    }
    // The positions exercise what they are meant to.
    EXPECT_GT(withMerges, compared / 10);
    EXPECT_GT(withRemovals, compared / 10);
    EXPECT_GT(staleMisbehaved + staleThrew, 0);
    EXPECT_GT(staleCompared, compared / 2);
    EXPECT_GT(abandoned, 0);
    std::printf("%d positions, %lld calls, %lld abandoned; %d with merges, %d with removals; "
                "the old snapshot rule misbehaved on %d and threw on %d\n",
                compared, calls, abandoned, withMerges, withRemovals, staleMisbehaved, staleThrew);
}

} // namespace
} // namespace Client::Runtime::Testing
