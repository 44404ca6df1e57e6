#pragma once

#include <memory>

#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/Downloading/CachedManifests.h"
#include "packages/liveops/Downloading/IAssetBundleDownloader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// Reads each manifest address from the network once per installation.
// - Construction loads the kept manifests (none: an empty set).
// - A kept address: "[SVDLiveOps][AssetBundles] Manifest loaded from cache <address>" and its
//   name and hash, without network. An entry whose name or hash is unusable is logged and read
//   again.
// - Otherwise the wrapped read; a named result is kept and the whole set written, then
//   "... Manifest cached <address>". A result without a name is not kept.
// - Bundle downloads go to the wrapped downloader.
class ManifestCachingAssetBundleDownloaderProxy final : public IAssetBundleDownloader {
public:
    ManifestCachingAssetBundleDownloaderProxy(std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader,
                                              std::shared_ptr<ILiveOpsLogger> logger,
                                              std::shared_ptr<IDataCache<CachedManifests>> manifestsDataCache);

    Engine::Task<AssetBundleInformation> LoadAssetBundleInformationAsync(std::string manifestUrl) override;
    Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(std::string assetBundleUrl, Engine::Hash128 hash,
                                                                                           std::string assetBundleName) override;

    const CachedManifests& Manifests() const noexcept { return m_cachedManifests; }

private:
    std::shared_ptr<IAssetBundleDownloader> m_assetBundleDownloader;
    CachedManifests m_cachedManifests;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<IDataCache<CachedManifests>> m_manifestsDataCache;
};

} // namespace SolVendar::LiveOpsSdk
