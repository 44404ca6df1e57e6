// Costs of the async base: main-thread dispatch, awaiting a completed task, completing a
// source that a coroutine awaits. Targets: post+drain <= 100 ns per item, completed
// co_await <= 20 ns.

#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// Seconds per item for a benchmark that handles `perIteration` items per iteration.
benchmark::Counter PerItem(const benchmark::State& state, double perIteration) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * perIteration,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PostAndDrain(benchmark::State& state) {
    ScopedMainThreadDispatcher dispatcher;
    const auto batch = static_cast<int>(state.range(0));
    long long sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) dispatcher->Post([&sum, i] { sum += i; });
        dispatcher.Drain();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["time_per_item"] = PerItem(state, batch);
}
BENCHMARK(PostAndDrain)->Arg(1)->Arg(100)->Arg(1000);

Task<> AwaitCompletedLoop(benchmark::State& state, Task<int> completed) {
    for (auto _ : state) {
        int value = co_await completed;
        benchmark::DoNotOptimize(value);
    }
}

void AwaitCompletedTask(benchmark::State& state) {
    AwaitCompletedLoop(state, Task<int>::FromResult(1)).Result();
}
BENCHMARK(AwaitCompletedTask);

Task<int> AwaitPlusOne(Task<int> task) { co_return co_await task + 1; }

// A source, a coroutine suspended on its task, completion on the main thread (inline resume).
void CompleteSourceAndResume(benchmark::State& state) {
    ScopedMainThreadDispatcher dispatcher;
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        const Task<int> awaiting = AwaitPlusOne(source.Task());
        source.SetResult(1);
        benchmark::DoNotOptimize(awaiting.Result());
    }
}
BENCHMARK(CompleteSourceAndResume);

} // namespace

BENCHMARK_MAIN();
