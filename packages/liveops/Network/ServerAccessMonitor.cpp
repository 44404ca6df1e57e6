#include "packages/liveops/Network/ServerAccessMonitor.h"

namespace SolVendar::LiveOpsSdk {

void ServerAccessMonitor::SetServerAccessed(bool serverAccessed) {
    m_firstServerAccess.TrySetResult(serverAccessed);
    while (!m_serverAccessed.empty()) {
        const Engine::TaskCompletionSource<bool> source = m_serverAccessed.front();
        m_serverAccessed.pop_front();
        source.TrySetResult(serverAccessed);
    }
}

Engine::Task<bool> ServerAccessMonitor::CheckServerAccessAsync() {
    m_serverAccessed.emplace_back();
    return m_serverAccessed.back().Task();
}

Engine::Task<bool> ServerAccessMonitor::CheckPreviousServerAccessAsync() { return m_firstServerAccess.Task(); }

} // namespace SolVendar::LiveOpsSdk
