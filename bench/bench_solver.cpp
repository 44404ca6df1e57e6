// The merge solver: one Solve per drop.
//   NoMerge/N               hex boards of N cells where nothing can merge
//   Typical/N/C/rho         1000 seeded random positions (C colours, rho = filled share x 10)
//   Cluster/M               M connected equal tops that can never complete a block
//   IndependentPairs/P      P separate pairs of equal tops, all to be checked
//   FirstMerge/<preset>     a level's first solve, which looks at the whole board
// Counters: calls, finished results and abandoned branches per solve, p50/p99/max
// microseconds per solve (Typical), heap bytes newly taken during a solve at its
// peak, and the solver's retained buffer bytes.

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/ChipText.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

// ---- heap accounting: current and peak bytes of every allocation of the program ----
namespace {
std::atomic<std::size_t> g_heapNow{0};
std::atomic<std::size_t> g_heapPeak{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const std::size_t now = g_heapNow.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p) noexcept {
    if (!p) return;
    g_heapNow.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

using namespace Client::Runtime;

namespace {

using C = FieldCoordinates;

// Cells of a hexagon of the given radius, centre first, then ring by ring.
std::vector<C> Hexagon(int radius) {
    std::vector<C> cells;
    for (int ring = 0; ring <= radius; ++ring)
        for (int q = -ring; q <= ring; ++q)
            for (int r = -ring; r <= ring; ++r) {
                const int s = -q - r;
                if (std::max({std::abs(q), std::abs(r), std::abs(s)}) != ring) continue;
                // Axial to this board's columns: odd columns sit half a cell higher.
                cells.push_back({q, r + (q - (q & 1)) / 2});
            }
    return cells;
}

int RadiusFor(int cells) {
    int radius = 0;
    while (1 + 3 * radius * (radius + 1) < cells) ++radius;
    return radius;
}

FieldModel MakeBoard(const std::vector<C>& coords, const std::vector<std::string>& stacks) {
    FieldModel board;
    for (std::size_t i = 0; i < coords.size(); ++i) {
        CellModel cell;
        cell.Chips = ChipText::FromUtf8(stacks[i]);
        board.Add(coords[i], std::move(cell));
    }
    return board;
}

FieldChangesSolverSettings Settings(int blockSize) {
    FieldChangesSolverSettings s;
    s.MaxBlockSize = blockSize;
    s.ScorePerChip = 1;
    s.Targets[static_cast<int>(PepperBombScoreElement::ChipsRemoves)] = 500;
    return s;
}

struct Position {
    FieldModel board;
    std::vector<C> changed;
    bool firstMerge = false;
};

struct Totals {
    std::int64_t solves = 0, calls = 0, finished = 0, abandoned = 0;
    std::size_t peakHeap = 0, buffers = 0;
    std::vector<double> micros;
};

void SolveOne(FieldChangesSolver& solver, const Position& p, const FieldChangesSolverSettings& settings, Totals& t) {
    FieldChangesTurn turn{p.changed, std::nullopt, p.firstMerge};
    const std::size_t before = g_heapNow.load(std::memory_order_relaxed);
    g_heapPeak.store(before, std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    const FieldChangesOutcome out = solver.Solve(p.board, settings, {}, turn);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(out.Score);
    t.peakHeap = std::max(t.peakHeap, g_heapPeak.load(std::memory_order_relaxed) - before);
    t.buffers = std::max(t.buffers, out.Stats.BufferBytes);
    t.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++t.solves;
    t.calls += out.Stats.Calls;
    t.finished += out.Stats.FinishedResults;
    t.abandoned += out.Stats.AbandonedBranches;
}

void Report(benchmark::State& state, Totals& t, bool percentiles) {
    const double n = static_cast<double>(std::max<std::int64_t>(t.solves, 1));
    state.counters["calls"] = static_cast<double>(t.calls) / n;
    state.counters["finished"] = static_cast<double>(t.finished) / n;
    state.counters["abandoned"] = static_cast<double>(t.abandoned) / n;
    state.counters["peak_heap_bytes"] = static_cast<double>(t.peakHeap);
    state.counters["buffer_bytes"] = static_cast<double>(t.buffers);
    if (percentiles && !t.micros.empty()) {
        std::sort(t.micros.begin(), t.micros.end());
        auto at = [&](double q) { return t.micros[std::min(t.micros.size() - 1, static_cast<std::size_t>(q * static_cast<double>(t.micros.size())))]; };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = t.micros.back();
    }
}

void RunPositions(benchmark::State& state, const std::vector<Position>& positions, const FieldChangesSolverSettings& settings,
                  bool percentiles) {
    FieldChangesSolver solver;
    Totals t;
    for (auto _ : state)
        for (const auto& p : positions) SolveOne(solver, p, settings, t);
    state.SetItemsProcessed(t.solves);
    Report(state, t, percentiles);
}

// Tops coloured so that no two neighbours share one (a greedy colouring of 7 letters).
std::vector<std::string> NoMergeStacks(const std::vector<C>& coords) {
    std::vector<char> colour(coords.size(), 0);
    for (std::size_t i = 0; i < coords.size(); ++i) {
        std::string used;
        for (const C& n : GameFieldHelpers::AdjacentCoordinates(coords[i]))
            for (std::size_t j = 0; j < i; ++j)
                if (coords[j] == n) used += colour[j];
        for (char c = 'a';; ++c)
            if (used.find(c) == std::string::npos) {
                colour[i] = c;
                break;
            }
    }
    std::vector<std::string> stacks;
    for (std::size_t i = 0; i < coords.size(); ++i) stacks.push_back(std::string("hg") + colour[i] + colour[i]);
    return stacks;
}

void NoMerge(benchmark::State& state) {
    const auto coords = Hexagon(RadiusFor(static_cast<int>(state.range(0))));
    Position p{MakeBoard(coords, NoMergeStacks(coords)), {coords[0]}, false};
    RunPositions(state, {p}, Settings(10), false);
}
BENCHMARK(NoMerge)->Arg(19)->Arg(37)->Arg(61)->Arg(91)->Arg(127)->Unit(benchmark::kMicrosecond);

std::string RandomStack(std::mt19937_64& rng, int colours, int minHeight, int maxHeight) {
    const int height = minHeight + static_cast<int>(rng() % static_cast<unsigned>(maxHeight - minHeight + 1));
    std::string stack;
    while (static_cast<int>(stack.size()) < height) {
        const char c = static_cast<char>('a' + rng() % static_cast<unsigned>(colours));
        const int run = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < run && static_cast<int>(stack.size()) < height; ++k) stack += c;
    }
    return stack;
}

// A position as play leaves it: the board filled to the given share with stacks of 1
// to 6 chips, settled so that no two neighbouring stacks show the same top (every
// earlier turn has merged what it could; where the colours run out a pair may stay),
// and a stack of 2 to 6 chips dropped on a random free cell.
std::vector<Position> TypicalPositions(int cells, int colours, double density, std::uint64_t seed) {
    const auto coords = Hexagon(RadiusFor(cells));
    std::vector<std::array<int, 6>> around(coords.size());
    for (std::size_t i = 0; i < coords.size(); ++i) {
        const auto adjacent = GameFieldHelpers::AdjacentCoordinates(coords[i]);
        for (int k = 0; k < 6; ++k) {
            const auto it = std::find(coords.begin(), coords.end(), adjacent[k]);
            around[i][k] = it == coords.end() ? -1 : static_cast<int>(it - coords.begin());
        }
    }
    std::mt19937_64 rng(seed);
    std::vector<Position> positions;
    for (int n = 0; n < 1000; ++n) {
        std::vector<std::string> stacks;
        std::vector<std::size_t> empty;
        for (std::size_t i = 0; i < coords.size(); ++i) {
            const bool filled = static_cast<double>(rng() >> 11) / 9007199254740992.0 < density;
            stacks.push_back(filled ? RandomStack(rng, colours, 1, 6) : std::string());
            if (!filled) empty.push_back(i);
        }
        for (std::size_t i = 0; i < coords.size(); ++i) {
            std::string& stack = stacks[i];
            if (stack.empty()) continue;
            std::string taken;
            for (const int j : around[i])
                if (j >= 0 && !stacks[j].empty()) taken += stacks[j].back();
            if (taken.find(stack.back()) == std::string::npos) continue;
            const std::size_t start = rng() % static_cast<unsigned>(colours);
            for (int k = 0; k < colours; ++k) {
                const char c = static_cast<char>('a' + (start + static_cast<std::size_t>(k)) % static_cast<std::size_t>(colours));
                if (taken.find(c) != std::string::npos) continue;
                const char old = stack.back();
                for (auto it = stack.rbegin(); it != stack.rend() && *it == old; ++it) *it = c;
                break;
            }
        }
        const std::size_t drop = empty.empty() ? rng() % coords.size() : empty[rng() % empty.size()];
        stacks[drop] += RandomStack(rng, colours, 2, 6);
        positions.push_back({MakeBoard(coords, stacks), {coords[drop]}, false});
    }
    return positions;
}

void Typical(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    const int colours = static_cast<int>(state.range(1));
    const double density = static_cast<double>(state.range(2)) / 10.0;
    const auto positions = TypicalPositions(cells, colours, density, 1000003ull * cells + 101ull * colours + state.range(2));
    RunPositions(state, positions, Settings(10), true);
}
BENCHMARK(Typical)
    ->ArgsProduct({{19, 61, 127}, {3, 5, 7}, {5, 7, 9}})
    ->ArgNames({"N", "C", "rho10"})
    ->Unit(benchmark::kMicrosecond);

// M equal tops (up to 19) in one connected blob around the centre of a 61-cell board
// whose other cells cannot merge; each blob cell shows its own colour under the shared top.
Position ClusterPosition(int m) {
    const auto coords = Hexagon(4);
    auto stacks = NoMergeStacks(coords);
    for (int i = 0; i < m; ++i) stacks[i] = std::string(1, static_cast<char>('A' + i)) + "z";
    return {MakeBoard(coords, stacks), {coords[0]}, false};
}

void Cluster(benchmark::State& state) {
    RunPositions(state, {ClusterPosition(static_cast<int>(state.range(0)))}, Settings(100), false);
}
BENCHMARK(Cluster)->DenseRange(2, 8)->Unit(benchmark::kMillisecond);
// Beyond the range asked for, one solve each, to find where a solve passes 16 ms.
BENCHMARK(Cluster)->DenseRange(9, 18)->Iterations(1)->Unit(benchmark::kMillisecond);

// P pairs of equal tops, two columns apart, every cell in the changed list.
Position PairsPosition(int pairs) {
    std::vector<C> coords;
    std::vector<std::string> stacks;
    std::vector<C> changed;
    for (int i = 0; i < pairs; ++i) {
        const C a{(i % 5) * 3, (i / 5) * 3};
        const C b{a.X, a.Y + 1};
        const std::string top(1, static_cast<char>('A' + i));
        coords.push_back(a);
        stacks.push_back("y" + top);
        coords.push_back(b);
        stacks.push_back("z" + top);
        changed.push_back(a);
        changed.push_back(b);
    }
    return {MakeBoard(coords, stacks), changed, false};
}

void IndependentPairs(benchmark::State& state) {
    RunPositions(state, {PairsPosition(static_cast<int>(state.range(0)))}, Settings(10), false);
}
BENCHMARK(IndependentPairs)->DenseRange(2, 14, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(IndependentPairs)->DenseRange(16, 30, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// Level presets as cell strings: the first solve of a level that can merge looks at
// every cell.
struct Preset {
    const char* name;
    std::vector<const char*> cells;
    const char* drop;
};

const std::vector<Preset>& Presets() {
    static const std::vector<Preset> presets = {
        {"opening",
         {"pos:0.0;stack:aab", "pos:0.1;stack:b", "pos:1.0;stack:cb", "pos:1.1", "pos:2.0;stack:ca", "pos:2.1",
          "pos:0.2", "pos:1.2;stack:a", "pos:2.2;stack:bc", "pos:3.0", "pos:3.1;stack:cc", "pos:3.2"},
         "pos:1.1"},
        {"planks",
         {"pos:0.0;stack:ab;w:1", "pos:0.1;stack:bb", "pos:1.0", "pos:1.1;stack:ab", "pos:2.0;stack:cc;m:3",
          "pos:2.1;stack:bca", "pos:0.2;stack:aa", "pos:1.2", "pos:2.2;stack:cab", "pos:3.0;pb:1", "pos:3.1;stack:bb",
          "pos:3.2;stack:ab", "pos:0.3;stack:cc", "pos:1.3;stack:ca", "pos:2.3", "pos:3.3;ch:True"},
         "pos:1.0"},
    };
    return presets;
}

Position PresetPosition(const Preset& preset, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    FieldModel board;
    for (const char* text : preset.cells) {
        const CellConfiguration cell = CellConfigurationExtensions::Parse(text);
        CellModel model;
        model.Chips = cell.Preset.value_or(ChipArray{});
        model.MovesToUnlock = cell.MovesToUnlock;
        model.WoodPlanks = model.InitWoodPlanks = cell.WoodPlanks;
        model.PepperBombs = cell.PepperBombs;
        model.CellLockedByChicken = cell.IsChickenOccupies;
        board.Add(cell.Coordinates(), std::move(model));
    }
    const C drop = CellConfigurationExtensions::Parse(preset.drop).Coordinates();
    const std::string stack = RandomStack(rng, 3, 2, 5);
    for (const char c : stack) board.AddChipsOnTop(drop, {static_cast<Chip>(c)});
    return {std::move(board), {drop}, true};
}

void FirstMerge(benchmark::State& state) {
    const Preset& preset = Presets()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(preset.name);
    std::vector<Position> positions;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) positions.push_back(PresetPosition(preset, seed));
    RunPositions(state, positions, Settings(5), true);
}
BENCHMARK(FirstMerge)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
