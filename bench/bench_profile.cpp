// The player profile of a player with a year of daily challenges (about 30 KB of text): a
// status and a loss count for every day, start times and attempts for the last 90 days.
// Targets: the main-thread part of a save (the text and the enqueue) at most 0.5 ms; loading
// the file (read and parse) at most 2 ms. Counter: bytes of the text.

#include <chrono>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"

namespace {

using namespace Client::Runtime;
using Engine::DateTime;

std::shared_ptr<PlayerProfile> YearOfDailyChallenges() {
    auto profile = std::make_shared<PlayerProfile>("Player 1234");
    Engine::Json data = Engine::Json::object();
    Engine::Json status = Engine::Json::object(), started = Engine::Json::object(), attempts = Engine::Json::object();
    const DateTime first(2024, 1, 1);
    for (int day = 0; day < 365; ++day) {
        const DateTime date = first.AddDays(day);
        status[date.ToIsoString()] = 2;
        profile->CurrentDCLevelsLoseNumber.Set(date, day % 3);
        if (day < 365 - 90) continue;
        started[date.ToIsoString()] = DateTime::SpecifyKind(date.AddHours(9.25), Engine::DateTimeKind::Local).ToIsoString();
        attempts[date.ToIsoString()] = day % 4 + 1;
    }
    data["m_progressionStatus"] = std::move(status);
    data["m_saveTime"] = std::move(started);
    data["LevelsAttempts"] = std::move(attempts);
    auto record = std::make_shared<DailyChallengeData>();
    RecordJson::ReadRecord(data, *record, "bench");
    profile->SetDailyChallengeData(record);
    return profile;
}

void BM_SaveRequestOnTheMainThread(benchmark::State& state) {
    const auto profile = YearOfDailyChallenges();
    SavePlayerProfileCommand save(profile, std::filesystem::temp_directory_path(),
                                  [](const std::filesystem::path&, std::string_view) { return Engine::FileWriteResult{true, {}}; });
    for (auto _ : state) {
        save.Execute();
        state.PauseTiming();
        save.WaitUntilWritten(std::chrono::seconds(10));
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(PlayerProfileJson::ToText(*profile).size());
}
BENCHMARK(BM_SaveRequestOnTheMainThread)->Unit(benchmark::kMicrosecond);

void BM_LoadTheFile(benchmark::State& state) {
    const std::string text = PlayerProfileJson::ToText(*YearOfDailyChallenges());
    const auto path = std::filesystem::temp_directory_path() / ("bench_profile_" + std::to_string(::getpid()));
    if (!Engine::AtomicFile::Write(path, text)) {
        state.SkipWithError("can't write the profile file");
        return;
    }
    for (auto _ : state) {
        const auto read = Engine::AtomicFile::Read(path);
        auto parsed = PlayerProfileJson::Parse(read.content);
        benchmark::DoNotOptimize(parsed.Profile);
    }
    std::filesystem::remove(path);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadTheFile)->Unit(benchmark::kMicrosecond);

} // namespace


BENCHMARK_MAIN();
