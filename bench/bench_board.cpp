// The board views: the snapshot of a 61-cell board into its model, a spawn and despawn pair
// of the chip pool once it is warm (allocations per pair reported), and the build of a
// 61-cell level with the pool prefilled. Targets: 20 us, 2 us with no allocation, 10 ms.
// A 100-cell level whose every cell has a lock: the cells' Initialize with their locks shown
// (2 ms), and an idle frame of that board with the cells' runners and 40 locks attached to
// their top chips (0.3 ms with no allocation).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchRuntime.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/BoardLevels.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"

using namespace Client::Runtime;

namespace {

std::shared_ptr<LevelConfiguration> Level61() { return BenchSupport::Level61(500); }

// 100 cells: 40 score and moves locks over three chips (attached), the rest planks, nests,
// pepper bombs, rewarded-video and score locks on empty cells.
std::shared_ptr<LevelConfiguration> Level100Locked() {
    std::vector<std::string> cells;
    const char* blockers[] = {"w:1", "w:2", "w:3", "ch:True", "chb:True", "pb:2", "rv:True", "s:80", "m:4", "sp:30"};
    for (int i = 0; i < 100; ++i) {
        std::string cell = "pos:" + std::to_string(i % 10 - 5) + "." + std::to_string(i / 10 - 5) + ";";
        if (i < 40)
            cell += i % 2 ? "stack:abc;s:50" : "stack:abc;m:6";
        else
            cell += blockers[i % 10];
        cells.push_back(std::move(cell));
    }
    nlohmann::ordered_json json = {{"Id", "bench-locks"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 500}};
    return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
}

struct Board {
    BenchSupport::BenchRuntime bench;
    std::shared_ptr<LevelConfiguration> level = Level61();
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
    Board() {
        for (auto& setting : board.pool->MutableSettings()) setting.InitialSize = 100;
        board.pool->Prefill();
        board.Wire(level);
    }
    void Build() { board.initializeGameField->Execute(board.fieldView, *level); }
};

void BM_FillFromFieldView(benchmark::State& state) {
    Board b;
    b.Build();
    FieldModel model;
    BenchSupport::MeasureAllocations(state, "allocs_per_snapshot", [&] {
        model.FillFromFieldView(*b.board.fieldView);
        benchmark::DoNotOptimize(model);
    });
}
BENCHMARK(BM_FillFromFieldView)->Unit(benchmark::kMicrosecond);

void BM_SpawnDespawnPair(benchmark::State& state) {
    Board b;
    ChipsPool& pool = *b.board.pool;
    BenchSupport::MeasureAllocations(state, "allocs_per_pair", [&] {
        Engine::Ref<ChipView> chip = pool.Spawn(u'a');
        pool.Despawn(chip);
    });
}
BENCHMARK(BM_SpawnDespawnPair)->Unit(benchmark::kMicrosecond);

// Times only the initialisation of a freshly wired board; building, wiring and clearing it are untimed.
void MeasureInitialize(benchmark::State& state, Board& b, const std::shared_ptr<LevelConfiguration>& level) {
    for (auto _ : state) {
        state.PauseTiming();
        GameFieldBoard fresh = GameFieldBoard::Build(nullptr);
        fresh.pool = b.board.pool;
        fresh.colorSettings = b.board.colorSettings;
        fresh.Wire(level);
        state.ResumeTiming();
        fresh.initializeGameField->Execute(fresh.fieldView, *level);
        state.PauseTiming();
        for (const auto& [coordinates, cell] : fresh.fieldView->FieldCells()) {
            auto& stack = *cell->ChipsStackView();
            while (stack.ChipsCount() > 0) b.board.pool->Despawn(stack.PopChipCommand()->Execute(nullptr));
        }
        Engine::DestroyImmediate(fresh.root);
        b.bench.runtime.RunFrame(); // as the game would: the start queue of the build drains
        state.ResumeTiming();
    }
}

void BM_InitializeGameField(benchmark::State& state) {
    Board b;
    MeasureInitialize(state, b, b.level);
}
BENCHMARK(BM_InitializeGameField)->Unit(benchmark::kMillisecond);

void BM_InitializeLockedLevel(benchmark::State& state) {
    Board b;
    MeasureInitialize(state, b, Level100Locked());
}
BENCHMARK(BM_InitializeLockedLevel)->Unit(benchmark::kMillisecond);

void BM_LockedBoardIdleFrame(benchmark::State& state) {
    Board b;
    const auto level = Level100Locked();
    GameFieldBoard board = GameFieldBoard::Build(nullptr);
    board.pool = b.board.pool;
    board.colorSettings = b.board.colorSettings;
    board.Wire(level);
    board.initializeGameField->Execute(board.fieldView, *level);
    for (int i = 0; i < 10; ++i) b.bench.runtime.RunFrame(); // starts, then the loops settle
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] { b.bench.runtime.RunFrame(); });
}
BENCHMARK(BM_LockedBoardIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
