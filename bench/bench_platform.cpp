// Platform kernel costs. Targets: a disabled-level log call at most 2 ns with
// allocs_per_call 0 (this program replaces the global operator new with a counting one);
// a lifetime-store Load<int> of a small file at most 30 us; a three-segment remote-configuration
// integer read with 200 top-level keys in each layer at most 1 us.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Json/Json.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/Storage/Storage.h"

namespace {

// Logger's formatting overload at a level that is off: one comparison, nothing built.
void BM_DisabledLevelLoggerCall(benchmark::State& state) {
    SolVendar::Logger::Reset(); // base Error: verbose is off
    int value = 42;
    BenchSupport::MeasureAllocations(state, "allocs_per_call", [&] {
        benchmark::DoNotOptimize(value);
        SolVendar::Logger::LogVerbose("[SVDSDK] value {}", value);
    });
}
BENCHMARK(BM_DisabledLevelLoggerCall);

// The registry pattern at a level that is off: fetch the logger, skip the message.
void BM_DisabledLevelRegistryCall(benchmark::State& state) {
    SolVendar::Logger::Reset();
    int value = 42;
    BenchSupport::MeasureAllocations(state, "allocs_per_call", [&] {
        benchmark::DoNotOptimize(value);
        if (auto* logger = Solvendar::Logging::Logs().Info()) logger->Log(std::to_string(value));
    });
}
BENCHMARK(BM_DisabledLevelRegistryCall);

// One Load<int> of a small lifetime file (read, parse, unwrap).
void BM_LifetimeLoadInt(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-platform-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        Engine::Runtime runtime(Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()});
        SolVendar::Storage::Lifetime().Save("cross_promo_limits/campaign", 5);
        for (auto _ : state) benchmark::DoNotOptimize(SolVendar::Storage::Lifetime().Load("cross_promo_limits/campaign", 0));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LifetimeLoadInt)->Unit(benchmark::kMicrosecond);

// "k150/a/b" found only in the defaults: the overrides and the downloaded layer are searched
// first (each with 200 keys, none of them "k150").
void BM_RemoteConfigThreeSegmentInt(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-platform-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        Engine::Runtime runtime(Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()});
        Engine::Json defaults = Engine::Json::object(), downloaded = Engine::Json::object(), overrides = Engine::Json::object();
        for (int i = 0; i < 200; ++i) {
            const std::string number = std::to_string(i);
            defaults[std::string("k").append(number)]["a"]["b"] = i;
            downloaded[std::string("d").append(number)]["a"]["b"] = i;
            overrides[std::string("o").append(number)]["a"]["b"] = i;
        }
        SolVendar::RemoteConfig::RemoteConfig config;
        config.DefaultValuesProvider = std::make_shared<SolVendar::RemoteConfig::DictionaryDefaultValuesProvider>(defaults);
        config.NewValuesFetched(downloaded);
        config.SetLocalOverrides(Engine::DumpJson(overrides, -1));
        for (auto _ : state) benchmark::DoNotOptimize(config.GetIntWithExplicitDefaultValue("k150/a/b", -1));
        if (config.GetInt("k150/a/b") != 150) state.SkipWithError("wrong value");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RemoteConfigThreeSegmentInt)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
