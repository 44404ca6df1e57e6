#pragma once

#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

// Whether the service answered: each call through the monitoring proxy reports its success.
class IServerAccessMonitor {
public:
    virtual ~IServerAccessMonitor() = default;

    virtual void SetServerAccessed(bool serverAccessed) = 0;
    // The flag of the next report.
    virtual Engine::Task<bool> CheckServerAccessAsync() = 0;
    // The flag of the run's first report (waits for it when none came yet).
    virtual Engine::Task<bool> CheckPreviousServerAccessAsync() = 0;
};

} // namespace SolVendar::LiveOpsSdk
