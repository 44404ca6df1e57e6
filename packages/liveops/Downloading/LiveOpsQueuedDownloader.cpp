/*
 * Serialises downloads that share a lane while other lanes run on. A call queues a ticket in
 * m_lanes, awaits its turn, runs the wrapped downloader and then calls Remove, which completes the
 * turn of the next ticket. The chain moves on only through Remove, so each call that queued a
 * ticket has to reach it.
 */
#include "packages/liveops/Downloading/LiveOpsQueuedDownloader.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>

#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// "scheme://authority" of an address, in lower case; the whole text when it has no "://".
std::string Origin(std::string_view url) {
    // With a five-letter scheme "://" is found at 5 and the search starts at 8; starting earlier
    // would stop at the scheme's own slashes. With no delimiter after the host, the rest of the
    // text is taken.
    const auto scheme = url.find("://");
    const auto end = scheme == std::string_view::npos ? url.size() : url.find_first_of("/?#", scheme + 3);
    std::string origin(url.substr(0, end));
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin;
}

// The lane of a file: the origins of its manifest and its bundle.
std::string LaneOf(const DownloadFileModel& model) {
    // Both origins form one key, so two calls share a lane only when both match.
    return Origin(model.AssetBundle.AssetBundleManifestUrl) + " " + Origin(model.AssetBundle.AssetBundleUrl);
}

} // namespace

LiveOpsQueuedDownloader::LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> fileDownloader, std::shared_ptr<ILiveOpsLogger> logger)
    : m_fileDownloader(std::move(fileDownloader)), m_logger(std::move(logger)) {
    if (!m_fileDownloader || !m_logger) throw Engine::ArgumentNullError("The queued downloader needs a downloader and a logger.");
}

Engine::Task<std::shared_ptr<ILiveOpsFile>> LiveOpsQueuedDownloader::DownloadFileAsync(DownloadFileModel model) {
    const std::string lane = LaneOf(model);
    const std::uint64_t ticket = m_nextTicket++;
    Engine::TaskCompletionSource<> turn;
    std::deque<Ticket>& queue = m_lanes[lane];
    queue.push_back({ticket, turn});
    // A size of one means nobody is ahead, and no Remove would come to start this call, so it
    // grants its own turn.
    if (queue.size() == 1) turn.TrySetResult();
    co_await turn.Task();

    std::shared_ptr<ILiveOpsFile> file;
    std::exception_ptr error;
    // The error is held back so that Remove runs after a failure too; otherwise the later tickets
    // of the lane would wait forever.
    try {
        file = co_await m_fileDownloader->DownloadFileAsync(model);
    } catch (...) {
        error = std::current_exception();
    }
    Remove(lane, ticket);
    if (error) std::rethrow_exception(error);
    if (!file)
        m_logger->LogError("[SVDLiveOps][DownloadFileModel] Failed to download DownloadFileModel " +
                           LogText::Escaped(model.AssetBundle.AssetBundleUrl));
    co_return file;
}

std::size_t LiveOpsQueuedDownloader::QueueLength() const noexcept {
    std::size_t length = 0;
    for (const auto& [lane, queue] : m_lanes) length += queue.size();
    return length;
}

void LiveOpsQueuedDownloader::Remove(const std::string& lane, std::uint64_t ticket) {
    const auto found = m_lanes.find(lane);
    if (found == m_lanes.end()) return;
    std::deque<Ticket>& queue = found->second;
    const auto it = std::find_if(queue.begin(), queue.end(), [ticket](const Ticket& entry) { return entry.id == ticket; });
    if (it == queue.end()) return;
    // Read before the erase, which invalidates the iterator. With tickets 4, 5 and 6, removing 4
    // starts 5, while removing 5 starts nothing because 4 still has the turn.
    const bool wasHead = it == queue.begin();
    queue.erase(it);
    // An emptied lane is dropped from the map, so m_lanes holds only lanes with calls; front() on
    // an empty queue would be undefined.
    if (queue.empty())
        m_lanes.erase(found);
    else if (wasHead)
        queue.front().turn.TrySetResult();
}

} // namespace SolVendar::LiveOpsSdk
