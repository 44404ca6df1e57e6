#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "packages/liveops/Downloading/ILiveOpsFile.h"
#include "packages/liveops/Network/Data/CreativeModel.h"

namespace SolVendar::LiveOpsSdk {

// Turns a creative's file description into its file; null when there is none.
class ILiveOpsFileDownloader {
public:
    virtual ~ILiveOpsFileDownloader() = default;
    virtual Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) = 0;
};

} // namespace SolVendar::LiveOpsSdk
