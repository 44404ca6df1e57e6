// The level file of a 100-cell board with three hand slots and the three trackers.
// Targets: building the record from the board and hand and serialising it at most 1 ms
// (BM_BuildAndSerializeRecord; the atomic write measured apart); reading, parsing and the
// IsEqual check of that file at most 1 ms. Counter: bytes of the file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"

namespace {

using namespace Client::Runtime;
namespace fs = std::filesystem;

// Cells are written as text and go through the normal JSON conversion. Cell 1.8 meets both
// conditions below, since 1 + 8 = 9 divides by 3 and 1 * 8 leaves 1 modulo 7, and becomes
// "pos:1.8;stack:aabbc;w:2;m:4". In all, 34 of the 100 cells get a stack and 11 get the w and m
// parts.
std::shared_ptr<LevelConfiguration> Level() {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            std::string cell = "pos:" + std::to_string(x);
            cell.append(".").append(std::to_string(y));
            if ((x + y) % 3 == 0) cell.append(";stack:aabbc");
            if ((x * y) % 7 == 1) cell.append(";w:2;m:4");
            cells.push_back(cell);
        }
    // In nlohmann's initialiser lists, a list made up of pairs that start with a string becomes an
    // object and other lists become arrays. That is why CellsString needs the doubled braces,
    // while the five plain strings of Colors form an array.
    nlohmann::ordered_json json = {{"Id", "level_42"}, {"BankId", 42}, {"ContentHash", "0123456789abcdef"},
                                   {"Colors", {"a", "b", "c", "d", "e"}}, {"Field", {{"CellsString", cells}}},
                                   {"TargetScore", 1500}, {"TargetWoodPlanks", 4}, {"ScaleBRC", 1.25}};
    return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
}

// A record with fixed contents, for the benchmarks that need no live board. The hand, score, moves
// and game time match what LiveLevel sets up, but the other fields are filled more fully, so the
// two texts need not have the same size.
SavedLevelConfiguration Record() {
    SavedLevelConfiguration s;
    s.LevelConfiguration = Level();
    s.CurrentScore = 700;
    s.ScoreAddition = 40;
    s.CurrentMovesNum = 31;
    s.BRCValue = 11;
    // Keyed by slot index. Slot 1 is deliberately present with no chips, so the empty hand slot is
    // serialised too.
    s.SavedBanks = {{0, {u'a', u'b', u'b'}}, {1, {}}, {2, {u'c', u'c', u'd', u'e'}}};
    s.OverrideNextHand = "savior";
    s.UsedPowerups = {{"Hammer", 1}, {"Shuffle", 2}};
    s.GameTime = 125.5f;
    // One entry for each of the 100 cells, with a value from 0 to 2; cell "2.4" gets 8 % 3 = 2.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) s.InitWoodenPlanks.emplace_back(std::to_string(x) + "." + std::to_string(y), (x * y) % 3);
    // These values are matched to the members by position, so reordering the members of the struct
    // would silently move them.
    s.LevelStuckCountState = SavedLevelConfiguration::LevelStuckCountData{2, 12, 300, 1, 0, 0, 0, 0, 0, 0};
    s.AlarmCountState = SavedLevelConfiguration::AlarmCountData{1, 20};
    s.LevelProgressAnalytics = SavedLevelConfiguration::LevelProgressAnalyticsData{48.0f, 3, 8, -1, -1};
    s.LastInvisibleHand = "fair";
    return s;
}

// The process id keeps two runs at the same time out of each other's files. Within one process the
// path stays the same, and create_directories accepts an existing folder, so a benchmark can call
// this again after an earlier one removed it.
fs::path Folder() {
    fs::path folder = fs::temp_directory_path() / ("hexgame-bench-levelsave-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// Serialises what it is given, as the writer does before its file write.
struct SerializingWriter final : IWriteGameSaveCommand {
    // Kept as a member so that the last text can still be read after Execute, for its size and to
    // keep the work from being optimised away.
    std::string text;
    void Execute(const SavedLevelConfiguration& saved) override { text = SavedLevel::Serialize(saved); }
};

// The 100-cell board built into views, three hand slots and the level's states, as a pause
// between turns finds them (the board model is read from the views).
struct LiveLevel {
    // Members are built in this order and destroyed in reverse, so the runtime exists before the
    // board's objects and outlives them. The level must also come before the constructor body,
    // which wires it into the board.
    BenchSupport::BenchRuntime bench;
    std::shared_ptr<LevelConfiguration> level = Level();
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
    std::shared_ptr<SerializingWriter> writer = std::make_shared<SerializingWriter>();
    std::unique_ptr<SaveGameStateCommand> save;

    LiveLevel() {
        // The board gets its level first; initializeGameField then fills the field view from the
        // same level. Slots come after both because they take their chips from the board's pool.
        board.Wire(level);
        board.initializeGameField->Execute(board.fieldView, *level);
        std::vector<Engine::Ref<ChipsBankView>> slots;
        for (const char* chips : {"abb", "", "ccde"}) slots.push_back(Slot(chips));
        SaveGameStateCommand::States s;
        s.Level = level;
        // The lambda keeps its own reference to the field view and fills a new model whenever it
        // is called, so the cost of reading the views belongs to the measured save.
        s.FieldModel = std::make_shared<CurrentFieldModeState>([field = board.fieldView] {
            FieldModel model;
            model.FillFromFieldView(*field);
            return model;
        });
        s.Score = std::make_shared<LevelScoreState>(level);
        s.Score->SetValue(700);
        s.Moves = std::make_shared<LevelMovesState>();
        s.Moves->SetValue(31);
        s.Brc = std::make_shared<BanksRefreshCountState>();
        s.OverrideNextHand = std::make_shared<OverrideNextHandState>();
        s.LastHand = std::make_shared<LastHandState>();
        s.LastHand->SetValue("fair");
        s.Powerups = std::make_shared<UsedPowerups>();
        s.Powerups->Add(BoosterType::Hammer);
        s.GameStartTime = std::make_shared<GameStartTimeState>();
        s.Stuck = std::make_shared<Analytics::LevelStuckCountState>();
        s.Alarm = std::make_shared<Analytics::AlarmCountState>();
        s.Progress = std::make_shared<Analytics::LevelProgressAnalyticsInfo>();
        // The time source returns a constant, so repeated saves of the unchanged level describe
        // the same moment.
        save = std::make_unique<SaveGameStateCommand>(slots, writer, s, [] { return 125.5f; });
    }
    Engine::Ref<ChipsBankView> Slot(const char* chips) {
        Engine::GameObject& object = Engine::GameObject::Create("Bank");
        auto& slot = object.AddComponent<ChipsBankView>();
        slot.m_chipsStackView = ChipsStackView::AddTo(Engine::GameObject::Create("Stack", &object.GetTransform()));
        // Chips are spawned from the pool and pushed one at a time in text order, so the last
        // letter is pushed last. An empty text pushes nothing and leaves a slot with an empty
        // stack.
        for (const Chip chip : ChipText::FromUtf8(chips)) slot.m_chipsStackView->PushChipCommand()->Execute(board.pool->Spawn(chip));
        return slot;
    }
};

void BM_BuildAndSerializeRecord(benchmark::State& state) {
    LiveLevel live;
    for (auto _ : state) {
        // One Execute gathers the states, the board and the hand into a record and hands it to
        // SerializingWriter, so no disk access is included.
        live.save->Execute();
        benchmark::DoNotOptimize(live.writer->text);
    }
    state.counters["bytes"] = static_cast<double>(live.writer->text.size());
}
BENCHMARK(BM_BuildAndSerializeRecord)->Unit(benchmark::kMicrosecond);

void BM_SerializeRecord(benchmark::State& state) {
    // Built before the loop, so only the serialising is timed; the difference from
    // BM_BuildAndSerializeRecord hints at the cost of gathering the record.
    const SavedLevelConfiguration record = Record();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SavedLevel::Serialize(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeRecord)->Unit(benchmark::kMicrosecond);

void BM_AtomicWrite(benchmark::State& state) {
    const SavedLevelConfiguration record = Record();
    const fs::path path = Folder() / "saved_level.json";
    // Every pass writes to the same path, so after the first one the write replaces an existing
    // file, as repeated saves of a level do.
    for (auto _ : state) benchmark::DoNotOptimize(SavedLevel::Write(path, record));
    // With an error code, remove_all reports a failed clean-up there instead of throwing out of
    // the benchmark.
    std::error_code ignored;
    fs::remove_all(path.parent_path(), ignored);
}
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMicrosecond);

// The file the save command writes for the live level.
void BM_LoadAndCompare(benchmark::State& state) {
    LiveLevel live;
    const fs::path path = Folder() / "saved_level.json";
    // BuildRecord gives the record directly, without the writer, and the file is written once
    // before timing starts.
    SavedLevel::Write(path, live.save->BuildRecord());
    const auto level = live.level;
    for (auto _ : state) {
        const auto saved = SavedLevel::TryLoad(path);
        // The test of saved comes first, so a load that returned nothing gives false and is not
        // dereferenced.
        bool equal = saved && LevelConfigurationExtensions::IsEqual(*saved->LevelConfiguration, *level);
        benchmark::DoNotOptimize(equal);
    }
    std::error_code ignored;
    fs::remove_all(path.parent_path(), ignored);
}
BENCHMARK(BM_LoadAndCompare)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
