#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// One download at a time, in the order the calls arrived.
// - Each call takes its own ticket at the back of a first-in first-out queue and waits until
//   its ticket is at the head; then it runs the wrapped download and removes its own ticket,
//   whatever the outcome, which hands the turn to the next ticket.
// - A null file logs "[SVDLiveOps][DownloadFileModel] Failed to download DownloadFileModel
//   <bundle address>" through LogError and gives null; an error of the wrapped download ends
//   the call with that error.
// The downloader must outlive its calls.
class LiveOpsQueuedDownloader final : public ILiveOpsFileDownloader {
public:
    LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> fileDownloader, std::shared_ptr<ILiveOpsLogger> logger);

    Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;

    // Calls waiting or running.
    std::size_t QueueLength() const noexcept { return m_downloadFileModelsQueue.size(); }

private:
    struct Ticket {
        std::uint64_t id;
        Engine::TaskCompletionSource<> turn;
    };
    void Remove(std::uint64_t ticket);

    std::deque<Ticket> m_downloadFileModelsQueue;
    std::uint64_t m_nextTicket = 1;
    std::shared_ptr<ILiveOpsFileDownloader> m_fileDownloader;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
