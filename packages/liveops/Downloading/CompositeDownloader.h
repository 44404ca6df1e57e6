#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"

namespace SolVendar::LiveOpsSdk {

// Asks its downloaders in order; the first file wins. Null when none gives one; an error of
// a downloader ends the call with it.
class CompositeDownloader : public ILiveOpsFileDownloader {
public:
    explicit CompositeDownloader(std::vector<std::shared_ptr<ILiveOpsFileDownloader>> liveOpsFileDownloaders);

    Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;

    const std::vector<std::shared_ptr<ILiveOpsFileDownloader>>& Downloaders() const noexcept { return m_liveOpsFileDownloaders; }

private:
    std::vector<std::shared_ptr<ILiveOpsFileDownloader>> m_liveOpsFileDownloaders;
};

} // namespace SolVendar::LiveOpsSdk
