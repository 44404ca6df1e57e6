#pragma once

#include <deque>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/Network/IServerAccessMonitor.h"

namespace SolVendar::LiveOpsSdk {

// - The first report fixes CheckPreviousServerAccessAsync's answer for the run.
// - Every report completes all the checks waiting in CheckServerAccessAsync, in the order
//   they began to wait.
class ServerAccessMonitor final : public IServerAccessMonitor {
public:
    void SetServerAccessed(bool serverAccessed) override;
    Engine::Task<bool> CheckServerAccessAsync() override;
    Engine::Task<bool> CheckPreviousServerAccessAsync() override;

private:
    Engine::TaskCompletionSource<bool> m_firstServerAccess;
    std::deque<Engine::TaskCompletionSource<bool>> m_serverAccessed;
};

} // namespace SolVendar::LiveOpsSdk
