// The offline start of the built hexgame, as a player starts it: a returning player at level 5,
// no network reported, no server; the wall time from the start of main until the lobby is
// ready, from `hexgame --headless --boot-report` (target 300 ms, the median of five runs), with
// the CPU time and the frames until then as counters. The start runs in real time: every frame
// is paced to the target frame rate of 60, so the frames are the larger part of the time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/support/BootReportLine.h"
#include "tests/support/ChildProcess.h"

namespace {

#ifdef HEXGAME_EXECUTABLE

// The report line of one run; null when the run printed none.
nlohmann::json RunOnce(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
    Hexgame::Testing::ChildOptions options = Hexgame::Testing::HeadlessHexgameOptions();
    options.discardErrors = true;
    const std::string output =
        Hexgame::Testing::RunChild(HEXGAME_EXECUTABLE,
                                   {"--headless", "--boot-report", "--reachability", "none", "--data-dir", data.string()}, options)
            .output;
    return Hexgame::Testing::BootReportLine(output);
}

void BM_OfflineStartToLobby(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_boot_" + std::to_string(::getpid()));
    double frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const nlohmann::json report = RunOnce(data);
        if (!report.is_object() || report.value("activity", "") != "Lobby") {
            state.SkipWithError("hexgame reached no lobby");
            break;
        }
        state.SetIterationTime(report.value("wall_ms", 0.0) / 1000.0);
        frames = report.value("frames", 0.0);
        cpu = report.value("cpu_ms", 0.0);
    }
    state.counters["frames"] = frames;
    state.counters["cpu_ms"] = cpu;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_OfflineStartToLobby)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

#endif

} // namespace

BENCHMARK_MAIN();
