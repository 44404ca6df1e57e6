// Tick cost of the behaviour-tree core. allocs_per_tick must stay 0: this program
// replaces the global operator new with a counting one.

#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/Repeater.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

using namespace BehaviorTree;

namespace {

template <typename Tick>
void Measure(benchmark::State& state, Tick tick) {
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", tick);
}

// One activation of a Sequence of 1,000 ActionNodes per iteration.
void BM_SequenceOf1000Actions(benchmark::State& state) {
    constexpr int kLeaves = 1000;
    int counter = 0;
    NodeList leaves;
    for (int i = 0; i < kLeaves; ++i) leaves.push_back(std::make_shared<ActionNode>([&counter] { ++counter; }));
    Sequence root(std::move(leaves));
    Measure(state, [&] {
        root.OnStart();
        benchmark::DoNotOptimize(root.Execute());
        root.OnEnd();
    });
    benchmark::DoNotOptimize(counter);
    state.counters["per_leaf"] = benchmark::Counter(kLeaves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequenceOf1000Actions);

// One tick of a Parallel whose 10 children keep running.
void BM_ParallelOf10Running(benchmark::State& state) {
    NodeList children;
    for (int i = 0; i < 10; ++i) children.push_back(std::make_shared<FuncNode>([] { return NodeStatus::Running; }));
    Parallel root(std::move(children));
    root.OnStart();
    Measure(state, [&] { benchmark::DoNotOptimize(root.Execute()); });
    root.OnEnd();
}
BENCHMARK(BM_ParallelOf10Running);

// One activation of five nested decorators over one action.
void BM_DecoratorChain5(benchmark::State& state) {
    int counter = 0;
    NodePtr node = std::make_shared<ActionNode>([&counter] { ++counter; });
    node = std::make_shared<Inverter>(node);          // Failure
    node = std::make_shared<Repeater>(1, node);       // Failure
    node = std::make_shared<AlwaysFailure>(node);     // Failure
    node = std::make_shared<Inverter>(node);          // Success
    node = std::make_shared<UntilSuccess>(node);      // Success
    Measure(state, [&] {
        node->OnStart();
        benchmark::DoNotOptimize(node->Execute());
        node->OnEnd();
    });
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_DecoratorChain5);

} // namespace

BENCHMARK_MAIN();
