/*
 * Runs queued jobs on a fixed set of threads that share one deque guarded by m_mutex. Enqueue
 * appends a job and wakes one thread; WorkerLoop takes the front job and executes it with the lock
 * released. The destructor raises m_stopping, cancels what is still queued and joins the threads.
 */
#include "engine/Tasks/WorkerPool.h"

#include "engine/Core/Errors.h"
#include "engine/Core/RuntimeLocals.h"

namespace Engine {

WorkerPool::WorkerPool(std::size_t threadCount) {
    if (threadCount == 0) throw ArgumentOutOfRangeError("A worker pool needs at least one thread.");
    m_threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) m_threads.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    std::deque<std::unique_ptr<JobBase>> abandoned;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        abandoned.swap(m_jobs);
    }
    m_wake.notify_all();
    // Cancelled outside the lock, so an Enqueue made from within Cancel would find m_stopping set
    // instead of deadlocking.
    for (auto& job : abandoned) job->Cancel();
    abandoned.clear();
    for (auto& thread : m_threads) thread.join();
}

namespace {
struct ComputeWorkers {
    std::shared_ptr<WorkerPool> Pool = std::make_shared<WorkerPool>(1);
};
} // namespace

std::shared_ptr<WorkerPool> WorkerPool::Compute() { return RuntimeLocals::Current().Get<ComputeWorkers>()->Pool; }

void WorkerPool::Enqueue(std::unique_ptr<JobBase> job) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_jobs.push_back(std::move(job));
            job = nullptr;
        }
    }
    if (job) {
        job->Cancel();
        return;
    }
    m_wake.notify_one();
}

void WorkerPool::WorkerLoop() {
    for (;;) {
        std::unique_ptr<JobBase> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // The wait ends on a job or on stopping, so an empty queue here means stopping.
            if (m_jobs.empty()) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job->Execute();
    }
}

} // namespace Engine
