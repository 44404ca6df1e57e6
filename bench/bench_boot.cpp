// The start of the built hexgame, as a player starts it: a returning player at level 5; the
// wall time from the start of main until the lobby is ready, from `hexgame --headless
// --boot-report` (the median of five runs), with the CPU time and the frames until then as
// counters. Three cases: offline (no network reported, no server; target 300 ms); a network
// reported with both services refused on a loopback port (target 500 ms: a failure known at
// once ends its wait); and both services accepting and never answering (target 3300 ms: the
// start-up's one 3000 ms network bound, once). The start runs in real time: every frame is paced to the target frame
// rate of 60, so the frames are the larger part of the time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/support/BootReportLine.h"
#include "tests/support/ChildProcess.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace {

#ifdef HEXGAME_EXECUTABLE

// The report line of one run; null when the run printed none.
nlohmann::json RunOnce(const std::filesystem::path& data, const std::vector<std::string>& network) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
    Hexgame::Testing::ChildOptions options = Hexgame::Testing::HeadlessHexgameOptions();
    options.discardErrors = true;
    std::vector<std::string> arguments{"--headless", "--boot-report", "--data-dir", data.string()};
    arguments.insert(arguments.end(), network.begin(), network.end());
    const std::string output = Hexgame::Testing::RunChild(HEXGAME_EXECUTABLE, arguments, options).output;
    return Hexgame::Testing::BootReportLine(output);
}

void StartToLobby(benchmark::State& state, const std::vector<std::string>& network) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_boot_" + std::to_string(::getpid()));
    double frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const nlohmann::json report = RunOnce(data, network);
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

void BM_OfflineStartToLobby(benchmark::State& state) { StartToLobby(state, {"--reachability", "none"}); }
BENCHMARK(BM_OfflineStartToLobby)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Port 9 (discard) on loopback: nothing listens there, so both connections are refused.
void BM_RefusedServicesStartToLobby(benchmark::State& state) {
    StartToLobby(state, {"--reachability", "local", "--game-server-url", "http://127.0.0.1:9", "--liveops-url", "http://127.0.0.1:9"});
}
BENCHMARK(BM_RefusedServicesStartToLobby)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// One fake on loopback stands for both services; it accepts both init calls and never answers.
void BM_HangingServicesStartToLobby(benchmark::State& state) {
    Fakes::FakeLiveOpsServer hanging;
    hanging.LoadWorld(nlohmann::ordered_json::parse(R"({"hostile": {"/api/v2/init": {"answer": "never"},
                                                                    "/api/v4/init": {"answer": "never"},
                                                                    "/api/v4/install_init": {"answer": "never"}}})"));
    hanging.Start();
    StartToLobby(state, {"--reachability", "local", "--game-server-url", hanging.BaseUrl(), "--liveops-url", hanging.BaseUrl()});
}
BENCHMARK(BM_HangingServicesStartToLobby)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

#endif

} // namespace

BENCHMARK_MAIN();
