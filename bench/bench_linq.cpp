// Read cost of query properties over state collections. allocs_per_read counts the
// heap allocations of one read (this program replaces the global operator new with
// a counting one); it must not grow with the number of elements.

#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Filtering.h"
#include "packages/behaviortree/Extensions/Linq/Ordering.h"
#include "packages/behaviortree/Extensions/Linq/Projection.h"
#include "packages/behaviortree/Extensions/Linq/Quantifiers.h"

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

#include <memory>
#include <string>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;

namespace {

template <typename Read>
void Measure(benchmark::State& state, Read read) {
    BenchSupport::MeasureAllocations(state, "allocs_per_read", read);
}

// Count of a Select over a Where over a StateList<int> of state.range(0) elements.
void BM_WhereSelectCount(benchmark::State& state) {
    const auto list = std::make_shared<StateList<int>>();
    for (int i = 0; i < state.range(0); ++i) list->Add(i);
    const auto evens = WhereAsProperty(list, [](int x) { return x % 2 == 0; });
    const auto tripled = SelectAsProperty(evens, [](int x) { return x * 3; });
    const auto count = CountAsProperty(tripled);
    Measure(state, [&] { benchmark::DoNotOptimize(count->Value()); });
}
BENCHMARK(BM_WhereSelectCount)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Record {
    int score = 0;
    int id = 0;
    std::string name;
    bool operator==(const Record&) const = default;
};

// The best record that passes a test, over state.range(0) records: a stable sort by
// score, descending, then the first match (the leaderboard's query).
void BM_OrderByDescendingFirstOrDefault(benchmark::State& state) {
    const auto records = std::make_shared<StateList<Record>>();
    for (int i = 0; i < state.range(0); ++i) records->Add(Record{(i * 7919) % 1000, i, "player" + std::to_string(i)});
    const auto ordered = OrderByDescendingAsProperty(records, [](const Record& r) { return r.score; });
    const auto best = FirstOrDefaultAsProperty(ordered, [](const Record& r) { return r.id % 3 == 0; });
    Measure(state, [&] { benchmark::DoNotOptimize(best->Value().id); });
}
BENCHMARK(BM_OrderByDescendingFirstOrDefault)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same without a test: the first of the sorted records.
void BM_OrderByDescendingFirst(benchmark::State& state) {
    const auto records = std::make_shared<StateList<Record>>();
    for (int i = 0; i < state.range(0); ++i) records->Add(Record{(i * 7919) % 1000, i, "player" + std::to_string(i)});
    const auto best = FirstOrDefaultAsProperty(OrderByDescendingAsProperty(records, [](const Record& r) { return r.score; }));
    Measure(state, [&] { benchmark::DoNotOptimize(best->Value().id); });
}
BENCHMARK(BM_OrderByDescendingFirst)->Arg(100)->Unit(benchmark::kMicrosecond);

// Element access by position over a list: no enumeration, no allocation.
void BM_ElementAt(benchmark::State& state) {
    const auto list = std::make_shared<StateList<int>>();
    for (int i = 0; i < 1000; ++i) list->Add(i);
    const auto element = ElementAtAsProperty(list, 500);
    Measure(state, [&] { benchmark::DoNotOptimize(element->Value()); });
}
BENCHMARK(BM_ElementAt);

} // namespace

BENCHMARK_MAIN();
