// The level session through the game-field scene: an idle frame on a 61-cell level once the
// level has appeared (every tree and runner of the scene idle; target 0.3 ms, no allocation),
// the scene's load and start-up of that level to LevelAppearedState in virtual time, so the
// waits cost only their idle frames (target 30 ms of CPU), and autoplay's random player
// through the scene on a 37-cell level (target 50 moves a second, one core).

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchRuntime.h"
#include "bench/support/BoardLevels.h"
#include "bench/support/CountingAllocator.h"
#include "engine/App/FrameDriver.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "tools/autoplay/lib/Autoplay.h"

using namespace Client::Runtime;

namespace {

// A level's game-field scene ("Activity_Main", outside a player's game; a 61-cell level unless
// given) on a fake clock; Start loads it and runs until the level has appeared.
struct Session {
    BenchSupport::BenchRuntime bench;
    Engine::FrameDriver driver{bench.runtime, *bench.clock};
    std::shared_ptr<LevelConfiguration> level;
    Engine::Ref<GameFieldSceneRoot> root;
    std::shared_ptr<GameFieldPlay> play;

    explicit Session(nlohmann::ordered_json levelJson = BenchSupport::SparseHexLevelJson(4), bool solveOnWorkers = false)
        : level(std::make_shared<LevelConfiguration>(levelJson.get<LevelConfiguration>())) {
        GameFieldScene::Options options = GameFieldScene::Options::ForTool(
            level, std::make_shared<GameConfiguration>(), LevelPlaySetup::HandContext(level, LevelPlaySetup::HandRecords::Load()));
        options.SolveOnWorkers = solveOnWorkers;
        bench.runtime.Scenes().Registry().Register(GameFieldScene::Name, GameFieldScene::Builder(std::move(options)));
    }
    void Frame() { driver.Step(1, std::chrono::milliseconds(16)); }
    // The scene's load and start-up until the level has appeared; false when it did not
    // within a minute.
    bool Start() {
        bench.runtime.Scenes().LoadSceneAsync(GameFieldScene::Name);
        for (int i = 0; i < 10 && !root; ++i) {
            Frame();
            root = bench.runtime.Scenes().FindObjectOfType<GameFieldSceneRoot>();
        }
        if (!root || !root->Play) return false;
        play = root->Play;
        for (int i = 0; i < 4000 && !play->Appeared->Value(); ++i) Frame();
        return play->Appeared->Value();
    }
};

void BM_IdleFrame(benchmark::State& state) {
    Session s;
    if (!s.Start()) {
        state.SkipWithError("the level never appeared");
        return;
    }
    for (int i = 0; i < 200 && !s.play->Idle(); ++i) s.Frame();
    // The start-up's own trees that outlast the appearance (the goal popup's display and hide,
    // about four seconds) end before the idle frames are measured.
    for (int i = 0; i < 400; ++i) s.Frame();
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] { s.Frame(); });
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_StartupToAppeared(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        if (!s->Start()) state.SkipWithError("the level never appeared");
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToAppeared)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

void BM_AutoplayThroughTheStartup(benchmark::State& state) {
    const auto document = SolverDocument::Read(nlohmann::ordered_json{{"Level", BenchSupport::SparseHexLevelJson(3)}});
    const auto records = Autoplay::HandRecords::Load();
    int moves = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Autoplay::RunOptions options;
        options.Seed = seed++;
        options.MaxMoves = 60;
        moves += Autoplay::PlayOnce(document, records, options).Moves;
    }
    state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayThroughTheStartup)->Unit(benchmark::kMillisecond)->Iterations(3);

// The one-colour fixture of bench_solver as a level: a 6-wide rectangle of 36 stacks "aa" and a
// block size no stack reaches, so the search of a merge check from its middle cell runs until
// the call budget (seconds).
nlohmann::ordered_json OneColourLevelJson() {
    std::vector<std::string> cells;
    for (int i = 0; i < 36; ++i) cells.push_back("pos:" + std::to_string(i % 6) + "." + std::to_string(i / 6) + ";stack:aa");
    return {{"Id", "bench-one-colour"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 100000}, {"MaxBlockSize", 1000},
            {"Colors", {"a"}}};
}

void BM_LongestFrameWhileASlowSolveRuns(benchmark::State& state) {
    // One core for the frames and the search (the compute pool's thread is made with the scene,
    // after this, and inherits it).
    cpu_set_t before;
    CPU_ZERO(&before);
    sched_getaffinity(0, sizeof before, &before);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    {
        Session s(OneColourLevelJson(), true);
        if (!s.Start()) {
            state.SkipWithError("the level never appeared");
            return;
        }
        for (int i = 0; i < 600 && !s.play->Idle(); ++i) s.Frame();
        using Clock = std::chrono::steady_clock;
        double longest = 0.0, total = 0.0;
        int frames = 0;
        Clock::time_point started;
        for (auto _ : state) {
            s.play->Drops->Add({3, 2});
            s.play->MergeCheckRequested->SetValue(true);
            started = Clock::now();
            bool sawSolving = false;
            // Frames at 60 a second until the result is applied (the frame that applies it counts).
            for (int i = 0; i < 60 * 120; ++i) {
                const Clock::time_point frameStart = Clock::now();
                s.Frame();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
                longest = std::max(longest, ms);
                total += ms;
                ++frames;
                sawSolving = sawSolving || s.play->Solving->Value();
                if (sawSolving && !s.play->Solving->Value()) break;
                std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16667));
            }
            if (!sawSolving || s.play->Solving->Value()) state.SkipWithError("the search did not run or did not end");
        }
        state.counters["longest_frame_ms"] = longest;
        state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
        state.counters["frames"] = frames;
        state.counters["solve_s"] = std::chrono::duration<double>(Clock::now() - started).count();
        state.counters["calls"] = static_cast<double>(s.play->Solver->LastSearchStats().Calls);
    }
    sched_setaffinity(0, sizeof before, &before);
}
BENCHMARK(BM_LongestFrameWhileASlowSolveRuns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
