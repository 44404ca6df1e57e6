// Loops over state collections: one whole loop (start, the one tick that finishes it,
// end) per iteration, for ForEach and ForEachReset over a list and a queue whose
// element subtrees finish at once. The time per loop must grow linearly with the
// element count. Also the cost of enumerating a collection's Value:
// allocs_per_enumeration must stay 0 (this program counts every operator new).

#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Collection/StateQueue.h"
#include "packages/behaviortree/Extensions/Collections/ReadOnlyStateCollectionExtensions.h"

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

#include <memory>

using namespace BehaviorTree;

namespace {

template <typename C>
std::shared_ptr<C> Filled(int n) {
    auto collection = std::make_shared<C>();
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(i);
    collection->SetValue(Seq<int>(std::move(values)));
    return collection;
}

// Each element's subtree: a new ActionNode, as a tree's factory would build.
ElementFactory<int> CountingFactory(long& sum) {
    return [&sum](int v) -> NodePtr { return std::make_shared<ActionNode>([&sum, v] { sum += v; }); };
}

template <typename Loop>
void RunLoops(benchmark::State& state, INode& loop, long& sum) {
    for (auto _ : state) {
        loop.OnStart();
        if (loop.Execute() != NodeStatus::Success) state.SkipWithError("the loop did not finish in one tick");
        loop.OnEnd();
    }
    benchmark::DoNotOptimize(sum);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename C>
void BM_ForEach(benchmark::State& state) {
    long sum = 0;
    auto collection = Filled<C>(static_cast<int>(state.range(0)));
    NodePtr loop = ReadOnlyStateCollectionExtensions::ForEach(collection, CountingFactory(sum));
    RunLoops<C>(state, *loop, sum);
}

template <typename C>
void BM_ForEachReset(benchmark::State& state) {
    long sum = 0;
    auto collection = Filled<C>(static_cast<int>(state.range(0)));
    NodePtr loop = ReadOnlyStateCollectionExtensions::ForEachReset(collection, CountingFactory(sum));
    RunLoops<C>(state, *loop, sum);
}

template <typename C>
void BM_EnumerateValue(benchmark::State& state) {
    auto collection = Filled<C>(static_cast<int>(state.range(0)));
    long sum = 0;
    BenchSupport::MeasureAllocations(state, "allocs_per_enumeration", [&] {
        for (int v : collection->Value()) sum += v;
    });
    benchmark::DoNotOptimize(sum);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ForEach<StateList<int>>)->Name("ForEach/List")->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForEach<StateQueue<int>>)->Name("ForEach/Queue")->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForEachReset<StateList<int>>)->Name("ForEachReset/List")->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForEachReset<StateQueue<int>>)->Name("ForEachReset/Queue")->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnumerateValue<StateList<int>>)->Name("EnumerateValue/List")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnumerateValue<StateQueue<int>>)->Name("EnumerateValue/Queue")->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
