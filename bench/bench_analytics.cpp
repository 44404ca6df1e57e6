// Analytics costs. Targets: one LogEvent through the facade into the own tracker (record,
// JSON, file append and header write, counter write; no fsync) at most 100 us; BuildRequest of
// 50 records at most 100 us; loading a 10,000-record queue file, checks included, at most
// 150 ms.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "engine/App/Runtime.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/Queue/BinaryQueue.h"
#include "packages/platform/Analytics/Queue/Stat.h"
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"
#include "packages/platform/Logging/Logger.h"

namespace {

using namespace SolVendar::Analytics;

// A temporary folder removed with everything in it.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-analytics-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

AnalyticsServices Services(Engine::ISettingsStore& settings, const std::filesystem::path& folder) {
    AnalyticsServices services;
    services.settings = &settings;
    services.persistentDataPath = folder;
    services.memoryInfo = [] { return AnalyticsServices::Memory{4096, 1024, false}; };
    return services;
}

Stat Record(int id) {
    Stat stat;
    stat.Id = id;
    stat.Name = "Level_Step";
    stat.GameType = "journey";
    stat.ScreenName = "Game_Screen";
    stat.ArgumentType = "level";
    stat.ArgumentValue = std::to_string(id % 500);
    stat.Payload = Engine::Json{{"moves", id % 40}, {"score", 12345}, {"booster", "hammer"}, {"won", true}};
    stat.CreatedAt = "2026-12-27T10:00:00.0000000Z";
    stat.AppVersion = "1.4.2";
    stat.SessionNumber = 12;
    return stat;
}

void BM_LogEventIntoOwnTracker(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    SolVendar::Logger::Reset();
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    Analytics analytics;
    analytics.Services = Services(*settings, folder.path);
    analytics.SetTrackers({std::make_shared<SolVendarAnalyticsTracker>(analytics.Services)});
    analytics.Init();
    analytics.LogEvent("Warm_Up"); // the send loop is scheduled once, before the timing
    int level = 0;
    for (auto _ : state) {
        analytics.LogEvent("Level_Step", "level", std::to_string(++level % 500), "journey", "Game_Screen",
                           MakePayload({{"moves", level % 40}, {"score", 12345}, {"booster", "hammer"}, {"won", true}}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEventIntoOwnTracker)->Unit(benchmark::kMicrosecond);

void BM_BuildRequestOf50(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    SolVendarAnalyticsTracker tracker(Services(*settings, folder.path));
    std::vector<Stat> batch;
    for (int i = 1; i <= 50; ++i) {
        batch.push_back(Record(i));
        (void)batch.back().Json(); // built once per record, as the tracker does
    }
    for (auto _ : state) benchmark::DoNotOptimize(tracker.BuildRequest(batch).size());
}
BENCHMARK(BM_BuildRequestOf50)->Unit(benchmark::kMicrosecond);

void BM_LoadQueueOf10000(benchmark::State& state) {
    Folder folder;
    BenchSupport::BenchRuntime bench;
    const std::filesystem::path file = folder.path / SolVendarAnalyticsTracker::BinaryQueueFileName;
    {
        BinaryQueue queue(true, file);
        queue.Initialize();
        for (int i = 1; i <= 10000; ++i) queue.Add(Stat::Serialize(Record(i)));
    }
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    for (auto _ : state) {
        SolVendarAnalyticsTracker tracker(Services(*settings, folder.path));
        tracker.Init(); // header and length checks, every record read and checked to be a JSON object
        if (tracker.Events().size() != 10001) state.SkipWithError("the queue did not load");
    }
}
BENCHMARK(BM_LoadQueueOf10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
