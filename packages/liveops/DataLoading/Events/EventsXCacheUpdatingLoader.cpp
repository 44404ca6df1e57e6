/*
 * Passes on the next link's result and, when the service was not reached, starts a detached loop
 * that keeps calling the events handler until the service answers. The caller gets its result
 * without waiting for that loop, whose work shows just in what the handler does. One flag per
 * loader keeps a second loop from starting while the first runs.
 */
#include "packages/liveops/DataLoading/Events/EventsXCacheUpdatingLoader.h"

#include <chrono>
#include <exception>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// Clears the refresh flag however the loop ends.
class ClearOnExit final {
public:
    // Holds a reference, so the flag must outlive the guard. In the loop below, the coroutine's
    // `self` parameter sees to that.
    explicit ClearOnExit(bool& flag) : m_flag(flag) {}
    ~ClearOnExit() { m_flag = false; }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

private:
    bool& m_flag;
};

} // namespace

EventsXCacheUpdatingLoader::EventsXCacheUpdatingLoader(std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                                                       std::shared_ptr<IRequestHandler> eventsRequestHandler,
                                                       std::shared_ptr<ILiveOpsLogger> logger)
    : m_serverAccessMonitor(std::move(serverAccessMonitor)), m_eventsRequestHandler(std::move(eventsRequestHandler)),
      m_logger(std::move(logger)) {
    if (!m_serverAccessMonitor || !m_eventsRequestHandler || !m_logger)
        throw Engine::ArgumentNullError("The cache-updating loader needs the monitor, the events handler and a logger.");
}

Engine::Task<EventsCurrentResponsePtr> EventsXCacheUpdatingLoader::LoadDataAsync() {
    // Asked for before the next link runs and awaited after it, so that the check can cover the
    // call this load makes. If the next link throws, no refresh is started.
    auto check = m_serverAccessMonitor->CheckServerAccessAsync();
    EventsCurrentResponsePtr result = co_await BaseEventsXLoader::LoadDataAsync();
    if (!co_await check) {
        m_logger->Log("[SVDLiveOps][Events] Server is not accessed.");
        // shared_from_this needs the loader to be owned by a shared_ptr, else it throws
        // std::bad_weak_ptr. The pointer passed on keeps the loader alive while the detached task
        // runs.
        StartEventsXCacheUpdatingAsync(shared_from_this()).Forget();
    }
    co_return result;
}

Engine::Task<> EventsXCacheUpdatingLoader::StartEventsXCacheUpdatingAsync(std::shared_ptr<EventsXCacheUpdatingLoader> self) {
    if (self->m_eventsXCacheUpdating) {
        Engine::Log::Info("[SVDLiveOps][Events] eventsXCacheUpdating is already started.");
        co_return;
    }
    self->m_logger->Log("[SVDLiveOps][Events] Start eventsXCacheUpdating.");
    self->m_eventsXCacheUpdating = true;
    // Created after the early return above, so a refused second start does not clear the flag of
    // the loop that is running.
    ClearOnExit clear(self->m_eventsXCacheUpdating);
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a runtime the delay has no token to cancel it, and the loop runs until the service
    // is reached.
    const Engine::CancellationToken lifetime = runtime ? runtime->LifetimeToken() : Engine::CancellationToken::None();
    while (self->ShouldLoop()) {
        bool ended = false;
        try {
            // The wait comes first: after a failed load at 0 s the handler is called at about 1 s,
            // then about a second after each round that fails. Cancellation during the wait ends
            // the loop quietly.
            co_await Engine::Delay(std::chrono::milliseconds(RefreshDelay), lifetime);
        } catch (const Engine::OperationCanceledError&) {
            ended = true;
        }
        if (ended) co_return;
        bool accessed = false;
        std::exception_ptr error;
        try {
            auto check = self->m_serverAccessMonitor->CheckServerAccessAsync();
            co_await self->m_eventsRequestHandler->InvokeAsync();
            // Reached when the handler did not throw. After an error `accessed` stays false, so
            // the loop goes on even if the service was in fact reached.
            accessed = co_await check;
        } catch (...) {
            error = std::current_exception();
        }
        if (error) Engine::Log::Exception(error, "[SVDLiveOps][Events] eventsXCacheUpdating");
        if (accessed) {
            self->m_logger->Log("[SVDLiveOps][Events] Stop eventsXCacheUpdating.");
            co_return;
        }
    }
}

} // namespace SolVendar::LiveOpsSdk
