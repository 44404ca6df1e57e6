// The playback of a computed turn on a 61-cell board: the CPU of one frame while a five-step
// result plays (flips back and forth), and the allocations of a frame while the playback
// waits before a removal. Targets: 50 us a frame, no allocation while waiting.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchRuntime.h"
#include "bench/support/CountingAllocator.h"
#include "engine/App/FrameDriver.h"
#include "bench/support/BoardLevels.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"

using namespace Client::Runtime;
using namespace std::chrono_literals;

namespace {

// Measures what playing back a computed turn costs per frame, against the same scene standing
// idle. A shared fixture builds the board, wires the playback command to it and steps a driver in
// frames of 16 ms. Each benchmark makes its own fixture, starts a playback or none, and then
// advances one frame per measured call. The playback runs as a task that moves on only while the
// driver steps, so a started task has to be stepped before it does its later work.
struct Activity final : ValueState<std::optional<std::string>> {
    Activity() { SetValue(std::string("GameField")); }
};

std::shared_ptr<LevelConfiguration> Level61() { return BenchSupport::Level61(100000); }

// Members are initialized in the order they are declared, and later ones need earlier ones: the
// driver takes the runtime and clock from bench, so bench must stay first. It is then also the
// last to be destroyed.
struct Playback {
    BenchSupport::BenchRuntime bench;
    Engine::FrameDriver driver{bench.runtime, *bench.clock};
    std::shared_ptr<LevelConfiguration> level = Level61();
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()),
                                                 std::make_shared<Activity>());
    std::shared_ptr<GameConfiguration> configuration = std::make_shared<GameConfiguration>();
    Engine::Ref<ShowFieldChangesCommand> command;
    FieldCoordinates a{0, 0};
    FieldCoordinates b = GameFieldHelpers::GetAdjacentCellsCoordinates({0, 0})[0];

    Playback() {
        board.Wire(level);
        // The board is wired to the level first, because the initializing command is reached
        // through the board and fills its view from that same level.
        board.initializeGameField->Execute(board.fieldView, *level);
        configuration->ScorePerChip = 1;
        configuration->FlipAnimationDuration = 300;
        configuration->DelayBetweenFlipAnimation = 100;
        configuration->DelayBeforeBlockRemove = 200;
        auto& c = Engine::GameObject::Create("Playback", &board.root->GetTransform()).AddComponent<ShowFieldChangesCommand>();
        c.m_gameFieldView = board.fieldView;
        c.m_despawningChips = board.despawnParent;
        c.m_levelConfiguration = level;
        // The command shares this object with the fixture, so a benchmark can still change a delay
        // after construction, as the waiting one does before it calls Execute.
        c.m_gameConfiguration = configuration;
        c.m_despawnChipsCommand = std::make_shared<DespawnChipsCommand>(board.pool);
        c.m_states = FieldChangesPlaybackStates::Fresh(level);
        command = c;
        driver.Step(2, 16ms);
    }

    // Five steps, each moving one chip over and back.
    std::shared_ptr<FieldChangesResult> FiveSteps() const {
        auto result = std::make_shared<FieldChangesResult>();
        for (int i = 0; i < 5; ++i) {
            FieldChanges step;
            // The second flip undoes the first, so a finished result leaves the stacks as they
            // were and can be played again on the same board.
            step.Flips = {{a, b, 1}, {b, a, 1}};
            result->Changes.push_back(std::move(step));
        }
        return result;
    }
};

void BM_PlaybackFrame(benchmark::State& state) {
    Playback p;
    Engine::Task<> task = p.command->Execute(p.FiveSteps(), {});
    for (auto _ : state) {
        // The playback ends after some number of frames, while the benchmark picks its own
        // iteration count. A new one is started with the timer paused, so building the result
        // isn't charged to a frame.
        if (task.IsCompleted()) {
            state.PauseTiming();
            task = p.command->Execute(p.FiveSteps(), {});
            state.ResumeTiming();
        }
        p.driver.Step(1, 16ms);
    }
}
BENCHMARK(BM_PlaybackFrame)->Unit(benchmark::kMicrosecond);

// The same board's frame with no playback, to tell the playback's share.
void BM_IdleFrame(benchmark::State& state) {
    Playback p;
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] { p.driver.Step(1, 16ms); });
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_PlaybackWaitingFrameAllocations(benchmark::State& state) {
    Playback p;
    p.configuration->DelayBeforeBlockRemove = 1000000000;
    auto result = std::make_shared<FieldChangesResult>();
    FieldChanges step;
    step.BlockRemoves = {{p.a, 2}};
    result->Changes.push_back(std::move(step));
    Engine::Task<> task = p.command->Execute(result, {});
    // Two frames carry the playback past its start and into the wait, keeping the start's
    // allocations out of the count.
    p.driver.Step(2, 16ms);
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] { p.driver.Step(1, 16ms); });
    // A completed task would mean that idle frames had been counted, so the run is reported as an
    // error.
    if (task.IsCompleted()) state.SkipWithError("the playback stopped waiting");
}
BENCHMARK(BM_PlaybackWaitingFrameAllocations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
