// Cost of the tween library. Targets: one tween phase over 1,000 active tweens of mixed
// kinds at most 0.1 ms and over 10,000 at most 1 ms, with 0 allocations; a kill by id
// among 10,000 tweens over 1,000 ids at most 10 us; a MoveToPositionEffect play followed by
// Complete at most 2 us.

#include "engine/Scenes/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweens.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"

#include <memory>
#include <vector>

#include "bench/support/CountingAllocator.h"

namespace {

using Host = BenchSupport::BenchRuntime;

// Endless yoyo tweens of four kinds, spread over `ids` ids.
std::vector<float> MakeTweens(int count, int ids) {
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ::Engine::Tween tween;
        switch (i % 4) {
        case 0: {
            auto& object = ::Engine::GameObject::Create("Moved");
            tween = ::Engine::Tweens::Move(::Engine::Ref<::Engine::Transform>(object.GetTransform()), {1.0f, 2.0f, 3.0f}, 1.0f);
            break;
        }
        case 1: {
            auto& object = ::Engine::GameObject::Create("Scaled");
            tween = ::Engine::Tweens::Scale(::Engine::Ref<::Engine::Transform>(object.GetTransform()), {2.0f, 2.0f, 2.0f}, 1.5f);
            break;
        }
        case 2: {
            auto& group = ::Engine::GameObject::Create("Faded").AddComponent<::Engine::CanvasGroup>();
            tween = ::Engine::Tweens::Fade(::Engine::Ref<::Engine::CanvasGroup>(group), 0.0f, 0.75f);
            break;
        }
        default: {
            float* value = &values[static_cast<std::size_t>(i)];
            tween = ::Engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 10.0f, 2.0f)
                        .SetEase(::Engine::Ease::InOutSine);
            break;
        }
        }
        tween.SetLoops(-1, ::Engine::LoopType::Yoyo).SetId(static_cast<std::uint64_t>(i % ids) + 1);
    }
    return values;
}

void TweenPhase(benchmark::State& state) {
    Host host;
    std::vector<float> values = MakeTweens(static_cast<int>(state.range(0)), 1000);
    auto& manager = ::Engine::TweenManager::Current();
    BenchSupport::MeasureAllocations(state, "allocs_per_phase", [&] { manager.Step(1.0f / 60.0f); });
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
}

void KillById(benchmark::State& state) {
    Host host;
    auto& manager = ::Engine::TweenManager::Current();
    std::uint64_t id = 0;
    std::vector<float> values;
    for (auto _ : state) {
        if (id % 1000 == 0) {
            state.PauseTiming();
            values = MakeTweens(10'000, 1000);
            manager.Step(1.0f / 60.0f); // recycle what the previous round killed
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(manager.Kill(id % 1000 + 1));
        ++id;
    }
}

void MoveEffectPlayAndComplete(benchmark::State& state) {
    Host host;
    auto& object = ::Engine::GameObject::Create("Mover");
    object.SetActive(false); // the effect checks its target in Awake
    auto& move = object.AddComponent<Effects::Tween::MoveToPositionEffect>();
    move.m_target = ::Engine::Ref<::Engine::Transform>(object.GetTransform());
    object.SetActive(true);
    move.SetTo({1.0f, 2.0f, 3.0f});
    auto& manager = ::Engine::TweenManager::Current();
    long round = 0;
    for (auto _ : state) {
        ::Engine::Task<> play = move.PlayAsync();
        move.Complete();
        if (!play.IsCompletedSuccessfully()) state.SkipWithError("the play did not finish");
        if (++round % 1024 == 0) manager.Step(0.0f); // recycle the finished records now and then
    }
}

} // namespace

BENCHMARK(MoveEffectPlayAndComplete)->Unit(benchmark::kNanosecond);
BENCHMARK(TweenPhase)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KillById)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
