/*
 * Answers manifest reads from a stored set of names and hashes before turning to the wrapped
 * downloader. The set is loaded once at construction, kept in m_cachedManifests and handed back
 * whole to the data cache after each newly read named manifest. Hashes are held as text and parsed
 * again on each hit.
 */
#include "packages/liveops/Downloading/ManifestCachingAssetBundleDownloaderProxy.h"

#include "engine/Assets/AssetBundleCache.h"
#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

ManifestCachingAssetBundleDownloaderProxy::ManifestCachingAssetBundleDownloaderProxy(
    std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader, std::shared_ptr<ILiveOpsLogger> logger,
    std::shared_ptr<IDataCache<CachedManifests>> manifestsDataCache)
    : m_assetBundleDownloader(std::move(assetBundleDownloader)), m_logger(std::move(logger)), m_manifestsDataCache(std::move(manifestsDataCache)) {
    if (!m_assetBundleDownloader || !m_logger || !m_manifestsDataCache)
        throw Engine::ArgumentNullError("The manifest cache needs a downloader, a logger and a data cache.");
    m_cachedManifests = m_manifestsDataCache->LoadData();
}

Engine::Task<AssetBundleInformation> ManifestCachingAssetBundleDownloaderProxy::LoadAssetBundleInformationAsync(std::string manifestUrl) {
    auto& entries = m_cachedManifests.CachedManifestsDictionary;
    if (const auto kept = entries.find(manifestUrl); kept != entries.end()) {
        const auto hash = Engine::Hash128::Parse(kept->second.AssetBundleHash);
        // Kept entries come from storage, so both parts are checked before use. A bad one falls
        // through to the wrapped read below instead of failing the call.
        if (hash && Engine::AssetBundleCache::IsValidName(kept->second.AssetBundleName)) {
            if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][AssetBundles] Manifest loaded from cache " + LogText::Escaped(manifestUrl));
            co_return AssetBundleInformation{kept->second.AssetBundleName, *hash};
        }
        m_logger->LogError("[SVDLiveOps][AssetBundles] Ignored the unusable cached manifest " + LogText::Escaped(manifestUrl));
        // Removes the entry from memory only; the stored set changes at the next CacheData call.
        entries.erase(kept);
    }
    AssetBundleInformation information = co_await m_assetBundleDownloader->LoadAssetBundleInformationAsync(manifestUrl);
    // Leaves before the name is dereferenced below. As nothing is stored, the next call for this
    // address asks the wrapped downloader again.
    if (!information.name) co_return information;
    // Looked up afresh by address, because other calls may have changed the map during the wait;
    // an entry they added is overwritten.
    entries[manifestUrl] = ManifestCache{*information.name, information.hash.ToString()};
    m_manifestsDataCache->CacheData(m_cachedManifests);
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][AssetBundles] Manifest cached " + LogText::Escaped(manifestUrl));
    co_return information;
}

Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> ManifestCachingAssetBundleDownloaderProxy::DownloadAssetBundleAsync(
    std::string assetBundleUrl, Engine::Hash128 hash, std::string assetBundleName) {
    // Passes the wrapped task straight on, without a coroutine of its own.
    return m_assetBundleDownloader->DownloadAssetBundleAsync(std::move(assetBundleUrl), hash, std::move(assetBundleName));
}

} // namespace SolVendar::LiveOpsSdk
