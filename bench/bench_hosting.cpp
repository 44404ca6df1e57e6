// Frame cost of trees hosted in a scene: run instructions ticking running trees on the
// frame loop. Target: 1,000 instructions each ticking a 10-node running tree cost at most
// 1 ms per frame (the whole frame, engine phases included).
// The activity dispatcher's pass without a request, which runs at every frame of the whole
// run: at most 1 us, with no allocation.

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
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

#include "bench/support/CountingAllocator.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherScene.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/MainActivityDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuRegistryInstaller.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"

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

struct NoQueue final : BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand,
                       BehaviorTree::Engine::Assets::IUnloadSceneAsAssetCommand {
    void Execute(std::string) override {}
};

// The real dispatcher scene over the shared states, with no request: each iteration is one
// tick of its loop, that is one pass (load, unload and reload each find nothing to do).
void IdleDispatcherPass(benchmark::State& state) {
    namespace Assets = BehaviorTree::Engine::Assets;
    auto clock = std::make_shared<::Engine::FakeClock>();
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
    ::Engine::Runtime runtime;
    ::Engine::FrameDriver driver{runtime, *clock};
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("ProjectContext"));

    Client::Runtime::SharedStateInstaller sharedStates;
    runtime.InstallApplication(sharedStates);
    Client::Runtime::DebugMenuRegistryInstaller debugMenu; // the registry the scene's cheat pages join
    runtime.InstallApplication(debugMenu);
    ::Engine::DiContainer& app = runtime.ApplicationContext();
    auto queue = std::make_shared<NoQueue>();
    app.Bind<Assets::AssetSceneLoader>()
        .FromInstance(std::make_shared<Assets::AssetSceneLoader>(std::make_shared<Assets::LoadedScenesState>(), queue, queue))
        .AsSingle();
    auto& debugSwitch = ::Engine::GameObject::Create("Debug").AddComponent<Client::Runtime::EnableDebugMenuState>();
    app.Bind<Client::Runtime::EnableDebugMenuState>().FromInstance(::Engine::Ref<Client::Runtime::EnableDebugMenuState>(&debugSwitch)).AsSingle();
    runtime.Scenes().Registry().Register(Client::Runtime::ActivityScenes::DispatcherScene,
                                         Client::Runtime::ActivityScenes::BuildActivityDispatcher);
    runtime.Scenes().LoadSceneAsync(Client::Runtime::ActivityScenes::DispatcherScene, ::Engine::LoadSceneMode::Additive);
    driver.Step(3);

    ::Engine::Ref<Client::Runtime::MainActivityDispatcherBehaviorTree> component;
    for (const auto& root : runtime.Scenes().GetSceneByName(Client::Runtime::ActivityScenes::DispatcherScene).GetRootGameObjects())
        if (auto found = root->GetComponent<Client::Runtime::MainActivityDispatcherBehaviorTree>()) component = found;
    if (!component) {
        state.SkipWithError("the dispatcher scene has no dispatcher");
        return;
    }
    NodePtr loop = component->Execute(); // the graph its instruction is running
    BenchSupport::MeasureAllocations(state, "allocs_per_pass", [&] { benchmark::DoNotOptimize(loop->Execute()); });
}

} // namespace

BENCHMARK(IdleDispatcherPass)->Unit(benchmark::kNanosecond);
BENCHMARK(YieldInstructionFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LateUpdateInstructionFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleObjectsFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
