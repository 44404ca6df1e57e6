// Download-cache costs. Targets: DownloadFile of a cached plain URL (cache name, existence
// check, the completed task) at most 20 us; LocalFilenameForUrl of a 200-character URL
// (hash, extension, the migration checks) at most 10 us.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Core/Log.h"
#include "packages/platform/Downloader/FileDownloader.h"

namespace {

namespace fs = std::filesystem;

// One temporary cache folder per benchmark, so that no cached file passes from one benchmark to
// another.
struct CacheFolder {
    fs::path root;
    std::shared_ptr<SolVendar::FileDownloader> downloader;

    CacheFolder() {
        ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
        // mkdtemp replaces the six X characters inside the string itself, so root may be set from
        // pattern only after the call.
        std::string pattern = (fs::temp_directory_path() / "bench-download-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        SolVendar::FileDownloaderOptions options;
        options.persistentDataPath = root;
        options.resourcesPath = root / "resources";
        downloader = std::make_shared<SolVendar::FileDownloader>(options);
    }
    ~CacheFolder() {
        // With the error_code overload a failed removal does not throw out of the destructor.
        std::error_code error;
        fs::remove_all(root, error);
    }
};

// 200 characters with a path extension and a query.
std::string LongUrl() {
    std::string url = "https://cdn.files.example/levels/packs/";
    while (url.size() < 180) url.append("segment/");
    // The prefix has 39 characters and 18 segments of 8 bring it to 183; this tail of 17 makes
    // 200. Recount when changing any of the texts, since padding can only lengthen the URL.
    url.append("pack_0001.json?v=");
    while (url.size() < 200) url.push_back('7');
    return url;
}

void BM_DownloadFileCached(benchmark::State& state) {
    CacheFolder folder;
    const std::string url = "https://cdn.files.example/levels/pack_0001.json";
    const std::string path = folder.downloader->LocalFilenameForUrl(url);
    fs::create_directories(fs::path(path).parent_path());
    // A file under the name derived from the URL is what makes the URL cached. The unnamed stream
    // closes at the end of the statement, so the text is on disk before the loop.
    std::ofstream(path) << "{}";
    for (auto _ : state) {
        auto task = folder.downloader->DownloadFile(url);
        // The order matters: the result is read only from a task that has already completed.
        if (!task.IsCompleted() || !task.Result()) state.SkipWithError("not served from the cache");
        benchmark::DoNotOptimize(task);
    }
}
BENCHMARK(BM_DownloadFileCached);

void BM_LocalFilenameForLongUrl(benchmark::State& state) {
    CacheFolder folder;
    const std::string url = LongUrl();
    if (url.size() != 200) state.SkipWithError("the URL is not 200 characters");
    fs::create_directories(folder.downloader->DownloadPath());
    for (auto _ : state) benchmark::DoNotOptimize(folder.downloader->LocalFilenameForUrl(url));
}
BENCHMARK(BM_LocalFilenameForLongUrl);

} // namespace


BENCHMARK_MAIN();
