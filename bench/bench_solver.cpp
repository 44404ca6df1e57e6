// The merge solver: one Solve per drop, over the fixtures of bench/support/SolverFixtures.h.
// Counters per fixture: p50/p99/max microseconds per solve, calls per solve (mean and
// max), finished results, abandoned branches and skipped transpositions per solve,
// solves that reached the call budget, heap bytes newly taken during a solve at its
// peak, and the solver's retained buffer bytes.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/SolverFixtures.h"

// ---- heap accounting: current and peak bytes of every allocation of the program ----
namespace {
// Sums malloc_usable_size, not the sizes asked for. Allocate and Release must use the same
// measure, or the count would drift from one solve to the next.
std::atomic<std::size_t> g_heapNow{0};
// High-water mark of g_heapNow. Allocate only raises it; SolveOne sets it back before each solve.
std::atomic<std::size_t> g_heapPeak{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which the next line would take for exhausted memory, while
    // operator new must return a non-null pointer for size zero.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // fetch_add returns the count before the addition, so the block's size is added once more to
    // get the count that includes it.
    const std::size_t now = g_heapNow.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t peak = g_heapPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this count is stored or a count at
    // least as high is already there.
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p) noexcept {
    if (!p) return;
    // The size has to be read before free, after which the pointer may no longer be queried.
    g_heapNow.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
// The size passed in is ignored: Release asks malloc for the same usable size that Allocate added.
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

using namespace Client::Runtime;
using namespace SolverFixtures;

namespace {

// Report divides the sums by solves; maxCalls, peakHeap and buffers are maxima over the whole run,
// and micros holds one entry per solve.
struct Totals {
    std::int64_t solves = 0, calls = 0, maxCalls = 0, finished = 0, abandoned = 0, transpositions = 0, budget = 0;
    std::size_t peakHeap = 0, buffers = 0;
    std::vector<double> micros;
};

void SolveOne(FieldChangesSolver& solver, const Position& p, const FieldChangesSolverSettings& settings, Totals& t) {
    FieldChangesTurn turn{p.changed, std::nullopt, p.firstMerge};
    const std::size_t before = g_heapNow.load(std::memory_order_relaxed);
    // Starting the peak at the current count leaves only the growth during this solve: 1000 bytes
    // before and a peak of 1600 give 600.
    g_heapPeak.store(before, std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    const FieldChangesOutcome out = solver.Solve(p.board, settings, {}, turn);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(out.Score);
    t.peakHeap = std::max(t.peakHeap, g_heapPeak.load(std::memory_order_relaxed) - before);
    t.buffers = std::max(t.buffers, out.Stats.BufferBytes);
    // This may itself allocate through the counted operators, so it comes after the peak has been
    // read.
    t.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++t.solves;
    t.calls += out.Stats.Calls;
    t.maxCalls = std::max(t.maxCalls, out.Stats.Calls);
    t.finished += out.Stats.FinishedResults;
    t.abandoned += out.Stats.AbandonedBranches;
    t.transpositions += out.Stats.Transpositions;
    t.budget += out.Stats.BudgetReached;
}

void Report(benchmark::State& state, Totals& t) {
    // At least 1, so a run without solves reports zeros instead of dividing by zero.
    const double n = static_cast<double>(std::max<std::int64_t>(t.solves, 1));
    state.counters["calls"] = static_cast<double>(t.calls) / n;
    state.counters["max_calls"] = static_cast<double>(t.maxCalls);
    state.counters["finished"] = static_cast<double>(t.finished) / n;
    state.counters["abandoned"] = static_cast<double>(t.abandoned) / n;
    state.counters["transpositions"] = static_cast<double>(t.transpositions) / n;
    state.counters["budget_reached"] = static_cast<double>(t.budget) / n; // share of solves
    state.counters["peak_heap_bytes"] = static_cast<double>(t.peakHeap);
    state.counters["buffer_bytes"] = static_cast<double>(t.buffers);
    if (!t.micros.empty()) {
        std::sort(t.micros.begin(), t.micros.end());
        // Takes the entry at index floor(q * size) of the sorted times, capped at the last. With
        // 150 solves p50 is index 75 and p99 index 148; with 10, p99 equals the maximum.
        auto at = [&](double q) {
            return t.micros[std::min(t.micros.size() - 1, static_cast<std::size_t>(q * static_cast<double>(t.micros.size())))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = t.micros.back();
    }
}

// HEX_SOLVER_CALL_BUDGET replaces the default call budget, to see what a fixture
// would take without it.
FieldChangesSolverSettings WithBudget(FieldChangesSolverSettings settings) {
    // Text that does not begin with a number sets the budget to 0.
    if (const char* text = std::getenv("HEX_SOLVER_CALL_BUDGET")) settings.CallBudget = std::atoll(text);
    return settings;
}

// One solver serves all iterations, so buffers it retains carry over. An iteration solves every
// position of the fixture: the benchmark's own time covers them all, while the counters are per
// solve or maxima.
void Run(benchmark::State& state, const Fixture& fixture) {
    FieldChangesSolver solver;
    Totals t;
    const FieldChangesSolverSettings settings = WithBudget(fixture.settings);
    for (auto _ : state)
        for (const auto& p : fixture.positions) SolveOne(solver, p, settings, t);
    state.SetItemsProcessed(t.solves);
    Report(state, t);
}

// The qualifier is needed because the unqualified name would find this function itself. The
// fixture is built before Run's loop, so its cost is not timed.
void NoMerge(benchmark::State& state) { Run(state, SolverFixtures::NoMerge(static_cast<int>(state.range(0)))); }
BENCHMARK(NoMerge)->Arg(19)->Arg(37)->Arg(61)->Arg(91)->Arg(127)->Unit(benchmark::kMicrosecond);

void Typical(benchmark::State& state) {
    Run(state, SolverFixtures::Typical(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                       static_cast<int>(state.range(2))));
}
// 27 combinations; the order of the lists must match range(0) to range(2) above.
BENCHMARK(Typical)
    ->ArgsProduct({{19, 61, 127}, {3, 5, 7}, {5, 7, 9}})
    ->ArgNames({"N", "C", "rho10"})
    ->Unit(benchmark::kMicrosecond);

void Cluster(benchmark::State& state) { Run(state, SolverFixtures::Cluster(static_cast<int>(state.range(0)))); }
BENCHMARK(Cluster)->DenseRange(2, 18)->Unit(benchmark::kMillisecond);

void IndependentPairs(benchmark::State& state) {
    Run(state, SolverFixtures::IndependentPairs(static_cast<int>(state.range(0))));
}
// Steps of 2 from 2 to 30, so 15 sizes.
BENCHMARK(IndependentPairs)->DenseRange(2, 30, 2)->Unit(benchmark::kMillisecond);

// Ends only through the call budget.
void OneColour(benchmark::State& state) { Run(state, SolverFixtures::OneColour(static_cast<int>(state.range(0)))); }
// Raising HEX_SOLVER_CALL_BUDGET lengthens this run accordingly.
BENCHMARK(OneColour)->Arg(36)->Unit(benchmark::kMillisecond);

void FirstMerge(benchmark::State& state) {
    // Kept in a local because its name labels the output, where the argument is only 0 or 1.
    const Fixture fixture = SolverFixtures::FirstMerge(static_cast<int>(state.range(0)));
    state.SetLabel(fixture.name);
    Run(state, fixture);
}
BENCHMARK(FirstMerge)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
