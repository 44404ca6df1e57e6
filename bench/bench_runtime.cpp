// The game's runtime utilities.
// Targets: a weighted pick and a ShuffleDictionary over 100 entries at most 10 us each (the
// pick without allocation); a scene-lifetime source request at most 2 us; a frame of 100
// AttachToTarget components following moved targets at most 20 us.
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "game/Sources/Runtime/System/RandomUtils.h"
#include "game/Sources/Runtime/System/UI/AttachToTarget.h"

namespace {

void BM_WeightedPick100(benchmark::State& state) {
    std::vector<float> weights(100);
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = static_cast<float>(i % 7);
    BenchSupport::MeasureAllocations(state, "allocs_per_pick", [&] {
        benchmark::DoNotOptimize(Client::Runtime::RandomUtils::GetRandomIndexByWeights(std::span<const float>(weights)));
    });
}
BENCHMARK(BM_WeightedPick100);

void BM_WeightedPickIntegers100(benchmark::State& state) {
    std::vector<int> weights(100);
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = static_cast<int>(i % 7);
    BenchSupport::MeasureAllocations(state, "allocs_per_pick", [&] {
        benchmark::DoNotOptimize(Client::Runtime::RandomUtils::GetRandomIndexByWeights(std::span<const int>(weights)));
    });
}
BENCHMARK(BM_WeightedPickIntegers100);

void BM_ShuffleDictionary100(benchmark::State& state) {
    Client::Runtime::OrderedMap<int, int> map;
    for (int i = 0; i < 100; ++i) map.Append(i, i * 3);
    for (auto _ : state) benchmark::DoNotOptimize(Client::Runtime::RandomUtils::ShuffleDictionary(map));
}
BENCHMARK(BM_ShuffleDictionary100);

struct Host {
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime;
    Engine::Scene scene = runtime.Scenes().CreateScene("Bench");
    Engine::FrameDriver driver{runtime, *clock};
};

// One request for a scene that already has its lifetime source; the caller drops it.
void BM_SceneLifetimeSourceRequest(benchmark::State& state) {
    Host host;
    Client::Runtime::AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(host.scene);
    for (auto _ : state)
        benchmark::DoNotOptimize(Client::Runtime::AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(host.scene));
}
BENCHMARK(BM_SceneLifetimeSourceRequest);

// A frame in which 100 followers track targets that moved (the targets move every frame).
void BM_AttachToTargetFrame(benchmark::State& state) {
    Host host;
    std::vector<Engine::Transform*> targets;
    for (int i = 0; i < 100; ++i) {
        Engine::GameObject& target = Engine::GameObject::Create("Chip");
        auto& follower = Engine::GameObject::Create("Lock").AddComponent<Client::Runtime::AttachToTarget>();
        follower.Target = Engine::Ref<Engine::Transform>(&target.GetTransform());
        follower.Offset = {0, 0, -0.1f};
        targets.push_back(&target.GetTransform());
    }
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        for (Engine::Transform* target : targets) target->SetPosition({x, 0, 0});
        host.driver.Step(1, std::chrono::milliseconds(16));
    }
}
BENCHMARK(BM_AttachToTargetFrame);

} // namespace

BENCHMARK_MAIN();
