#pragma once

#include <utility>

#include "engine/Core/Event.h"

namespace Velostra::DebugMenu {

// A presenter's subscription to one event. A copied presenter (a pool's Instantiate) starts
// unsubscribed, and assigning a new connection drops the old one, so a handler is never
// attached twice.
class PresenterConnection final {
public:
    PresenterConnection() = default;
    PresenterConnection(const PresenterConnection&) {}
    PresenterConnection& operator=(const PresenterConnection&) {
        m_connection.Disconnect();
        return *this;
    }
    PresenterConnection& operator=(Engine::Connection connection) {
        m_connection = std::move(connection);
        return *this;
    }
    void Disconnect() noexcept { m_connection.Disconnect(); }
    bool Connected() const noexcept { return m_connection.Connected(); }

private:
    Engine::Connection m_connection;
};

} // namespace Velostra::DebugMenu
