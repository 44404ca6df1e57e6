/*
 * Keeps event loads from running the rest of the chain while the init request holds its token,
 * answering from the events cache instead. The token is tested once, on entry, and that decides
 * the path for the whole load.
 */
#include "packages/liveops/DataLoading/Events/EventsXLoaderRequestTokenProgress.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

EventsXLoaderRequestTokenProgress::EventsXLoaderRequestTokenProgress(
    std::shared_ptr<RequestToken> requestToken, std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> dataCache,
    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor, std::shared_ptr<ILiveOpsLogger> logger)
    : m_requestToken(std::move(requestToken)), m_dataCache(std::move(dataCache)),
      m_serverAccessMonitor(std::move(serverAccessMonitor)), m_logger(std::move(logger)) {
    if (!m_requestToken || !m_dataCache || !m_serverAccessMonitor || !m_logger)
        throw Engine::ArgumentNullError("The token-progress loader needs the init token, the cache, the monitor and a logger.");
}

Engine::Task<EventsCurrentResponsePtr> EventsXLoaderRequestTokenProgress::LoadDataAsync() {
    if (m_requestToken->Free()) co_return co_await BaseEventsXLoader::LoadDataAsync();
    m_logger->Log("[SVDLiveOps][Events] Token is busy.");
    const bool accessed = co_await m_serverAccessMonitor->CheckPreviousServerAccessAsync();
    // Read before waiting, because it serves the early return below. If the server was reached, or
    // the cache is empty, this copy is not used and the load waits for init.
    EventsCurrentResponsePtr cached = LoadCache();
    if (!accessed) {
        m_logger->Log("[SVDLiveOps][Events] Server is not accessed.");
        if (cached) {
            m_logger->Log("[SVDLiveOps][Events] Return cached data.");
            co_return cached;
        }
    }
    m_logger->Log("[SVDLiveOps][Events] Waiting for init request token.");
    co_await m_requestToken->Task();
    m_logger->Log("[SVDLiveOps][Events] Return cached data.");
    // The cache is read again because it may have changed during the wait. The result is null if
    // it still holds nothing.
    co_return LoadCache();
}

EventsCurrentResponsePtr EventsXLoaderRequestTokenProgress::LoadCache() {
    auto data = m_dataCache->LoadData();
    return data ? std::make_shared<EventsCurrentResponse>(std::move(*data)) : nullptr;
}

} // namespace SolVendar::LiveOpsSdk
