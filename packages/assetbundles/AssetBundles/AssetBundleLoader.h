#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/AssetBundleCache.h"
#include "engine/Net/WebRequest.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifestManager.h"
#include "packages/assetbundles/AssetBundles/WebClientSource.h"

namespace Engine {
class AssetBundle;
} // namespace Engine

namespace SolVendar::AssetBundles {

struct AssetBundleLoaderOptions {
    WebClientSource web;                         // null: the current runtime's client
    std::optional<Engine::AssetBundleCache> cache; // none: "<persistent data>/AssetBundleCache"
    std::filesystem::path resourcesPath;         // empty: the current runtime's resources folder
    // Of both requests; a bundle's total time-out is lifted (zero), its low-speed abort kept.
    Engine::WebRequestLimits limits;
};

// The download queue and the cache access of the bundles, by URL.
// - A URL "resources://<path>" names a bundle shipped in the resources folder (no segment
//   empty, "." or ".."): cached while its file is there, loaded from it, never downloaded
//   or deleted.
// - LoadAssetBundleToCache: a cached bundle completes at once; otherwise the URL's entry (a
//   fresh one when it has none or its entry failed or ended) is queued once and its
//   LoadedToCache task returned. The first queued entry downloads; one worker takes them in order.
// - One download: the manifest ("Failed to load manifest" when there is none), then the
//   engine's cache request with the manifest's hash and CRC; a success clears the name's other
//   versions. A Name the cache refuses fails the entry ("Invalid bundle name"), nothing
//   written. An unexpected error is logged and fails the entry; the queue goes on. Every
//   attempt ends with LoadedToCache completed (true) and IsFailed telling the outcome.
// - LoadCachedAssetBundle: the entry's live bundle, else the cached file loaded with the
//   manifest's CRC (a loaded bundle of the same name unloaded first, its objects kept); a
//   missing or damaged file gives null, an error line and "Asset_Bundle_Load_Cached_Failed".
// - ClearQueue keeps the running download and returns the entries it dropped.
// - SetHighPriority moves a queued entry at index 2 or more to index 1.
// - DeleteBundle (a cached, downloaded bundle only): every version of its name, then its
//   manifest; "Asset_Bundle_Delete".
// Main thread only. Made with make_shared: the worker keeps the loader while it runs.
class AssetBundleLoader final : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    static constexpr const char* ResourcesScheme = "resources://";

    struct BundleInfo {
        std::string Name;
        std::string Url;
        std::shared_ptr<Engine::AssetBundle> AssetBundle;
        Engine::TaskCompletionSource<bool> LoadedToCache;
        float Progress = 0.0f;
        bool IsFailed = false;
    };

    explicit AssetBundleLoader(AssetBundleLoaderOptions options = {});

    bool IsBundleCached(std::string_view url);
    bool IsBundleFailed(std::string_view url) const;
    float BundleProgress(std::string_view url) const;
    Engine::Task<bool> LoadAssetBundleToCache(std::string url);
    std::shared_ptr<Engine::AssetBundle> LoadCachedAssetBundle(std::string_view url);
    std::vector<std::shared_ptr<BundleInfo>> ClearQueue();
    void SetHighPriority(std::string_view url);
    void DeleteBundle(std::string_view url);
    static std::string GetBundleNameFromUrl(std::string_view url);

    // Completes a waiting entry that is no longer queued: cached, or failed.
    void EndUnqueued(const std::shared_ptr<BundleInfo>& entry);

    std::vector<std::string> QueuedUrls() const;
    AssetBundleManifestManager& Manifests() noexcept { return m_manifests; }
    Engine::AssetBundleCache Cache() const;
    std::filesystem::path CachePathOf(std::string_view url);

private:
    void Enqueue(const std::shared_ptr<BundleInfo>& entry);
    static Engine::Task<> RunQueue(std::shared_ptr<AssetBundleLoader> self);
    Engine::Task<> Download(std::shared_ptr<BundleInfo> entry);
    void Fail(BundleInfo& entry, std::string_view error, std::optional<std::int64_t> milliseconds);
    std::optional<std::filesystem::path> ShippedPath(std::string_view url) const;
    bool IsQueued(const BundleInfo& entry) const;

    AssetBundleLoaderOptions m_options;
    AssetBundleManifestManager m_manifests;
    std::map<std::string, std::shared_ptr<BundleInfo>, std::less<>> m_loadedBundles;
    std::vector<std::shared_ptr<BundleInfo>> m_queue;
};

} // namespace SolVendar::AssetBundles
