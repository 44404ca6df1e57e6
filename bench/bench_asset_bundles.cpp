// Bundle-manager costs. Targets (Release): loading a cached 16 MiB bundle through the manager,
// CRC check included, below 40 ms; 200 bundle downloads queued below 5 ms.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Assets/AssetBundleCache.h"
#include "engine/Assets/BundleFile.h"
#include "engine/Assets/Hash128.h"
#include "engine/Core/Log.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/Storage/Storage.h"

namespace {

namespace fs = std::filesystem;
using SolVendar::AssetBundles::AssetBundleManager;

// Gives a benchmark a private directory tree and an engine runtime whose data and resource folders
// lie inside it. Both benchmarks declare it before their manager, and since locals are destroyed
// in reverse order, the manager is gone before the runtime and its files are.
struct Folder {
    fs::path root;
    std::unique_ptr<Engine::Runtime> runtime;

    Folder() {
        ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
        std::string pattern = (fs::temp_directory_path() / "bench-bundles-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string's own buffer, so pattern names the
        // created directory only after this call, and root must be set from it afterwards.
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        runtime = std::make_unique<Engine::Runtime>(
            Engine::RuntimeOptions{true, root / "data", root / "resources", std::make_shared<Engine::MemorySettingsStore>()});
    }
    ~Folder() {
        // Members are destroyed only after this body ends, so without the explicit reset the
        // directory would vanish under a live runtime. The error_code overload keeps a failed
        // removal from throwing out of the destructor.
        runtime.reset();
        std::error_code error;
        fs::remove_all(root, error);
    }
};

void Configure(AssetBundleManager& manager, const std::vector<std::pair<std::string, std::string>>& bundles) {
    SolVendar::GameServer::InitCallResponse response;
    Engine::Json section = Engine::Json::object();
    for (const auto& [id, url] : bundles) section[id] = {{"url", url}};
    response.customSections["asset_bundle_config"] = section;
    manager.HandleInitCall(response);
}

void BM_LoadCached16MiBBundle(benchmark::State& state) {
    Folder folder;
    Engine::BundleFile file;
    file.name = "big";
    const auto clip = Engine::AudioClip::Create("Data", 4 << 20, 1, 44100); // 16 MiB of samples
    file.entries.push_back({Engine::BundleAssetKind::Clip, "Data", Engine::BundleFile::EncodeClip(*clip)});
    const auto bytes = file.Serialize();
    // The hash and the CRC below are both taken from the very bytes that are stored, so the
    // manifest entry agrees with the cached file.
    const auto hash = Engine::Hash128::Of(bytes);
    const std::string url = "https://cdn.example/bundles/big";
    Engine::AssetBundleCache::InPersistentData().Store("big", hash, bytes);
    const std::uint32_t crc = Engine::Crypto::Crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The manifest entry is keyed by url while the cache entry is keyed by the name "big"; the
    // configuration passed below links the two.
    SolVendar::Storage::Lifetime().Save(SolVendar::AssetBundles::AssetBundleManifestManager::StorageKey,
                                        Engine::Json{{url, {{"CRC", crc}, {"Hash", hash.ToString()}}}});
    AssetBundleManager manager;
    manager.AutoDownload = false;
    Configure(manager, {{"big", url}});
    for (auto _ : state) {
        auto bundle = manager.LoadCachedAssetBundle("big");
        if (!bundle) {
            state.SkipWithError("the cached bundle did not load");
            break;
        }
        state.PauseTiming();
        bundle->Unload(true);
        state.ResumeTiming();
    }
    // Counts the whole serialized file per pass, not just its samples; the casts make the product
    // signed 64-bit.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadCached16MiBBundle)->Unit(benchmark::kMillisecond);

// The first bundle's manifest request goes to a closed port and is never polled, so it stays
// the running download; every iteration queues the other 200 again.
void BM_Enqueue200Bundles(benchmark::State& state) {
    Folder folder;
    AssetBundleManager manager;
    manager.AutoDownload = false;
    std::vector<std::pair<std::string, std::string>> bundles{{"a_running", "http://127.0.0.1:9/a_running"}};
    std::vector<std::string> ids;
    // Ids run from b1000 to b1199, all distinct and of equal length.
    for (int i = 0; i < 200; ++i) {
        ids.push_back(fmt::format("b{}", 1000 + i));
        bundles.emplace_back(ids.back(), fmt::format("http://127.0.0.1:9/{}", ids.back()));
    }
    Configure(manager, bundles);
    manager.DownloadBundle("a_running").Forget();
    for (auto _ : state) {
        for (const std::string& id : ids) manager.DownloadBundle(id).Forget();
        state.PauseTiming();
        // 201 is the 200 ids of this pass plus a_running. The same count is expected on every
        // pass, so ClearQueue has to leave a_running in place.
        if (manager.Loader().QueuedUrls().size() != 201) {
            state.SkipWithError("not every bundle was queued");
            break;
        }
        manager.Loader().ClearQueue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Enqueue200Bundles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
