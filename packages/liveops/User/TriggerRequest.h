#pragma once

#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::LiveOpsSdk {

// One queued trigger's delivery: pending until a campaigns answer acknowledges it.
class TriggerRequest final {
public:
    Engine::Task<bool> Task() const { return m_source.Task(); }
    void Complete(bool delivered) const { m_source.TrySetResult(delivered); }

private:
    Engine::TaskCompletionSource<bool> m_source;
};

} // namespace SolVendar::LiveOpsSdk
