#pragma once

#include <atomic>

namespace Engine {

// Asks the audio back end to stop its output and start it again (after a full-screen ad took
// the device). Request only counts; the SDL renderer closes and reopens its output before it
// mixes the next frame. Headless there is nothing to reopen: the count is what tests see.
class AudioOutputRestart final {
public:
    static void Request() noexcept {
        s_requests.fetch_add(1, std::memory_order_relaxed);
        s_pending.store(true, std::memory_order_relaxed);
    }
    // Requests since the process started.
    static int RequestCount() noexcept { return s_requests.load(std::memory_order_relaxed); }
    // True once per batch of requests; the back end that restarts its output takes it.
    static bool TakePending() noexcept { return s_pending.exchange(false, std::memory_order_relaxed); }

    AudioOutputRestart() = delete;

private:
    static inline std::atomic<int> s_requests{0};
    static inline std::atomic<bool> s_pending{false};
};

} // namespace Engine
