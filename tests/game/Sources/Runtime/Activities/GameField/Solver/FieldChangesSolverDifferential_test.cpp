/*
 * Runs FieldChangesSolver and a plain reference search on the same positions and demands the same
 * result, score bits, totals and turn states. Generator turns a seed into a small or a large
 * position, while the last test takes the bench fixtures. A solve writes into the turn it is
 * given, so each run gets its own copy, and those copies are compared afterwards. The solver's
 * answer is then checked against a run on a worker thread. Positions too costly for the plain
 * search are left out, and in the seeded tests counters make sure that the rest still contain
 * merges and removals.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "bench/support/SolverFixtures.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolveWorker.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/ReferenceSolver.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/WorkerWaits.h"

namespace Client::Runtime::Testing {
namespace {

// A seeded random position: board, level settings, counters and turn states.
struct Position {
    FieldModel Board;
    FieldChangesSolverSettings Settings;
    // The braces matter: they zero the counters, which would otherwise start with undefined values
    // if the array is a plain one.
    TargetArray Counters{};
    FieldChangesTurn Turn;
};

// The position depends on the seed alone, through one engine and a fixed order of draws. Adding,
// removing or moving a single draw shifts those after it and so changes the set of positions that
// the tests run on.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_rng(seed) {}

    Position Make() {
        Position p;
        // Dense positions: few colours, tall stacks, large blocks, so merges chain deep.
        const bool dense = Chance(0.3);
        const int width = dense ? Int(3, 4) : Int(2, 6);
        const int height = dense ? Int(3, 4) : Int(2, 5);
        // The origin varies too, so boards also cover negative coordinates.
        const int x0 = Int(-2, 2);
        const int y0 = Int(-2, 1);
        std::vector<FieldCoordinates> coords;
        for (int x = x0; x < x0 + width; ++x)
            for (int y = y0; y < y0 + height; ++y)
                if (Chance(0.85)) coords.push_back({x, y});
        // Guarantees at least two cells, and neighbouring ones. Without it an empty list would
        // also make the picks further down call Int(0, -1), a division by zero.
        if (coords.size() < 2) coords = {{0, 0}, {0, 1}};
        // Changes the order in which cells are added to the board, on which both searches still
        // have to agree.
        if (Chance(0.4)) std::shuffle(coords.begin(), coords.end(), m_rng);

        // Never together with dense, so the choice of block size below has three separate cases.
        const bool sleepy = !dense && Chance(0.3);
        const int colours = dense ? Int(2, 3) : Int(2, 5);
        for (const auto& c : coords) {
            CellModel cell;
            const int height = dense ? Int(1, 6) : Int(0, 4);
            while (static_cast<int>(cell.Chips.size()) < height) {
                Chip chip = static_cast<Chip>(u'a' + Int(0, colours - 1));
                const double r = Real();
                // One draw is tested against rising limits, so the differences are the shares:
                // normally 6% s, 4% 0, 3% x, 2% v and 2% w, the rest plain colours; on a sleepy
                // board 30, 3, 2, 1 and 1%.
                if (r < (sleepy ? 0.30 : 0.06)) chip = u's';
                else if (r < (sleepy ? 0.33 : 0.10)) chip = u'0';
                else if (r < (sleepy ? 0.35 : 0.13)) chip = u'x';
                else if (r < (sleepy ? 0.36 : 0.15)) chip = u'v';
                else if (r < (sleepy ? 0.37 : 0.17)) chip = u'w';
                const int run = ChipConstants::IsSpecial(chip) ? Int(1, 3) : Int(1, 3);
                // A run may pass the chosen height by one chip. With height 4, three chips present
                // and a run of 3, two are added and the stack ends at 5.
                for (int k = 0; k < run && static_cast<int>(cell.Chips.size()) < height + 1; ++k) cell.Chips.push_back(chip);
            }
            // The locks are drawn independently, so one cell can carry several; only the two
            // chicken kinds exclude each other.
            if (Chance(0.04)) cell.MovesToUnlock = Int(1, 3);
            if (Chance(0.03)) cell.ScoreToUnlock = Int(1, 100);
            if (Chance(0.03)) cell.CellLockedByRv = true;
            if (Chance(0.03)) cell.CellHardLocked = true;
            if (Chance(0.05)) cell.CellLockedByChicken = true;
            else if (Chance(0.04)) cell.CellLockedByChickenBrown = true;
            // Both plank counts start equal, as on a cell from which no plank has been removed
            // yet.
            if (Chance(0.08)) cell.WoodPlanks = cell.InitWoodPlanks = Int(1, 3);
            if (Chance(0.06)) cell.PepperBombs = Int(1, 2);
            p.Board.Add(c, std::move(cell));
        }

        auto& s = p.Settings;
        // Repeated entries act as weights: 3 comes up three times in eight.
        const int blockSizes[] = {1, 2, 2, 3, 3, 3, 4, 5};
        s.MaxBlockSize = sleepy ? Int(1, 3) : dense ? Int(4, 7) : blockSizes[Int(0, 7)];
        s.MergeDepthThresholdStep = Int(1, 3);
        s.ScorePerChip = Int(1, 10);
        // Zero and negative weights are included on purpose of coverage: the solver has to agree
        // with the plain search where a merge adds nothing to the score or lowers it.
        const float tpw[] = {1000.0f, 1.0f, 0.5f, 0.0f, 37.5f};
        const float merge[] = {1.0f, 0.0f, 2.5f, -1.0f};
        const float tiles[] = {10.0f, 0.0f, -3.0f, 0.1f};
        const float revealed[] = {1.0f, 0.0f, 7.0f};
        s.Weights = {tpw[Int(0, 4)], merge[Int(0, 3)], tiles[Int(0, 3)], revealed[Int(0, 2)]};
        for (int k = 0; k < TargetKindCount; ++k) {
            s.Targets[k] = Chance(0.5) ? 0 : Int(1, 30);
            // A counter may already be past its target by up to 2, and a target of 0 can still
            // have a count.
            p.Counters[k] = Chance(0.5) ? 0 : Int(0, s.Targets[k] + 2);
        }

        const int changed = Int(1, 3);
        // Drawn with repetition, so the same cell can be listed twice.
        for (int k = 0; k < changed; ++k) p.Turn.ChangedCells.push_back(coords[Int(0, static_cast<int>(coords.size()) - 1)]);
        // Lies outside any board made here, whose coordinates end at 7, so both searches also meet
        // a changed cell that does not exist.
        if (Chance(0.1)) p.Turn.ChangedCells.push_back({100, 100});
        p.Turn.FirstMerge = Chance(0.2);
        // Any cell of the board will do; it need not hold a sleeping tile.
        if (Chance(sleepy ? 0.7 : 0.3)) p.Turn.AwakeSleepingTile = coords[Int(0, static_cast<int>(coords.size()) - 1)];
        return p;
    }

    // Boards of 7 to 127 cells (a hexagon filled from the centre, sometimes listed in
    // a shuffled order), filled to a share of 0.3 to 1.0 with stacks of 2 to 7 colours,
    // coins, gems, sleeping tiles, planks, nests, pepper bombs and locks; most are
    // settled as play leaves them (no two neighbouring tops equal) before 1 to 3 drops.
    Position MakeLarge() {
        Position p;
        const int size = Int(7, 127);
        std::vector<FieldCoordinates> coords = SolverFixtures::Hexagon(SolverFixtures::RadiusFor(size));
        // Cuts the outermost cells down to the wanted size. This relies on RadiusFor giving a
        // hexagon of at least that many cells, since a growing resize would append default
        // coordinates.
        coords.resize(static_cast<std::size_t>(size));
        if (Chance(0.3)) std::shuffle(coords.begin(), coords.end(), m_rng);
        const double density = 0.3 + 0.1 * Int(0, 7);
        const int colours = Int(2, 7);
        // Half of the boards have no special chips at all; the others have a share of 2 to 12%.
        const double special = Chance(0.5) ? 0.0 : 0.02 * Int(1, 6);
        std::vector<ChipArray> stacks(coords.size());
        for (auto& chips : stacks) {
            if (!Chance(density)) continue;
            const int height = Int(1, 6);
            while (static_cast<int>(chips.size()) < height) {
                Chip chip = static_cast<Chip>(u'a' + Int(0, colours - 1));
                if (Chance(special)) {
                    // The sleeping tile is listed twice and so makes up a third of the special
                    // chips.
                    static constexpr Chip specials[] = {u'0', u'x', u'v', u'w', u's', u's'};
                    chip = specials[Int(0, 5)];
                }
                const int run = Int(1, 3);
                // Runs are cut at exactly the chosen height here, unlike in Make.
                for (int k = 0; k < run && static_cast<int>(chips.size()) < height; ++k) chips.push_back(chip);
            }
        }
        // Has to come before the drops, so that on a settled board it is the drops that bring
        // equal tops together.
        if (Chance(0.7)) Settle(coords, stacks, colours);
        for (std::size_t i = 0; i < coords.size(); ++i) {
            CellModel cell;
            cell.Chips = stacks[i];
            if (Chance(0.02)) cell.MovesToUnlock = Int(1, 3);
            if (Chance(0.01)) cell.ScoreToUnlock = Int(1, 100);
            if (Chance(0.01)) cell.CellLockedByRv = true;
            if (Chance(0.01)) cell.CellHardLocked = true;
            if (Chance(0.03)) cell.CellLockedByChicken = true;
            else if (Chance(0.02)) cell.CellLockedByChickenBrown = true;
            if (Chance(0.06)) cell.WoodPlanks = cell.InitWoodPlanks = Int(1, 3);
            if (Chance(0.04)) cell.PepperBombs = Int(1, 2);
            p.Board.Add(coords[i], std::move(cell));
        }
        // The drops go onto the finished board and may hit a cell twice, or a locked one.
        const int drops = Int(1, 3);
        for (int k = 0; k < drops; ++k) {
            const FieldCoordinates c = coords[Int(0, static_cast<int>(coords.size()) - 1)];
            const int height = Int(1, 5);
            const Chip chip = static_cast<Chip>(u'a' + Int(0, colours - 1));
            // The first two chips share one colour and the later ones are random. They are added
            // singly, so the last one ends up on top.
            for (int h = 0; h < height; ++h) p.Board.AddChipsOnTop(c, {h < 2 ? chip : static_cast<Chip>(u'a' + Int(0, colours - 1))});
            p.Turn.ChangedCells.push_back(c);
        }
        // Tune leaves MaxBlockSize alone; the lines below set it from a list of larger sizes than
        // most small positions get.
        Tune(p, coords, special > 0.0);
        const int blockSizes[] = {2, 3, 4, 5, 5, 6, 7, 8, 10, 10};
        p.Settings.MaxBlockSize = blockSizes[Int(0, 9)];
        return p;
    }

private:
    // Recolours the top run of every stack whose top a neighbour shares, where a colour
    // is left.
    void Settle(const std::vector<FieldCoordinates>& coords, std::vector<ChipArray>& stacks, int colours) {
        // One pass is enough for what is promised: a new colour is taken only if no neighbour
        // shows it, so a recolouring never creates a new match, and a stack without a free colour
        // stays as it is.
        for (std::size_t i = 0; i < coords.size(); ++i) {
            ChipArray& stack = stacks[i];
            // A special top is kept, since giving it a colour would change the mix of special
            // chips.
            if (stack.empty() || ChipConstants::IsSpecial(stack.back())) continue;
            std::u16string taken;
            for (const auto& n : GameFieldHelpers::AdjacentCoordinates(coords[i])) {
                const auto it = std::find(coords.begin(), coords.end(), n);
                // Collects the tops as they are now, including stacks recoloured earlier in this
                // pass. Neighbours off the board and empty stacks add nothing.
                if (it != coords.end() && !stacks[it - coords.begin()].empty()) taken += stacks[it - coords.begin()].back();
            }
            if (taken.find(stack.back()) == std::u16string::npos) continue;
            // Takes the lowest free colour: with three colours and neighbours showing a and b, an
            // a stack becomes c.
            for (int k = 0; k < colours; ++k) {
                const Chip c = static_cast<Chip>(u'a' + k);
                if (taken.find(c) != std::u16string::npos) continue;
                const Chip old = stack.back();
                // Recolours the whole top run, not just the top chip, so the run keeps its length
                // and can still merge as one block.
                for (auto it = stack.rbegin(); it != stack.rend() && *it == old; ++it) *it = c;
                break;
            }
        }
    }

    // Weights, targets, counters and turn states.
    void Tune(Position& p, const std::vector<FieldCoordinates>& coords, bool collectible) {
        auto& s = p.Settings;
        s.MergeDepthThresholdStep = Int(1, 4);
        s.ScorePerChip = Int(1, 10);
        const float tpw[] = {1000.0f, 1.0f, 0.5f, 0.0f, 37.5f};
        const float merge[] = {1.0f, 0.0f, 2.5f, -1.0f};
        const float tiles[] = {10.0f, 0.0f, -3.0f, 0.1f};
        const float revealed[] = {1.0f, 0.0f, 7.0f};
        s.Weights = {tpw[Int(0, 4)], merge[Int(0, 3)], tiles[Int(0, 3)], revealed[Int(0, 2)]};
        for (int k = 0; k < TargetKindCount; ++k) {
            // Boards without special chips get fewer targets: 70% are 0, against 50% on the
            // others.
            s.Targets[k] = Chance(collectible ? 0.5 : 0.7) ? 0 : Int(1, 300);
            p.Counters[k] = Chance(0.5) ? 0 : Int(0, s.Targets[k] + 2);
        }
        p.Turn.FirstMerge = Chance(0.1);
        if (Chance(0.3)) p.Turn.AwakeSleepingTile = coords[Int(0, static_cast<int>(coords.size()) - 1)];
    }

    // Maps the raw engine value by remainder, without a library distribution whose results may
    // differ between platforms. It needs hi >= lo; for Int(2, 5) a raw 10 gives 2 + 10 % 4 = 4.
    int Int(int lo, int hi) { return lo + static_cast<int>(m_rng() % static_cast<std::uint64_t>(hi - lo + 1)); }
    // Keeps the top 53 bits and divides by 2 to the power of 53, so the result is at least 0 and
    // always below 1.
    double Real() { return static_cast<double>(m_rng() >> 11) / 9007199254740992.0; }
    // As Real stays below 1, a chance of 0 never comes true and a chance of 1 always does;
    // MakeLarge uses both ends.
    bool Chance(double p) { return Real() < p; }

    std::mt19937_64 m_rng;
};

// HEX_SOLVER_DIFF_BOARDS sets the number of positions of each generator (10000 in
// Release, 400 in the far slower sanitizer builds).
int BoardCount() {
    // Text that is not a number reads as 0 and is raised to 1, so at least one position is
    // compared.
    if (const char* text = std::getenv("HEX_SOLVER_DIFF_BOARDS")) return std::max(1, std::atoi(text));
#ifdef NDEBUG
    return 10000;
#else
    return 400;
#endif
}

// Comparing the bit patterns is stricter than ==, which takes 0.0 and -0.0 for equal. The copy
// through memcpy reads the bits without breaking the aliasing rules.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The solver's own counts: never more calls than the plain search, never the budget.
void ExpectSearchedNoMore(const FieldChangesOutcome& fast, const FieldChangesOutcome& ref, const std::string& what) {
    EXPECT_LE(fast.Stats.Calls, ref.Stats.Calls) << what;
    EXPECT_LE(fast.Stats.FinishedResults, ref.Stats.FinishedResults) << what;
    EXPECT_FALSE(fast.Stats.BudgetReached) << what;
    EXPECT_EQ(fast.Stats.DroppedBranches, 0) << what;
}

// An ASSERT leaves only this helper and not the test, so the callers look at HasFailure
// afterwards.
void ExpectSame(const FieldChangesOutcome& a, const FieldChangesTurn& turnA, const FieldChangesOutcome& b,
                const FieldChangesTurn& turnB, const std::string& what) {
    // Has to come before the results are read: if only one side had a result, the comparison below
    // would dereference an empty optional.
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

// The same position searched on a worker thread (the turn's path): exactly what the solver
// gave on this thread.
void ExpectSameOnWorker(FieldChangesSolveWorker& worker, const ReadonlyFieldModel& board, const FieldChangesSolverSettings& settings,
                        const TargetArray& counters, const FieldChangesTurn& turn, const FieldChangesOutcome& fast,
                        const FieldChangesTurn& fastTurn, const std::string& what) {
    FieldModel copy;
    // The request owns its board, so the worker shares no position data with this thread.
    copy.CopyFromAnotherFieldModel(board);
    const Engine::Task<FieldChangesSolveWorker::Solved> task =
        worker.Solve({std::move(copy), settings, counters, turn}, Engine::CancellationToken::None());
    WaitFor(task);
    // The result may be read only after this check, as a failed or cancelled task has none.
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << what;
    ExpectSame(task.Result().Outcome, task.Result().Turn, fast, fastTurn, what + " (on a worker)");
}

// The solver against the plain reference on small seeded random positions: the same
// chosen result, score bits, totals and turn states every time. Positions whose
// plain search exceeds a few thousand calls are skipped, so the run stays short; the
// set is fixed by the seeds.
TEST(FieldChangesSolverDifferential, ChoosesWhatThePlainSearchChooses) {
    const int boards = BoardCount();
    // One solver and one worker serve all positions, so state left over from an earlier search
    // would show up as a difference.
    FieldChangesSolver solver;
    FieldChangesSolveWorker worker(std::make_shared<Engine::WorkerPool>(1));
    ReferenceSolver reference;
    // The flag selects the old snapshot rule, which is compared below only where it reports no
    // misbehaviour.
    ReferenceSolver stale(true);
    long long calls = 0, abandoned = 0;
    int compared = 0, staleMisbehaved = 0, staleThrew = 0, staleCompared = 0, withMerges = 0, withRemovals = 0;
    // Counts positions compared and not seeds tried, so skipped seeds are replaced by later ones.
    for (std::uint64_t seed = 1; compared < boards; ++seed) {
        Generator generator(seed);
        Position p = generator.Make();

        // A copy, because Execute changes the turn and p.Turn is needed unchanged by the runs that
        // follow.
        FieldChangesTurn refTurn = p.Turn;
        FieldChangesOutcome ref;
        reference.SetCallLimit(3000);
        try {
            ref = reference.Execute(p.Board, p.Settings, p.Counters, refTurn);
        } catch (const ReferenceSolver::CallLimitExceeded&) {
            // Left before the solver runs and before anything is counted.
            continue;
        }
        FieldChangesTurn fastTurn = p.Turn;
        const FieldChangesOutcome fast = solver.Solve(p.Board, p.Settings, p.Counters, fastTurn);
        calls += ref.Stats.Calls;
        abandoned += ref.Stats.AbandonedBranches;
        ++compared;

        const std::string what = "seed " + std::to_string(seed);
        ExpectSame(fast, fastTurn, ref, refTurn, what);
        ExpectSearchedNoMore(fast, ref, what);
        ExpectSameOnWorker(worker, p.Board, p.Settings, p.Counters, p.Turn, fast, fastTurn, what);
        // Stops at the first position that differs; its seed is in the message and is enough to
        // rebuild it with Make.
        if (::testing::Test::HasFailure()) return;
        withMerges += fast.WasMerging;
        withRemovals += fast.Totals.Score > 0;

        // Where the old snapshot rule does not misbehave, the mended one chooses the same.
        FieldChangesTurn staleTurn = p.Turn;
        try {
            const FieldChangesOutcome old = stale.Execute(p.Board, p.Settings, p.Counters, staleTurn);
            // A run that misbehaved has no answer worth comparing, so it is only counted.
            if (stale.Misbehaviours() > 0) {
                ++staleMisbehaved;
            } else {
                ++staleCompared;
                ExpectSame(old, staleTurn, ref, refTurn, what + " (old snapshot rule)");
                if (::testing::Test::HasFailure()) return;
            }
        } catch (const std::exception&) {
            // An exception is an accepted outcome for the old rule and does not fail the test.
            ++staleThrew;
        }
    }
    // The positions exercise what they are meant to.
    EXPECT_GT(withMerges, compared / 10);
    EXPECT_GT(withRemovals, compared / 10);
    // Shows that the set reaches positions on which the old rule breaks down; the next check shows
    // that it was still comparable on more than half.
    EXPECT_GT(staleMisbehaved + staleThrew, 0);
    EXPECT_GT(staleCompared, compared / 2);
    EXPECT_GT(abandoned, 0);
    std::printf("%d positions, %lld calls, %lld abandoned; %d with merges, %d with removals; "
                "the old snapshot rule misbehaved on %d and threw on %d\n",
                compared, calls, abandoned, withMerges, withRemovals, staleMisbehaved, staleThrew);
}

// The same on boards of 7 to 127 cells. Positions whose plain search passes 4000
// calls are left out (counted).
TEST(FieldChangesSolverDifferential, ChoosesWhatThePlainSearchChoosesOnLargeBoards) {
    const int boards = BoardCount();
    FieldChangesSolver solver;
    FieldChangesSolveWorker worker(std::make_shared<Engine::WorkerPool>(1));
    ReferenceSolver reference;
    const long long limit = 4000;
    reference.SetCallLimit(limit);
    long long calls = 0, refCalls = 0;
    int compared = 0, skipped = 0, withMerges = 0, withRemovals = 0, withCollections = 0, small = 0, large = 0;
    for (std::uint64_t seed = 1; compared < boards; ++seed) {
        // The message names the loop's seed and not the generator's: "large seed 5" is rebuilt
        // with Generator(39595), followed by MakeLarge.
        Generator generator(seed * 7919);
        Position p = generator.MakeLarge();
        const std::string what = "large seed " + std::to_string(seed);

        // The solver never calls more than the plain search, so a position that needs
        // more than the plain search's limit is left out before the plain search runs.
        p.Settings.CallBudget = limit + 1;
        FieldChangesTurn fastTurn = p.Turn;
        const FieldChangesOutcome fast = solver.Solve(p.Board, p.Settings, p.Counters, fastTurn);
        // The budget is one call above the limit, so a position that reaches it takes the plain
        // search past 4000 calls as well.
        if (fast.Stats.BudgetReached) {
            ++skipped;
            continue;
        }
        FieldChangesTurn refTurn = p.Turn;
        FieldChangesOutcome ref;
        try {
            ref = reference.Execute(p.Board, p.Settings, p.Counters, refTurn);
        } catch (const ReferenceSolver::CallLimitExceeded&) {
            // Still possible after the check above, because the solver may finish with far fewer
            // calls than the plain search needs.
            ++skipped;
            continue;
        }
        ++compared;
        calls += fast.Stats.Calls;
        refCalls += ref.Stats.Calls;
        ExpectSame(fast, fastTurn, ref, refTurn, what);
        ExpectSearchedNoMore(fast, ref, what);
        ExpectSameOnWorker(worker, p.Board, p.Settings, p.Counters, p.Turn, fast, fastTurn, what);
        if (::testing::Test::HasFailure()) return;
        withMerges += fast.WasMerging;
        withRemovals += fast.Totals.Score > 0;
        // The sum is formed before the comparison, so a position counts once however many kinds it
        // collected.
        withCollections += fast.Totals.GoldenCoins + fast.Totals.Gems + fast.Totals.SleepingTile + fast.Totals.Wood > 0;
        const std::size_t cells = p.Board.FieldCells().size();
        // Counted so that the checks below can prove that both ends of the size range were really
        // compared.
        small += cells <= 19;
        large += cells >= 91;
    }
    EXPECT_GT(withMerges, compared / 4);
    EXPECT_GT(withRemovals, compared / 20);
    EXPECT_GT(withCollections, compared / 20);
    EXPECT_GT(small, compared / 20);
    EXPECT_GT(large, compared / 5);
    // Limits how much the selection may shrink the set: fewer than one position may be left out
    // for five compared.
    EXPECT_LT(skipped, compared / 5);
    std::printf("%d positions (%d of up to 19 cells, %d of 91 or more), %lld calls (plain search %lld); "
                "%d with merges, %d with removals, %d collecting; %d left out as too large for the plain search\n",
                compared, small, large, calls, refCalls, withMerges, withRemovals, withCollections, skipped);
}

// Every bench_solver fixture but OneColour (which only the budget ends) against the
// plain search; positions whose plain search passes the call limit are left out
// (counted). Typical fixtures take their first positions only.
TEST(FieldChangesSolverDifferential, ChoosesWhatThePlainSearchChoosesOnTheBenchFixtures) {
    using namespace SolverFixtures;
#ifdef NDEBUG
    // Builds without NDEBUG take fewer positions and a lower call limit, which keeps the test
    // short there.
    const int typical = 100;
    const long long limit = 20000;
#else
    const int typical = 5;
    const long long limit = 2000;
#endif
    std::vector<Fixture> fixtures;
    for (const int n : {19, 37, 61, 91, 127}) fixtures.push_back(NoMerge(n));
    for (const int n : TypicalCells)
        for (const int c : TypicalColours)
            for (const int d : TypicalDensities) fixtures.push_back(Typical(n, c, d, typical));
    for (int m = 2; m <= 18; ++m) fixtures.push_back(Cluster(m));
    // Goes up in steps of two, which makes fifteen fixtures from 2 to 30.
    for (int p = 2; p <= 30; p += 2) fixtures.push_back(IndependentPairs(p));
    fixtures.push_back(FirstMerge(0));
    fixtures.push_back(FirstMerge(1));

    FieldChangesSolver solver;
    FieldChangesSolveWorker worker(std::make_shared<Engine::WorkerPool>(1));
    ReferenceSolver reference;
    reference.SetCallLimit(limit);
    int compared = 0, skipped = 0;
    for (const Fixture& f : fixtures) {
        for (std::size_t i = 0; i < f.positions.size(); ++i) {
            const SolverFixtures::Position& p = f.positions[i];
            const std::string what = f.name + " #" + std::to_string(i);
            // Changed cells, no awake sleeping tile, and the fixture's own first-merge flag.
            const FieldChangesTurn turn{p.changed, std::nullopt, p.firstMerge};
            FieldChangesTurn fastTurn = turn;
            FieldChangesTurn refTurn = fastTurn;
            // The empty braces stand for counters that are all zero.
            const FieldChangesOutcome fast = solver.Solve(p.board, f.settings, {}, fastTurn);
            // Unlike the large random boards, a fixture has to be solved within the budget of its
            // own settings; reaching it is a failure here and not a reason to skip.
            ASSERT_FALSE(fast.Stats.BudgetReached) << what;
            // Done before the call limit is looked at, so positions too large for the plain search
            // are at least compared between the two threads.
            ExpectSameOnWorker(worker, p.board, f.settings, {}, turn, fast, fastTurn, what);
            if (fast.Stats.Calls > limit) { // the plain search calls at least as often
                ++skipped;
                continue;
            }
            FieldChangesOutcome ref;
            try {
                ref = reference.Execute(p.board, f.settings, {}, refTurn);
            } catch (const ReferenceSolver::CallLimitExceeded&) {
                // The solver stayed within the limit but the plain search did not, so there is no
                // reference answer to compare with.
                ++skipped;
                continue;
            }
            ++compared;
            ExpectSame(fast, fastTurn, ref, refTurn, what);
            ExpectSearchedNoMore(fast, ref, what);
            if (::testing::Test::HasFailure()) return;
        }
    }
    // No share is checked for the fixtures, so this line is where a growing number of skipped
    // positions would be seen.
    std::printf("%d fixture positions compared, %d left out as too large for the plain search\n", compared, skipped);
}

} // namespace
} // namespace Client::Runtime::Testing
