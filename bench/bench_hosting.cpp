// Frame cost of trees hosted in a scene: run instructions ticking running trees on the
// frame loop. Target: 1,000 instructions each ticking a 10-node running tree cost at most
// 1 ms per frame (the whole frame, engine phases included).

#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeLateUpdateInstruction.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace BehaviorTree;

namespace {

// Nine inverters over a leaf that keeps running: ten nodes ticked at every tick.
NodePtr RunningTree(long& counter) {
    NodePtr node = std::make_shared<FuncNode>([&counter] {
        ++counter;
        return NodeStatus::Running;
    });
    for (int i = 0; i < 9; ++i) node = std::make_shared<Inverter>(node);
    return node;
}

template <typename TInstruction>
void HostedTrees(benchmark::State& state) {
    auto clock = std::make_shared<::Engine::FakeClock>();
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
    ::Engine::Runtime runtime;
    ::Engine::FrameDriver driver{runtime, *clock};
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Bench"));

    long counter = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& instruction = ::Engine::GameObject::Create("Flow").AddComponent<TInstruction>();
        instruction.Run(RunningTree(counter));
    }
    driver.Step(2);
    const long before = counter;
    for (auto _ : state) driver.Step(1);
    state.counters["trees"] = count;
    state.counters["ticks_per_frame"] =
        static_cast<double>(counter - before) / static_cast<double>(state.iterations());
}

void YieldInstructionFrame(benchmark::State& state) { HostedTrees<BehaviorTree::Engine::BehaviorTreeYieldInstruction>(state); }
void LateUpdateInstructionFrame(benchmark::State& state) { HostedTrees<BehaviorTree::Engine::BehaviorTreeLateUpdateInstruction>(state); }

// An empty scene of the same size: the engine's own share of the frame.
void IdleObjectsFrame(benchmark::State& state) {
    auto clock = std::make_shared<::Engine::FakeClock>();
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    ::Engine::Runtime runtime;
    ::Engine::FrameDriver driver{runtime, *clock};
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Bench"));
    for (int i = 0; i < state.range(0); ++i) ::Engine::GameObject::Create("Flow").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    driver.Step(2);
    for (auto _ : state) driver.Step(1);
}

} // namespace

BENCHMARK(YieldInstructionFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LateUpdateInstructionFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleObjectsFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
