/*
 * Builds the download chain from the inside out and gives it to the base as its only downloader,
 * so a request enters at the runtime cache. The logger is copied, not moved, because both links
 * take it.
 */
#include "packages/liveops/Downloading/LiveOpsCompositeDownloader.h"

#include "packages/liveops/Downloading/FileModelAssetBundleDownloader.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsCompositeDownloader::LiveOpsCompositeDownloader(std::shared_ptr<ILiveOpsLogger> logger,
                                                       std::shared_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse,
                                                       std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader)
    : CompositeDownloader({RuntimeCacheDownloader::Create(std::make_shared<FileModelAssetBundleDownloader>(std::move(assetBundleDownloader), logger),
                                                          logger, std::move(liveOpsFilesInUse))}) {}

RuntimeCacheDownloader& LiveOpsCompositeDownloader::RuntimeCache() const {
    // The unchecked cast relies on the constructor putting the runtime cache first; the base
    // offers no way to change the list.
    return static_cast<RuntimeCacheDownloader&>(*Downloaders().front());
}

} // namespace SolVendar::LiveOpsSdk
