// The level files of a 2,000-level journey (about 4 MB of text): levels, order and chapters.
// Targets: loading the three files (read, parse, the order checked against the levels) at most
// 200 ms; the level at index 1,999 at most 50 us. Counter: bytes of the three texts.
// The in-memory rebuild of the three records from a 2,000-level chapter set whose packs are in
// a warm download cache, in 20 packs of 100 levels and in one pack of 2,000: at most 150 ms
// each (the one-pack case shows that the rebuild reads each pack once).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChapterLevelManager.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"
#include "packages/platform/Downloader/FileDownloader.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace {

using namespace Client::Runtime;
namespace fs = std::filesystem;

// The chapter and pack sizes below are integer divisions of this number. It must stay divisible by
// 20, or the last levels would fall outside the chapters and packs.
constexpr int LevelCount = 2000;

// Builds the JSON by hand with a 10 by 9 field of 90 cells. Only the id and bank id depend on n,
// so the levels are almost equal in size. The text must contain no line break, because PackLine
// puts it into a format of one level per line.
std::string LevelText(int n) {
    std::string text = R"({"Id": "level_)" + std::to_string(n) + R"(", "BankId": )" + std::to_string(n) +
                       R"(, "ContentHash": "0123456789abcdef0123456789abcdef", "Colors": ["a", "b", "c", "d", "e"], "Field": {"CellsString": [)";
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 9; ++y) {
            // Only cell 0.0 has a coordinate sum of zero, so a comma goes before every cell but
            // the first.
            if (x + y > 0) text.append(", ");
            text.append("\"pos:").append(std::to_string(x)).append(".").append(std::to_string(y));
            // Cell 8.1 meets both conditions, with 8 + 1 = 9 and 8 * 1 = 8, and becomes
            // "pos:8.1;stack:aabbc;w:2;m:4".
            if ((x + y) % 3 == 0) text.append(";stack:aabbc");
            if ((x * y) % 7 == 1) text.append(";w:2;m:4");
            text.append("\"");
        }
    text.append(R"(]}, "PredefinedHandBRC": {"0": ["ab", "c", "dd"]}, "TargetScore": 1500, "TargetWoodPlanks": 4, "TargetCoins": 0, "TargetGems": 2, "TargetHeartGems": 0, "TargetStarGems": 0, "TargetEggs": 0, "TargetEggsBrown": 0, "TargetSleepingTile": 0, "InvisibleHand": "normal", "BankStackInjection": "gems", "MaxBlockSize": 10, "ScaleBRC": 1.25})");
    return text;
}

struct Journey {
    fs::path folder;
    std::size_t bytes = 0;

    Journey() {
        std::string pattern = (fs::temp_directory_path() / "bench-levels-XXXXXX").string();
        // A constructor has no benchmark state to report an error through, so a failed set-up ends
        // the process.
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        std::string levels = R"({"Levels": [)";
        std::string order = R"({"Levels": [)";
        std::string chapters = R"({"ChapterSetId": 3, "ChaptersOrder": {)";
        for (int n = 0; n < LevelCount; ++n) {
            if (n > 0) {
                levels.append(", ");
                order.append(", ");
            }
            levels.append(LevelText(n));
            // Order entries follow the same sequence as the levels, and each Item1 must equal an
            // id made by LevelText, since loading checks the order against the levels.
            order.append(R"({"Item1": "level_)").append(std::to_string(n)).append(R"(", "Item2": null})");
        }
        levels.append("]}");
        order.append(R"(], "LevelsOrder": {}})");
        // Gives 100 chapters of 20 levels with zero-based, inclusive bounds: chapter 3 runs from
        // 60 to 79, and the last one ends at 1,999.
        for (int c = 0; c < LevelCount / 20; ++c) {
            if (c > 0) chapters.append(", ");
            chapters.append("\"").append(std::to_string(c)).append(R"(": {"Name": "Chapter", "LevelFrom": )");
            chapters.append(std::to_string(c * 20)).append(R"(, "LevelTo": )").append(std::to_string(c * 20 + 19));
            chapters.append(R"(, "AssetBundleKey": "chapter"})");
        }
        chapters.append("}}");
        bytes = levels.size() + order.size() + chapters.size();
        if (!Engine::AtomicFile::Write(folder / "LevelsConfiguration.json", levels) ||
            !Engine::AtomicFile::Write(folder / LevelsOrderConfiguration::FileName, order) ||
            !Engine::AtomicFile::Write(folder / ChaptersConfiguration::FileName, chapters))
            std::abort();
    }
    ~Journey() {
        // The error code keeps a failed removal from throwing out of the destructor, which would
        // end the process.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// The files are written on the first call and removed at program exit. The library may call a
// benchmark function several times while it settles the iteration count, and both users share this
// one copy instead of writing 4 MB again.
Journey& TheJourney() {
    static Journey journey;
    return journey;
}

void BM_LoadLevelFiles(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    const Journey& journey = TheJourney();
    for (auto _ : state) {
        auto files = GameConfigurationInstaller::LoadLevelFiles(journey.folder, LevelsLoadingConfiguration{});
        // Aborting on a missing record or a wrong count keeps a load that failed early from being
        // reported as a fast one.
        if (!files.Levels || !files.Order || !files.Chapters || files.Levels->Levels->size() != LevelCount) std::abort();
        benchmark::DoNotOptimize(files);
    }
    state.counters["bytes"] = static_cast<double>(journey.bytes);
}
BENCHMARK(BM_LoadLevelFiles)->Unit(benchmark::kMillisecond);

void BM_LevelAtLastIndex(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    // Loaded once before timing, so the loop covers only the lookup.
    const auto files = GameConfigurationInstaller::LoadLevelFiles(TheJourney().folder, LevelsLoadingConfiguration{});
    for (auto _ : state) {
        // Index 1,999 is the last valid one. Any search that walks the order or the levels from
        // the front would cost the most here.
        auto level = LevelConfigurationExtensions::LevelConfiguration(*files.Levels, *files.Order, LevelCount - 1);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(BM_LevelAtLastIndex)->Unit(benchmark::kMicrosecond);

// One pack line of level n, the body of the journey's level n.
std::string PackLine(int n) {
    // The whole level text is nested as the "data" object, and the closing brace ends the outer
    // one. No line break is added here; the caller appends it.
    return R"({"id": "level_)" + std::to_string(n) + R"(", "bank_id": )" + std::to_string(n) +
           R"(, "content_hash": "0123456789abcdef0123456789abcdef", "valid_for_use": true, "data": )" + LevelText(n) + "}";
}

// A chapter set of 20 chapters of 100 levels in `packCount` packs, the packs written to the
// download cache and held by the manager.
struct ChapterSetJourney {
    fs::path folder;
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<SolVendar::FileDownloader> downloader;
    std::shared_ptr<ZorvikGameChapterLevelManager> manager;
    std::shared_ptr<ZorvikGameChaptersConfig> set = std::make_shared<ZorvikGameChaptersConfig>();
    std::unique_ptr<DownloadChaptersCommand> command;

    // The packs are put in the cache and recorded as held before the manager and the command are
    // made, so Rebuild finds everything locally. packCount must be above zero and divide 2,000
    // evenly, or the last levels would be in no pack.
    explicit ChapterSetJourney(int packCount) {
        std::string pattern = (fs::temp_directory_path() / "bench-chapter-set-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, folder, folder, settings});
        SolVendar::FileDownloaderOptions options;
        options.persistentDataPath = folder;
        options.resourcesPath = folder;
        downloader = std::make_shared<SolVendar::FileDownloader>(options);
        set->Id = 9;
        // Both lists are optional and start without a value; emplace gives them an empty list,
        // which the push_back calls below need.
        set->Chapters.emplace();
        set->LevelPackConfigs.emplace();
        for (int c = 0; c < 20; ++c) {
            ZorvikGameChapterConfig chapter;
            chapter.Id = c;
            chapter.Name = "Chapter";
            chapter.LevelsCount = LevelCount / 20;
            chapter.Config = ZorvikGameSpecificChapterConfig{"chapter"};
            set->Chapters->push_back(chapter);
        }
        std::map<std::string, std::string> held;
        // 20 packs give 100 levels each, and one pack gives all 2,000.
        const int perPack = LevelCount / packCount;
        for (int p = 0; p < packCount; ++p) {
            const std::string url = "https://levels.example/pack_" + std::to_string(p) + ".txt";
            const std::string hash = "hash_" + std::to_string(p);
            // The bounds in the configuration are one-based and inclusive, while n below is
            // zero-based. With 20 packs, pack 1 is declared as 101 to 200 and holds level_100 to
            // level_199.
            set->LevelPackConfigs->push_back(LevelPackConfig{p * perPack + 1, (p + 1) * perPack, hash, url});
            std::string text;
            for (int n = p * perPack; n < (p + 1) * perPack; ++n) text.append(PackLine(n)).append("\n");
            fs::create_directories(downloader->DownloadPath());
            // The downloader itself names the local file for the address, so the pack lies exactly
            // where a later lookup by that address will search.
            if (!Engine::AtomicFile::Write(downloader->LocalFilenameForUrl(url), text)) std::abort();
            held[hash] = url;
        }
        // Maps each pack's hash to its address. It is stored before the manager is constructed, so
        // the entry is there whenever the manager reads the key.
        SolVendar::SettingsStoreEx::SetObject(*settings, ZorvikGameChapterLevelManager::PacksHashesKey, held);
        manager = std::make_shared<ZorvikGameChapterLevelManager>(downloader, settings.get());
        manager->SetChaptersConfig(set);
        DownloadChaptersDependencies dependencies;
        dependencies.manager = manager;
        dependencies.downloader = downloader;
        // A plain pointer, as in the manager. The settings member is never reset in the
        // destructor, so it outlives both users.
        dependencies.settings = settings.get();
        dependencies.persistentDataPath = folder;
        command = std::make_unique<DownloadChaptersCommand>(std::move(dependencies));
    }
    ~ChapterSetJourney() {
        // The order runs from users to what they use: the command holds the manager and the
        // downloader, so it goes first. The downloader is closed before the runtime ends, and the
        // folder is removed only when nothing works in it any more.
        command.reset();
        manager.reset();
        downloader->Close();
        downloader.reset();
        runtime.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

void BM_RebuildFromChapterSet(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    // The set-up runs for each call of the function and is not timed; the argument is the number
    // of packs.
    ChapterSetJourney journey(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!journey.command->Rebuild(journey.set.get())) std::abort();
        // All 2,000 levels must appear in the rebuilt order, so a rebuild that skipped a pack ends
        // the run instead of looking quick.
        if (journey.command->Dependencies().order->Levels.size() != LevelCount) std::abort();
    }
}
// Both cases cover the same 2,000 levels. If every level read its pack again, the single large
// pack would be far slower than the 20 small ones.
BENCHMARK(BM_RebuildFromChapterSet)->ArgName("packs")->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
