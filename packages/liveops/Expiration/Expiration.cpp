/*
 * Polls a clock on behalf of one expirable. Run starts a chain in which Pass posts itself to the
 * main-thread queue until the item has closed or expired, and Release then ends it. Closing and
 * Stop merely set m_closed, which the next pass reads.
 */
#include "packages/liveops/Expiration/Expiration.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/MainThreadDispatcher.h"

namespace SolVendar::LiveOpsSdk {

Expiration::Expiration(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time)
    : m_expirable(std::move(expirable)), m_time(std::move(time)) {
    if (!m_expirable || !m_time) throw Engine::ArgumentNullError("An expiration needs its expirable and a clock.");
    // Subscribed before the first pass, so a watch released there leaves nothing behind.
    m_closedConnections = m_expirable->Closed([this] { m_closed = true; });
}

std::shared_ptr<Expiration> Expiration::Start(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time) {
    auto expiration = std::make_shared<Expiration>(std::move(expirable), std::move(time));
    expiration->Run();
    return expiration;
}

void Expiration::Run() {
    // A second chain of passes must not start beside the first.
    if (m_running || m_released) return;
    m_running = true;
    Pass();
}

void Expiration::Pass() {
    if (m_released) return;
    if (m_closed) {
        Release();
        return;
    }
    // An end equal to now is still valid. An end of DateTime::MinValue() would count as past, so
    // callers have to filter out items without an end.
    if (m_expirable->ValidTo() < m_time->GetNowDataTime()) {
        m_expirable->SetExpired();
        Engine::Log::Info("[SVDLiveOps][LastingCreative] Expirable item expired. {}.", m_expirable->ToString());
        Release();
        return;
    }
    // The captured pointer keeps the watch alive while the pass is queued.
    Engine::MainThreadDispatcher::Current().Post([self = shared_from_this()] { self->Pass(); });
}

void Expiration::Release() {
    if (m_released) return;
    // Set before the event, so a handler that calls back in finds the watch already released.
    m_released = true;
    m_closedConnections.clear();
    Released.Invoke(*this);
}

} // namespace SolVendar::LiveOpsSdk
