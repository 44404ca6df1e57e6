// The level editor's journey store of 3,000 generated levels of 40 cells each.
// Targets (Release): reading the project file into the store (BM_LoadStore) and saving an
// unchanged level, which rewrites the whole file (BM_SaveUnchangedLevel), under 300 ms each;
// the CSV export of the same levels as the game's cached files, with their order and 100
// chapters (BM_ExportLevelsCsv: read the three files, write "Levels.csv"), under 100 ms.
// Counter: bytes of the file (the export: of the CSV written).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/Level/LevelEditorConst.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

namespace {

namespace fs = std::filesystem;
using Client::LevelEditor::EditorLevelConfigurationService;
namespace Const = Client::LevelEditor::LevelEditorConst;

constexpr int kLevels = 3000;
constexpr int kCells = 40;

std::string StoreText() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (int i = 0; i < kLevels; ++i) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (int c = 0; c < kCells; ++c) {
            std::string cell = "pos:" + std::to_string(c % 9 - 4) + "." + std::to_string(c / 9 - 2);
            if (c % 3 == 0) cell += ";stack:aab";
            if (c % 7 == 1) cell += ";m:5";
            if (c % 11 == 2) cell += ";w:2";
            cells.push_back(cell);
        }
        levels.push_back({{"Id", "level_" + std::to_string(i + 1)},
                          {"BankId", -1},
                          {"ContentHash", nullptr},
                          {"Colors", {"a", "b", "c", "d"}},
                          {"Field", {{"CellsString", cells}}},
                          {"PredefinedHandBRC", nullptr},
                          {"TargetScore", 1000 + i},
                          {"TargetWoodPlanks", 2},
                          {"InvisibleHand", "default"},
                          {"ScaleBRC", 1.25}});
    }
    return nlohmann::ordered_json{{"Levels", levels}}.dump();
}

// A runtime whose data folder is a temporary one holding the generated journey file, and the
// store component over it.
struct EditorStoreBench {
    fs::path folder;
    std::shared_ptr<::Engine::FakeClock> clock = std::make_shared<::Engine::FakeClock>();
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    std::unique_ptr<::Engine::Runtime> runtime;
    EditorLevelConfigurationService* service = nullptr;
    std::size_t bytes = 0;

    EditorStoreBench() {
        ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
        std::string pattern = (fs::temp_directory_path() / "bench-editor-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / "bench-editor";
        ::Engine::RuntimeOptions options;
        options.persistentDataPath = folder;
        runtime = std::make_unique<::Engine::Runtime>(options);
        runtime->Scenes().SetActiveScene(runtime->Scenes().CreateScene("Bench"));
        const fs::path file = Const::FullPath(Const::LevelsConfigurationPath);
        fs::create_directories(file.parent_path());
        const std::string text = StoreText();
        bytes = text.size();
        ::Engine::AtomicFile::Write(file, text);
        service = &::Engine::GameObject::Create("Stores").AddComponent<EditorLevelConfigurationService>();
    }
    ~EditorStoreBench() {
        runtime.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

void BM_LoadStore(benchmark::State& state) {
    EditorStoreBench bench;
    for (auto _ : state) {
        bench.service->Load();
        benchmark::DoNotOptimize(bench.service->LevelsConfiguration().Levels->size());
    }
    state.counters["bytes"] = static_cast<double>(bench.bytes);
    if (bench.service->LevelsConfiguration().Levels->size() != kLevels) state.SkipWithError("the store lost levels");
}
BENCHMARK(BM_LoadStore)->Unit(benchmark::kMillisecond);

void BM_SaveUnchangedLevel(benchmark::State& state) {
    EditorStoreBench bench;
    const auto level = bench.service->GetLevelConfiguration("level_1500");
    for (auto _ : state) {
        const auto saved = bench.service->Store().Save(level);
        if (!saved.Written) state.SkipWithError(saved.Reason.c_str());
    }
    state.counters["bytes"] = static_cast<double>(bench.bytes);
}
BENCHMARK(BM_SaveUnchangedLevel)->Unit(benchmark::kMillisecond);

// The generated levels written as the game's cached level files in the data folder: the
// levels, their order (the same ids) and 100 chapters of 30 levels.
void PutGameLevelFiles(const fs::path& folder) {
    ::Engine::AtomicFile::Write(folder / "LevelsConfiguration.json", StoreText());
    nlohmann::ordered_json order = nlohmann::ordered_json::array();
    for (int i = 0; i < kLevels; ++i) order.push_back({{"Item1", "level_" + std::to_string(i + 1)}, {"Item2", nullptr}});
    ::Engine::AtomicFile::Write(folder / "LevelsOrderConfiguration.json", nlohmann::ordered_json{{"Levels", order}}.dump());
    nlohmann::ordered_json chapters = nlohmann::ordered_json::object();
    for (int c = 0; c < kLevels / 30; ++c)
        chapters[std::to_string(c + 1)] = {{"Name", "chapter"}, {"LevelFrom", c * 30}, {"LevelTo", c * 30 + 29}};
    ::Engine::AtomicFile::Write(folder / "ChaptersConfiguration.json",
                                nlohmann::ordered_json{{"ChapterSetId", 1}, {"ChaptersOrder", chapters}}.dump());
}

void BM_ExportLevelsCsv(benchmark::State& state) {
    EditorStoreBench bench;
    PutGameLevelFiles(bench.folder);
    auto& command = ::Engine::GameObject::Create("Export").AddComponent<Client::LevelEditor::ExportLevelsFromLevelEditorCommand>();
    const fs::path csv = bench.folder / "Levels.csv";
    for (auto _ : state) command.Execute();
    std::error_code error;
    const auto bytes = fs::file_size(csv, error);
    state.counters["bytes"] = error ? 0.0 : static_cast<double>(bytes);
    // The header and one line per level, each line ended by '\n'.
    const ::Engine::FileReadResult written = ::Engine::AtomicFile::Read(csv);
    if (std::count(written.content.begin(), written.content.end(), '\n') != kLevels + 1)
        state.SkipWithError("the export lost lines");
}
BENCHMARK(BM_ExportLevelsCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
