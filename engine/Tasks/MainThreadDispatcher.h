#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// The queue of work for the main thread, drained once per frame by the frame loop (tests
// drain by hand).
// - Post may be called from any thread.
// - Drain runs, in order, everything posted before the call, then the timers whose deadline
//   Clock::Get().Monotonic() has reached at the start of the call. Work posted and timers
//   scheduled while draining wait for the next Drain. An exception thrown by an item is
//   logged and the drain goes on.
// - IsMainThread tells whether the caller is the thread this dispatcher serves: the thread
//   that created it, or the one that last called BindToCurrentThread.
class MainThreadDispatcher final {
    struct TimerQueue;

public:
    // A scheduled timer; Cancel removes it if it has not run yet. Safe after the dispatcher
    // is gone and from any thread.
    class TimerHandle final {
    public:
        TimerHandle() noexcept = default;
        bool Cancel() const; // true when the timer was still pending

    private:
        friend class MainThreadDispatcher;
        std::weak_ptr<TimerQueue> m_queue;
        std::chrono::nanoseconds m_deadline{0};
        std::uint64_t m_sequence = 0;
    };

    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    void Post(std::function<void()> work);
    void Drain();

    // Runs `work` in the first Drain that starts at or after `deadline` on the monotonic clock.
    TimerHandle ScheduleAt(std::chrono::nanoseconds deadline, std::function<void()> work);

    bool IsMainThread() const noexcept {
        return std::this_thread::get_id() == m_mainThread.load(std::memory_order_relaxed);
    }
    void BindToCurrentThread() noexcept;

    std::size_t PendingWorkCount() const; // posted items not yet run
    std::size_t PendingTimerCount() const;

    // The dispatcher continuations go to: the one a ScopedMainThreadDispatcher installed, or
    // the process default, which serves the thread that started the process.
    static MainThreadDispatcher& Current() noexcept;

private:
    friend class ScopedMainThreadDispatcher;
    static MainThreadDispatcher* Install(MainThreadDispatcher* dispatcher) noexcept;
    void RunDueTimers(std::chrono::nanoseconds now, std::uint64_t sequenceLimit);

    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_queue;
    std::vector<std::function<void()>> m_spare; // reused between drains, main thread only
    std::shared_ptr<TimerQueue> m_timers;
    std::atomic<std::thread::id> m_mainThread;
};

// Installs a fresh dispatcher as Current() for its lifetime and makes the calling thread its
// main thread; restores the previous one afterwards. Work still queued at the end is dropped,
// so finish or join whatever may still post to it first.
class ScopedMainThreadDispatcher final {
public:
    ScopedMainThreadDispatcher();
    ~ScopedMainThreadDispatcher();
    ScopedMainThreadDispatcher(const ScopedMainThreadDispatcher&) = delete;
    ScopedMainThreadDispatcher& operator=(const ScopedMainThreadDispatcher&) = delete;

    MainThreadDispatcher& Dispatcher() noexcept { return m_dispatcher; }
    MainThreadDispatcher* operator->() noexcept { return &m_dispatcher; }
    void Drain() { m_dispatcher.Drain(); }

private:
    MainThreadDispatcher m_dispatcher;
    MainThreadDispatcher* m_previous;
};

} // namespace Engine
