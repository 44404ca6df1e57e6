// Cost of playing effects. Targets: a SequenceEffect of 1,000 instant effects played to its
// end inside PlayAsync at most 200 us; a play-and-wait node's start-to-Success cycle over an
// instant effect, through the main-thread queue, at most 1 us.

#include "engine/Scenes/GameObject.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Nodes/EffectExtensions.h"

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"

#include <memory>

namespace {

class CountingEffect final : public Effects::PlayableEffect<> {
public:
    long plays = 0;
    ::Engine::Task<> PlayAsync() override {
        ++plays;
        return ::Engine::Task<>::CompletedTask();
    }
};

using Host = BenchSupport::BenchRuntime;

void SequenceOf1000InstantEffects(benchmark::State& state) {
    Host host;
    auto& sequence = ::Engine::GameObject::Create("Sequence").AddComponent<Effects::SequenceEffect>();
    for (int i = 0; i < 1000; ++i)
        sequence.Add(::Engine::Ref<Effects::Effect<>>(::Engine::GameObject::Create("Entry").AddComponent<CountingEffect>()));
    for (auto _ : state) {
        ::Engine::Task<> play = sequence.PlayAsync();
        if (!play.IsCompletedSuccessfully()) state.SkipWithError("the sequence did not end inside the call");
    }
}

void PlayAndWaitCycle(benchmark::State& state) {
    Host host;
    auto& effect = ::Engine::GameObject::Create("Effect").AddComponent<CountingEffect>();
    BehaviorTree::NodePtr node = BehaviorTree::Engine::Effects::EffectExtensions::PlayAsyncAsNode(
        ::Engine::Ref<Effects::IAsyncPlayableEffect<>>(effect));
    for (auto _ : state) {
        node->OnStart();
        benchmark::DoNotOptimize(node->Execute()); // Running
        host.dispatcher->Drain();
        if (node->Execute() != BehaviorTree::NodeStatus::Success) state.SkipWithError("the node did not succeed");
    }
}

} // namespace

BENCHMARK(SequenceOf1000InstantEffects)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayAndWaitCycle)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
