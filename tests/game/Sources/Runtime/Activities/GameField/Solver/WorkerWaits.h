#pragma once

#include <future>
#include <memory>

#include "engine/Tasks/Task.h"
#include "engine/Tasks/WorkerPool.h"

namespace Client::Runtime::Testing {

// Blocks until the task has completed (on whatever thread completes it); no clock involved.
template <typename T>
void WaitFor(const Engine::Task<T>& task) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> completed = done->get_future();
    task.OnCompleted([done] { done->set_value(); });
    completed.wait();
}

// Blocks until every job given to a one-thread pool before the call has run and completed
// its task (the pool runs jobs in order).
inline void WaitForWorkers(Engine::WorkerPool& pool) { WaitFor(pool.Run([] {})); }

// Keeps a pool's one thread busy from Close until Open, so that the jobs given after Close
// wait for as many frames as a test likes.
class WorkerGate {
public:
    void Close(Engine::WorkerPool& pool) {
        pool.Run([opened = m_opened] { opened.wait(); }).Forget();
    }
    void Open() {
        if (!m_isOpen) m_open.set_value();
        m_isOpen = true;
    }
    ~WorkerGate() { Open(); }

private:
    std::promise<void> m_open;
    std::shared_future<void> m_opened = m_open.get_future().share();
    bool m_isOpen = false;
};

} // namespace Client::Runtime::Testing
