/*
 * Awaits the downloaders one after another, so a later one starts only when the earlier ones gave
 * null.
 */
#include "packages/liveops/Downloading/CompositeDownloader.h"

namespace SolVendar::LiveOpsSdk {

CompositeDownloader::CompositeDownloader(std::vector<std::shared_ptr<ILiveOpsFileDownloader>> liveOpsFileDownloaders)
    : m_liveOpsFileDownloaders(std::move(liveOpsFileDownloaders)) {}

Engine::Task<std::shared_ptr<ILiveOpsFile>> CompositeDownloader::DownloadFileAsync(DownloadFileModel model) {
    // A copy, so the loop keeps its own hold on the downloaders while it is suspended.
    const auto downloaders = m_liveOpsFileDownloaders;
    for (const auto& downloader : downloaders) {
        if (!downloader) continue;
        if (auto file = co_await downloader->DownloadFileAsync(model)) co_return file;
    }
    co_return nullptr;
}

} // namespace SolVendar::LiveOpsSdk
