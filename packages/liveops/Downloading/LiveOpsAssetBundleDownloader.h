#pragma once

#include <memory>

#include "packages/liveops/Downloading/AssetBundleDownloader.h"
#include "packages/liveops/Downloading/IAssetBundleDownloader.h"

namespace SolVendar::LiveOpsSdk {

// The two requests over the AssetBundleDownloader.
// - The manifest: fetched without the bundle cache; its bundle must hold an
//   "AssetBundleManifest" record (else InvalidCastError) listing at least one bundle (else
//   InvalidOperationError); the first name and its hash; the manifest bundle is then unloaded
//   with its objects. A manifest that could not be fetched gives no name.
// - The bundle: through the bundle cache under name and hash.
class LiveOpsAssetBundleDownloader final : public IAssetBundleDownloader {
public:
    explicit LiveOpsAssetBundleDownloader(std::shared_ptr<AssetBundleDownloader> assetBundleDownloader);

    Engine::Task<AssetBundleInformation> LoadAssetBundleInformationAsync(std::string manifestUrl) override;
    Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(std::string assetBundleUrl, Engine::Hash128 hash,
                                                                                           std::string assetBundleName) override;

private:
    std::shared_ptr<AssetBundleDownloader> m_assetBundleDownloader;
};

} // namespace SolVendar::LiveOpsSdk
