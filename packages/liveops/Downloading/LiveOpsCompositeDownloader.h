#pragma once

#include <memory>

#include "packages/liveops/Downloading/CompositeDownloader.h"
#include "packages/liveops/Downloading/IAssetBundleDownloader.h"
#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"
#include "packages/liveops/Downloading/RuntimeCacheDownloader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// The composite of the chain: one RuntimeCacheDownloader over a
// FileModelAssetBundleDownloader over `assetBundleDownloader`.
class LiveOpsCompositeDownloader final : public CompositeDownloader {
public:
    LiveOpsCompositeDownloader(std::shared_ptr<ILiveOpsLogger> logger, std::shared_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse,
                               std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader);

    // The runtime cache it holds.
    RuntimeCacheDownloader& RuntimeCache() const;
};

} // namespace SolVendar::LiveOpsSdk
