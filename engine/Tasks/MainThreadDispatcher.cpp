/*
 * Runs closures on whichever thread calls Drain: posted work waits in a vector under m_mutex,
 * timers in a map ordered by deadline under a mutex of their own. Drain swaps the vector out and
 * runs it, then takes due timers from the map one by one. Neither lock is held while an item runs,
 * so items may post, schedule or cancel. Timer handles hold the map weakly, so cancelling after
 * the dispatcher has gone returns false.
 */
#include "engine/Tasks/MainThreadDispatcher.h"

#include <map>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"

namespace Engine {

struct MainThreadDispatcher::TimerQueue {
    using Key = std::pair<std::chrono::nanoseconds, std::uint64_t>; // deadline, then order of scheduling
    std::mutex mutex;
    std::map<Key, std::function<void()>> timers;
    std::uint64_t nextSequence = 1;
};

namespace {

std::atomic<MainThreadDispatcher*> g_installed{nullptr};

// A function-local static, so a call from another static initialiser still finds it constructed.
MainThreadDispatcher& ProcessDefault() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

// Built during static initialisation, so the process default serves the thread that runs main.
[[maybe_unused]] const bool g_defaultBound = (ProcessDefault(), true);

void RunLogged(std::function<void()>& work) noexcept {
    try {
        work();
    } catch (...) {
        Log::Exception(std::current_exception(), "Main-thread work");
    }
}

} // namespace

bool MainThreadDispatcher::TimerHandle::Cancel() const {
    auto queue = m_queue.lock();
    if (!queue) return false;
    std::function<void()> removed; // destroyed outside the lock
    {
        std::lock_guard lock(queue->mutex);
        // Sequence numbers are not reused, so a timer that ran or was already cancelled is simply
        // not found.
        auto it = queue->timers.find({m_deadline, m_sequence});
        if (it == queue->timers.end()) return false;
        removed = std::move(it->second);
        queue->timers.erase(it);
    }
    return true;
}

MainThreadDispatcher::MainThreadDispatcher()
    : m_timers(std::make_shared<TimerQueue>()), m_mainThread(std::this_thread::get_id()) {}

MainThreadDispatcher::~MainThreadDispatcher() = default;

void MainThreadDispatcher::Post(std::function<void()> work) {
    if (!work) throw ArgumentNullError("work is null.");
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    const std::chrono::nanoseconds now = Clock::Get().Monotonic();
    // Read before any work runs: if nextSequence is 5 here, timers 1 to 4 may run, while one
    // scheduled by a work item gets 5 or more and waits, even when already due.
    std::uint64_t sequenceLimit = 0;
    {
        std::lock_guard lock(m_timers->mutex);
        sequenceLimit = m_timers->nextSequence;
    }

    // The swap below gives m_queue this emptied buffer, so its capacity is reused and posters are
    // blocked only briefly.
    std::vector<std::function<void()>> batch = std::move(m_spare);
    batch.clear();
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_queue);
    }
    for (auto& work : batch) RunLogged(work);
    batch.clear();
    if (batch.capacity() > m_spare.capacity()) m_spare = std::move(batch);

    RunDueTimers(now, sequenceLimit);
}

void MainThreadDispatcher::RunDueTimers(std::chrono::nanoseconds now, std::uint64_t sequenceLimit) {
    // One at a time, so that a timer cancelled by an earlier one in the same drain does not run.
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_timers->mutex);
            auto& timers = m_timers->timers;
            // Restarts from the earliest deadline because the last callback may have changed the
            // map. With now 100 and limit 5, {90, 6} is skipped as too new, {95, 3} runs, and
            // {120, 2} ends the loop.
            auto it = timers.begin();
            while (it != timers.end() && it->first.first <= now && it->first.second >= sequenceLimit) ++it;
            if (it == timers.end() || it->first.first > now) return;
            work = std::move(it->second);
            timers.erase(it);
        }
        RunLogged(work);
    }
}

MainThreadDispatcher::TimerHandle MainThreadDispatcher::ScheduleAt(std::chrono::nanoseconds deadline,
                                                                   std::function<void()> work) {
    if (!work) throw ArgumentNullError("work is null.");
    TimerHandle handle;
    handle.m_queue = m_timers;
    handle.m_deadline = deadline;
    std::lock_guard lock(m_timers->mutex);
    // Numbered under the same lock as the insertion; timers with equal deadlines get distinct keys
    // and run in scheduling order.
    handle.m_sequence = m_timers->nextSequence++;
    m_timers->timers.emplace(TimerQueue::Key{deadline, handle.m_sequence}, std::move(work));
    return handle;
}

void MainThreadDispatcher::BindToCurrentThread() noexcept {
    m_mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

std::size_t MainThreadDispatcher::PendingWorkCount() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

std::size_t MainThreadDispatcher::PendingTimerCount() const {
    std::lock_guard lock(m_timers->mutex);
    return m_timers->timers.size();
}

MainThreadDispatcher& MainThreadDispatcher::Current() noexcept {
    MainThreadDispatcher* installed = g_installed.load(std::memory_order_acquire);
    return installed ? *installed : ProcessDefault();
}

// Returns the dispatcher replaced, null meaning the process default, so scopes must end in reverse
// order.
MainThreadDispatcher* MainThreadDispatcher::Install(MainThreadDispatcher* dispatcher) noexcept {
    return g_installed.exchange(dispatcher, std::memory_order_acq_rel);
}

ScopedMainThreadDispatcher::ScopedMainThreadDispatcher()
    : m_previous(MainThreadDispatcher::Install(&m_dispatcher)) {}

// Uninstalls before m_dispatcher is destroyed, so Current() no longer returns it by then.
ScopedMainThreadDispatcher::~ScopedMainThreadDispatcher() { MainThreadDispatcher::Install(m_previous); }

} // namespace Engine
