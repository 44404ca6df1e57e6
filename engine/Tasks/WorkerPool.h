#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace Engine {

// A few threads for blocking work (file reads, decompression, transfers). Run returns a task
// that completes on a worker; code awaiting it resumes on the main thread through the
// dispatcher. A function that throws OperationCanceledError ends its task cancelled, any
// other exception faults it. Destruction cancels the work not yet started and joins the
// threads once the running work has returned.
class WorkerPool final {
public:
    explicit WorkerPool(std::size_t threadCount = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <typename F>
    auto Run(F function) -> Task<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        auto job = std::make_unique<Job<F, R>>(std::move(function));
        Task<R> task = job->source.Task();
        Enqueue(std::move(job));
        return task;
    }

    std::size_t ThreadCount() const noexcept { return m_threads.size(); }

    // The current runtime's pool for CPU-heavy pure work over copied state (the merge search
    // of a turn): one thread, so such jobs run one at a time in the order given; made at the
    // first call, it lives with the runtime's locals (RuntimeLocals) and is joined when they
    // are cleared. Cancel long jobs through their tokens before that.
    static std::shared_ptr<WorkerPool> Compute();

private:
    struct JobBase {
        virtual ~JobBase() = default;
        virtual void Execute() noexcept = 0;
        virtual void Cancel() noexcept = 0;
    };

    template <typename F, typename R>
    struct Job final : JobBase {
        explicit Job(F&& fn) : function(std::move(fn)) {}
        void Execute() noexcept override {
            try {
                if constexpr (std::is_void_v<R>) {
                    function();
                    source.TrySetResult();
                } else {
                    source.TrySetResult(function());
                }
            } catch (...) {
                auto error = std::current_exception();
                if (Detail::IsCancellation(error)) {
                    source.TrySetCanceled();
                } else {
                    source.TrySetException(error);
                }
            }
        }
        void Cancel() noexcept override { source.TrySetCanceled(); }
        F function;
        TaskCompletionSource<R> source;
    };

    void Enqueue(std::unique_ptr<JobBase> job);
    void WorkerLoop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<JobBase>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace Engine
