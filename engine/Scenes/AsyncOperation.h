#pragma once

#include "engine/Core/Event.h"

namespace Engine {

// The engine's answer to an asynchronous scene load or unload: not done, then done once.
class AsyncOperation final {
public:
    bool IsDone() const noexcept { return m_done; }
    float Progress() const noexcept { return m_done ? 1.0f : 0.0f; }

    // Raised once, when the operation becomes done.
    Event<> Completed;

    // Engine internal.
    void Complete() {
        if (m_done) return;
        m_done = true;
        Completed.SafeInvoke();
    }

private:
    bool m_done = false;
};

} // namespace Engine
