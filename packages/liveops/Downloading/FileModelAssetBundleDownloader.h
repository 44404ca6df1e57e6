#pragma once

#include <memory>

#include "packages/liveops/Downloading/IAssetBundleDownloader.h"
#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// The manifest first, then the bundle it names: an AssetBundleLiveOpsFile over the finished
// bundle request. Null without a name, for a name the bundle cache refuses or a zero hash
// (both logged: they come from a downloaded manifest), and when the bundle could not be fetched.
class FileModelAssetBundleDownloader final : public ILiveOpsFileDownloader {
public:
    FileModelAssetBundleDownloader(std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader, std::shared_ptr<ILiveOpsLogger> logger);

    Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;

private:
    std::shared_ptr<IAssetBundleDownloader> m_assetBundleDownloader;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
