/*
 * Solves the positions of named fixtures and folds what comes out into one 64-bit digest per
 * fixture, then compares it with a pinned number. The table of pins drives the test: a pin's name
 * is parsed into a fixture, one solver runs through the positions in order, and the digest goes on
 * from one position to the next. A changed choice, a changed cell order or a changed order of
 * positions therefore alters the number. A mismatch names the fixture but not the position.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "bench/support/SolverFixtures.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"

namespace Client::Runtime::Testing {
namespace {

using namespace SolverFixtures;

// FNV-1a over everything a solve hands to the turn: the chosen result's steps, its
// score bits, the totals, WasMerging, the changed cells and the final board.
class Digest {
public:
    // Takes the value low byte first by shifting, so the digest does not depend on the machine's
    // byte order. Smaller types are widened to eight bytes first.
    void Add(std::int64_t v) {
        for (int k = 0; k < 8; ++k) {
            m_hash ^= static_cast<std::uint8_t>(v >> (8 * k));
            m_hash *= 0x100000001b3ull;
        }
    }
    void Add(const FieldCoordinates& c) {
        Add(c.X);
        Add(c.Y);
    }
    // The size goes in before the cells so that neighbouring lists cannot run together: {c}, {}
    // feeds 1, c, 0 while {}, {c} feeds 0, 1, c.
    void Add(const std::vector<FieldCoordinates>& cells) {
        Add(static_cast<std::int64_t>(cells.size()));
        for (const auto& c : cells) Add(c);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

void AddSolve(Digest& d, const FieldChangesOutcome& out, const FieldChangesTurn& turn) {
    d.Add(out.Result.has_value());
    if (out.Result) {
        // Even an empty step feeds eleven zero sizes, two here and nine from the lists below, so
        // an extra step with nothing in it still changes the digest.
        for (const auto& step : out.Result->Changes) {
            d.Add(static_cast<std::int64_t>(step.Flips.size()));
            for (const auto& f : step.Flips) {
                d.Add(f.Source);
                d.Add(f.Target);
                d.Add(f.ChipCount);
            }
            d.Add(static_cast<std::int64_t>(step.BlockRemoves.size()));
            for (const auto& r : step.BlockRemoves) {
                d.Add(r.Cell);
                d.Add(r.BlockSize);
            }
            for (const auto* list : {&step.WoodRemoves, &step.PepperBombLaunching, &step.CollectCoins, &step.CollectGems,
                                     &step.CollectHeartGems, &step.CollectStarGems, &step.CollectEggs,
                                     &step.CollectEggsBrown, &step.CollectSleepingTile})
                d.Add(*list);
        }
        for (const auto& [c, cell] : out.Result->FinalFieldModel().FieldCells()) {
            d.Add(c);
            d.Add(static_cast<std::int64_t>(cell.Chips.size()));
            for (const Chip chip : cell.Chips) d.Add(chip);
            d.Add(cell.WoodPlanks);
            d.Add(cell.PepperBombs);
        }
    }
    std::uint32_t bits;
    // Copies the exact bits, so a difference in the last place of the float counts.
    std::memcpy(&bits, &out.Score, sizeof bits);
    d.Add(bits);
    const FieldChangesTotals& t = out.Totals;
    for (const int v : {t.Score, t.Wood, t.GoldenCoins, t.Gems, t.HeartGems, t.StarGems, t.Eggs, t.EggsBrown, t.SleepingTile})
        d.Add(v);
    d.Add(out.WasMerging);
    // The turn is read after the solve, which updates it in place.
    d.Add(turn.ChangedCells);
    d.Add(turn.FirstMerge);
}

struct Pin {
    const char* fixture;
    std::uint64_t digest; // of the chosen results of the fixture's positions, in order
};

// Typical fixtures take their first 50 positions.
constexpr int TypicalPositionsPinned = 50;

Fixture Named(const std::string& name) {
    int a = 0, b = 0, c = 0;
    // Needs all three numbers to match: "Typical/N:3/C:4/rho10:5" becomes Typical(3, 4, 5, 50).
    if (std::sscanf(name.c_str(), "Typical/N:%d/C:%d/rho10:%d", &a, &b, &c) == 3) return Typical(a, b, c, TypicalPositionsPinned);
    if (std::sscanf(name.c_str(), "NoMerge/%d", &a) == 1) return NoMerge(a);
    if (std::sscanf(name.c_str(), "Cluster/%d", &a) == 1) return Cluster(a);
    if (std::sscanf(name.c_str(), "IndependentPairs/%d", &a) == 1) return IndependentPairs(a);
    if (name == "FirstMerge/opening") return FirstMerge(0);
    if (name == "FirstMerge/planks") return FirstMerge(1);
    // Fails the test without stopping it, so the rest of the table is still checked.
    ADD_FAILURE() << "unknown fixture " << name;
    return {};
}

std::uint64_t Solve(const Fixture& f) {
    Digest d;
    FieldChangesSolver solver;
    for (const auto& p : f.positions) {
        FieldChangesTurn turn{p.changed, std::nullopt, p.firstMerge};
        const FieldChangesOutcome out = solver.Solve(p.board, f.settings, {}, turn);
        // A search cut short by its call budget would make the digest depend on the budget.
        EXPECT_FALSE(out.Stats.BudgetReached) << f.name;
        AddSolve(d, out, turn);
    }
    return d.Value();
}

// The chosen results of the bench_solver fixtures, as the plain search chose them: a
// change of speed that changes a choice shows here. HEX_SOLVER_PRINT_PINS=1 prints
// the table as it comes out.
TEST(FieldChangesSolverFixtures, ChooseWhatTheyChose) {
    static const Pin pins[] = {
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolverFixtures.inc"
    };
    const bool print = std::getenv("HEX_SOLVER_PRINT_PINS") != nullptr;
    for (const Pin& pin : pins) {
        const std::uint64_t digest = Solve(Named(pin.fixture));
        // Prints rows in the form the included table uses. Nothing is compared in this mode.
        if (print) std::printf("        {\"%s\", 0x%016llxull},\n", pin.fixture, static_cast<unsigned long long>(digest));
        else EXPECT_EQ(digest, pin.digest) << pin.fixture;
    }
}

} // namespace
} // namespace Client::Runtime::Testing
