#include "engine/Tasks/WorkerPool.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/Core/Errors.h"
#include "engine/Core/RuntimeLocals.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;

namespace {

class WorkerPoolTest : public Testing::TaskFixture {};

// Blocks until the task has completed (on whichever thread completes it); never sleeps.
template <typename T>
void WaitForCompletion(const Task<T>& task) {
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    task.OnCompleted([done] { done->set_value(); });
    future.wait();
}

TEST_F(WorkerPoolTest, RunsOffTheMainThreadAndResumesAwaitersOnIt) {
    WorkerPool pool(2);
    EXPECT_EQ(pool.ThreadCount(), 2u);
    const auto mainThread = std::this_thread::get_id();
    const Task<std::thread::id> work = pool.Run([] { return std::this_thread::get_id(); });

    std::thread::id resumedOn;
    auto awaiter = [](Task<std::thread::id> task, std::thread::id* where) -> Task<std::thread::id> {
        auto ranOn = co_await task;
        *where = std::this_thread::get_id();
        co_return ranOn;
    };
    const Task<std::thread::id> continued = awaiter(work, &resumedOn);

    WaitForCompletion(work);
    EXPECT_NE(work.Result(), mainThread);
    Drain();
    ASSERT_TRUE(continued.IsCompletedSuccessfully());
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(WorkerPoolTest, ExceptionsFaultAndCancellationErrorsCancel) {
    WorkerPool pool(1);
    const Task<int> faulted = pool.Run([]() -> int { throw IoError("read failed"); });
    const Task<> canceled = pool.Run([] { throw OperationCanceledError(); });
    WaitForCompletion(faulted);
    WaitForCompletion(canceled);
    EXPECT_THROW((void)faulted.Result(), IoError);
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(WorkerPool(0), ArgumentOutOfRangeError);
}

TEST_F(WorkerPoolTest, DestructionCancelsQueuedWorkAndWaitsForRunningWork) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<void> started;
    Task<int> running, queued;
    std::thread opener;
    {
        WorkerPool pool(1);
        running = pool.Run([opened, &started] {
            started.set_value();
            opened.wait();
            return 1;
        });
        started.get_future().wait(); // the only worker is busy now
        queued = pool.Run([] { return 2; });
        // Opens the gate once the queued job was cancelled, i.e. from inside the destructor.
        opener = std::thread([&] {
            WaitForCompletion(queued);
            gate.set_value();
        });
    }
    opener.join();
    EXPECT_EQ(running.Result(), 1);
    EXPECT_TRUE(queued.IsCanceled());
}

// The compute pool is one per set of runtime locals: the same one-thread pool at every call,
// another for another set, joined when its set is cleared.
TEST_F(WorkerPoolTest, TheComputePoolIsOneThreadPerRuntime) {
    RuntimeLocals locals;
    RuntimeLocals* previous = RuntimeLocals::MakeCurrent(&locals);
    const std::shared_ptr<WorkerPool> pool = WorkerPool::Compute();
    EXPECT_EQ(pool, WorkerPool::Compute());
    EXPECT_EQ(pool->ThreadCount(), 1u);
    Task<int> task = pool->Run([] { return 7; });
    WaitForCompletion(task);
    EXPECT_EQ(task.Result(), 7);
    RuntimeLocals::MakeCurrent(previous);
    EXPECT_NE(WorkerPool::Compute(), pool);
}

} // namespace
