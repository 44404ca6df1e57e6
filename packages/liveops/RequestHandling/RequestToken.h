#pragma once

#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::LiveOpsSdk {

// Busy while its current task is pending. SetBusy swaps in a new pending source, so those
// already waiting keep the old, completed task; SetFree completes the current one with true.
class RequestToken final {
public:
    explicit RequestToken(bool completed) {
        SetBusy();
        if (completed) SetFree();
    }

    void SetBusy() { m_source = Engine::TaskCompletionSource<bool>(); }
    void SetFree() { m_source.TrySetResult(true); }
    bool Free() const { return m_source.Task().IsCompleted(); }
    Engine::Task<bool> Task() const { return m_source.Task(); }

private:
    Engine::TaskCompletionSource<bool> m_source;
};

} // namespace SolVendar::LiveOpsSdk
