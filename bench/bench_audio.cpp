// The audio player's play by id on the Effect channel (target: at most 1 us, no allocation).
// allocs_per_play must stay 0: this program replaces the global operator new with a counting
// one. Finished one-shots are cleared every 64 plays, outside the timing, as frames would.

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Audio/GeneratedClips.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

namespace {

using Client::Runtime::PlayOneShotEffect;
using Sfx = PlayOneShotEffect::SoundEffect;

// A player with the full sound list of the audio scene.
struct AudioBench : BenchSupport::BenchRuntime {
    AudioBench() {
        ::Engine::GameObject& object = ::Engine::GameObject::Create("PlayOneShotEffect");
        player = &object.AddComponent<PlayOneShotEffect>();
        for (auto* slot : {&player->m_audioSourceMusic, &player->m_audioSourceEffect, &player->m_audioSourceLobbyAmbient,
                           &player->m_audioSourceRaceAmbient, &player->m_audioSourceStreakAmbient}) {
            auto& source = ::Engine::GameObject::Create("Channel", &object.GetTransform()).AddComponent<::Engine::AudioSource>();
            source.SetPlayOnAwake(false);
            *slot = source;
        }
        std::vector<PlayOneShotEffect::Sound> sounds;
        for (Sfx sfx : ::Engine::Enum::Members<Sfx>())
            sounds.emplace_back(sfx, Client::Runtime::GeneratedClips::ChannelOf(sfx), Client::Runtime::GeneratedClips::Make(sfx));
        player->SetSounds(std::move(sounds));
    }
    PlayOneShotEffect* player = nullptr;
};

void Play(benchmark::State& state, Sfx sfx) {
    AudioBench bench;
    ::Engine::AudioSource& effects = *bench.player->m_audioSourceEffect;
    // Warm up: the one-shot lists reach their working size.
    for (int i = 0; i < 64; ++i) bench.player->Play(sfx);
    effects.Advance(1000.0f);
    std::size_t allocations = 0;
    int sinceClear = 0;
    for (auto _ : state) {
        const std::size_t before = BenchSupport::AllocationCount();
        bench.player->Play(sfx);
        allocations += BenchSupport::AllocationCount() - before;
        if (++sinceClear == 64) {
            state.PauseTiming();
            effects.Advance(1000.0f);
            sinceClear = 0;
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_play"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The first entry of the list and the last (the lookup is a linear scan).
void BM_PlayEffectFirstId(benchmark::State& state) { Play(state, Sfx::ButtonClicks); }
void BM_PlayEffectLastId(benchmark::State& state) { Play(state, Sfx::ChickenEggCollected); }
BENCHMARK(BM_PlayEffectFirstId);
BENCHMARK(BM_PlayEffectLastId);

} // namespace

BENCHMARK_MAIN();
