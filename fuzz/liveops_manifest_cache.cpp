/*
 * Stores the input as the kept manifests file, puts a caching proxy over it and asks the proxy for
 * every address that loaded. The downloader behind the proxy is a stub that returns empty
 * information and a null request, so no answer depends on a network. The proxy and the checks
 * after the loop share one cache object, which is then saved and loaded directly to compare texts.
 * An exception derived from std::exception that leaves any of these steps counts as a failure.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Assets/AssetBundleCache.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LiveOpsFuzzSupport.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Downloading/ManifestCachingAssetBundleDownloaderProxy.h"

namespace {

// Reads nothing from the network: every manifest has no name.
class NoManifests final : public SolVendar::LiveOpsSdk::IAssetBundleDownloader {
public:
    Engine::Task<SolVendar::LiveOpsSdk::AssetBundleInformation> LoadAssetBundleInformationAsync(std::string) override {
        co_return SolVendar::LiveOpsSdk::AssetBundleInformation{};
    }
    // The target itself asks only for information, never for a bundle, so a null request is
    // enough.
    Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(std::string, Engine::Hash128, std::string) override {
        co_return nullptr;
    }
};

} // namespace

// The kept manifests file ("/LiveOps/CachedAssetBundleManifests.json"): any text loads without
// throwing; every kept address answers at once, and a name it gives can name a cache entry;
// what loads is written and reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace SolVendar::LiveOpsSdk;
    const std::string_view text = Fuzz::Text(data, size);
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-manifest-cache-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "LiveOps" / "CachedAssetBundleManifests.json";
    std::filesystem::create_directories(file.parent_path());
    {
        // Closing the stream at the end of this block puts the whole text on disk before the cache
        // is made.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    try {
        auto logger = std::make_shared<Fuzz::DropLiveOpsLogger>();
        auto cache = std::make_shared<FileDataCache<CachedManifests>>(logger, file);
        ManifestCachingAssetBundleDownloaderProxy proxy(std::make_shared<NoManifests>(), logger, cache);
        // This is a copy, so nothing the proxy does while answering can disturb the map the loop
        // is walking.
        const CachedManifests loaded = proxy.Manifests();
        for (const auto& [address, entry] : loaded.CachedManifestsDictionary) {
            auto answer = proxy.LoadAssetBundleInformationAsync(address);
            // The result is taken only after this check, so a task that is still pending is
            // reported instead of being read.
            if (!answer.IsCompleted()) Fuzz::Fail("a kept manifest did not answer at once", address);
            const AssetBundleInformation information = answer.Result();
            // An entry without a name passes; only a name that is present has to be valid for a
            // cache entry.
            if (information.name && !Engine::AssetBundleCache::IsValidName(*information.name))
                Fuzz::Fail("a kept manifest gave a name no cache entry may have", *information.name);
        }
        cache->CacheData(loaded);
        // The reference text is taken after one save and load, not from the input, so the input's
        // own spacing or member order does not matter. The second save and load must then
        // reproduce that text exactly.
        const std::string written = Engine::Json(cache->LoadData()).dump();
        cache->CacheData(cache->LoadData());
        if (Engine::Json(cache->LoadData()).dump() != written) Fuzz::Fail("the kept manifests do not read back the same", text);
    } catch (const std::exception& error) {
        Fuzz::Fail("the manifest cache threw", error.what());
    }
    return 0;
}
