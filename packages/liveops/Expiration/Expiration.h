#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "packages/liveops/Expiration/IExpirable.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

// A watch that marks an expirable expired once the clock is strictly past its ValidTo.
// - Made with its Closed subscription in place; Run makes the first pass at once, then one
//   pass per frame (the main-thread queue) reads the clock once.
// - Expired: SetExpired, the engine log line "[SVDLiveOps][LastingCreative] Expirable item
//   expired. {0}.", then Release.
// - Stop or a close of the expirable: Release at the next pass (no SetExpired).
// - Release unsubscribes from the expirable and raises Released once; a released watch does
//   nothing further.
class Expiration final : public std::enable_shared_from_this<Expiration> {
public:
    Expiration(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time);

    // A new watch, already running.
    static std::shared_ptr<Expiration> Start(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time);

    void Run();
    void Stop() noexcept { m_closed = true; }

    const std::shared_ptr<IExpirable>& Expirable() const noexcept { return m_expirable; }
    bool IsReleased() const noexcept { return m_released; }

    Engine::Event<Expiration&> Released;

private:
    void Pass();
    void Release();

    std::shared_ptr<IExpirable> m_expirable;
    std::shared_ptr<ITime> m_time;
    bool m_closed = false;
    bool m_running = false;
    bool m_released = false;
    std::vector<Engine::Connection> m_closedConnections;
};

} // namespace SolVendar::LiveOpsSdk
