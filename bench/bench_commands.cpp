// Tick cost of the command and wait nodes while they wait. allocs_per_tick must stay 0:
// this program replaces the global operator new with a counting one.

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

using namespace BehaviorTree;

namespace {

template <typename Tick>
void Measure(benchmark::State& state, Tick tick) {
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", tick);
}

// A download that never finishes while measured.
struct PendingCommand final : Commands::IAsyncCommand<int, int> {
    Engine::Task<int> Execute(int, Engine::CancellationToken) override { return source.Task(); }
    Engine::TaskCompletionSource<int> source;
};

// One tick of a started ExecuteAsyncCommand whose task is still running.
void BM_RunningAsyncCommandTick(benchmark::State& state) {
    auto command = std::make_shared<PendingCommand>();
    ExecuteAsyncCommand<int, int> node(command, std::make_shared<StateProperty<int>>(1), std::make_shared<StateProperty<int>>(),
                                       std::make_shared<Engine::CancellationTokenSource>(),
                                       std::make_shared<StateProperty<std::exception_ptr>>());
    node.OnStart();
    Measure(state, [&] { benchmark::DoNotOptimize(node.Execute()); });
    command->source.SetResult(0);
    node.OnEnd();
}
BENCHMARK(BM_RunningAsyncCommandTick);

// One tick of a Wait that has not reached its deadline.
void BM_RunningWaitTick(benchmark::State& state) {
    Wait node(1e9);
    node.OnStart();
    Measure(state, [&] { benchmark::DoNotOptimize(node.Execute()); });
}
BENCHMARK(BM_RunningWaitTick);

} // namespace

BENCHMARK_MAIN();
