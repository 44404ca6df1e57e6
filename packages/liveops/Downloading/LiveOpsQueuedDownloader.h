#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// One download at a time per file host, in the order the calls arrived.
// - A call's lane is the hosts its file comes from (scheme, host and port of the manifest's
//   and the bundle's addresses). In its lane each call takes its own ticket at the back of a
//   first-in first-out queue and waits until its ticket is at the head; then it runs the
//   wrapped download and removes its own ticket, whatever the outcome, which hands the turn
//   to the next ticket of that lane.
// - The lanes do not wait for each other: a host that never answers holds up only the files
//   it serves, for as long as their bounded attempts last, while files of other hosts go on.
// - A null file logs "[SVDLiveOps][DownloadFileModel] Failed to download DownloadFileModel
//   <bundle address>" through LogError and gives null; an error of the wrapped download ends
//   the call with that error.
// The downloader must outlive its calls.
class LiveOpsQueuedDownloader final : public ILiveOpsFileDownloader {
public:
    LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> fileDownloader, std::shared_ptr<ILiveOpsLogger> logger);

    Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;

    // Calls waiting or running, in every lane.
    std::size_t QueueLength() const noexcept;

private:
    struct Ticket {
        std::uint64_t id;
        Engine::TaskCompletionSource<> turn;
    };
    void Remove(const std::string& lane, std::uint64_t ticket);

    std::map<std::string, std::deque<Ticket>> m_lanes;
    std::uint64_t m_nextTicket = 1;
    std::shared_ptr<ILiveOpsFileDownloader> m_fileDownloader;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
