#include "packages/liveops/Downloading/LiveOpsQueuedDownloader.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsQueuedDownloader::LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> fileDownloader, std::shared_ptr<ILiveOpsLogger> logger)
    : m_fileDownloader(std::move(fileDownloader)), m_logger(std::move(logger)) {
    if (!m_fileDownloader || !m_logger) throw Engine::ArgumentNullError("The queued downloader needs a downloader and a logger.");
}

Engine::Task<std::shared_ptr<ILiveOpsFile>> LiveOpsQueuedDownloader::DownloadFileAsync(DownloadFileModel model) {
    const std::uint64_t ticket = m_nextTicket++;
    Engine::TaskCompletionSource<> turn;
    m_downloadFileModelsQueue.push_back({ticket, turn});
    if (m_downloadFileModelsQueue.size() == 1) turn.TrySetResult();
    co_await turn.Task();

    std::shared_ptr<ILiveOpsFile> file;
    std::exception_ptr error;
    try {
        file = co_await m_fileDownloader->DownloadFileAsync(model);
    } catch (...) {
        error = std::current_exception();
    }
    Remove(ticket);
    if (error) std::rethrow_exception(error);
    if (!file)
        m_logger->LogError("[SVDLiveOps][DownloadFileModel] Failed to download DownloadFileModel " +
                           LogText::Escaped(model.AssetBundle.AssetBundleUrl));
    co_return file;
}

void LiveOpsQueuedDownloader::Remove(std::uint64_t ticket) {
    const auto it = std::find_if(m_downloadFileModelsQueue.begin(), m_downloadFileModelsQueue.end(),
                                 [ticket](const Ticket& entry) { return entry.id == ticket; });
    if (it == m_downloadFileModelsQueue.end()) return;
    const bool wasHead = it == m_downloadFileModelsQueue.begin();
    m_downloadFileModelsQueue.erase(it);
    if (wasHead && !m_downloadFileModelsQueue.empty()) m_downloadFileModelsQueue.front().turn.TrySetResult();
}

} // namespace SolVendar::LiveOpsSdk
