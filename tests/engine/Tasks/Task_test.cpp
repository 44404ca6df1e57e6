/*
 * Tests Task as a handle to a result and as a coroutine type: final states, awaiting, the thread
 * on which awaiters go on, stack use and move-only results. Coroutines here start at once and run
 * inside the call until they meet an unfinished task. Completing that task on the main thread
 * resumes the awaiters within the completing call, while completion on another thread leaves the
 * resumption to the next Drain. Exceptions leaving a coroutine are stored in its task and come out
 * again through Result or co_await.
 */
#include "engine/Tasks/Task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;

namespace {

class TaskTest : public Testing::TaskFixture {};

Task<int> ReturnValue(int value) { co_return value; }

// The co_return after the throw is not reached but is needed: it makes the function a coroutine,
// so the exception lands in the task. Without it the exception would go straight to the caller.
Task<int> Rethrow(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return 0;
}

// Takes the task by value so that the coroutine frame holds its own handle while it waits, even if
// the caller's is gone.
Task<int> AwaitPlus(Task<int> task, int add) { co_return co_await task + add; }

Task<> AwaitInto(Task<int> task, std::vector<int>* seen) {
    seen->push_back(co_await task);
}

// Takes the error by its static type, so a concrete class must be passed; through a base reference
// only the base part would be kept.
std::exception_ptr ErrorOf(const auto& error) { return std::make_exception_ptr(error); }

// Gives the address of its own stack frame, a measure of how deep the caller stands. Kept out of
// line because, once inlined, it would report the frame of whichever function took it in.
[[gnu::noinline]] std::uintptr_t StackPosition() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// The range of stack addresses seen by Record. Low starts at the largest value and high at 0, so
// the first Record sets both and Size becomes 0. Size has a meaning only after at least one
// Record.
struct Spread {
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
    void Record() {
        const std::uintptr_t here = StackPosition();
        low = std::min(low, here);
        high = std::max(high, here);
    }
    std::uintptr_t Size() const { return high - low; }
};

// One row of the outcome table. The task comes from a function, so it is made inside the loop,
// under the trace that names its row. The value and the message matter only for the status they
// belong to.
struct OutcomeCase {
    std::string name;
    std::function<Task<int>()> make;
    TaskStatus status;
    int value = 0;                // when it ran to completion
    std::string faultMessage = {}; // when faulted
};

// A message on the fault lets each row prove it carries its own exception, unwrapped.
std::vector<OutcomeCase> OutcomeCases() {
    return {
        {"FromResult", [] { return Task<int>::FromResult(7); }, TaskStatus::RanToCompletion, 7},
        {"FromException", [] { return Task<int>::FromException(ErrorOf(ArgumentError("bad"))); }, TaskStatus::Faulted, 0, "bad"},
        {"FromCanceled", [] { return Task<int>::FromCanceled(); }, TaskStatus::Canceled},
        {"CoroutineReturns", [] { return ReturnValue(8); }, TaskStatus::RanToCompletion, 8},
        {"CoroutineThrows", [] { return Rethrow(ErrorOf(std::runtime_error("boom"))); }, TaskStatus::Faulted, 0, "boom"},
        {"CoroutineThrowsOperationCanceled", [] { return Rethrow(ErrorOf(OperationCanceledError())); }, TaskStatus::Canceled},
        {"CoroutineThrowsTaskCanceled", [] { return Rethrow(ErrorOf(TaskCanceledError())); }, TaskStatus::Canceled},
        {"AwaitsCompleted", [] { return AwaitPlus(ReturnValue(1), 2); }, TaskStatus::RanToCompletion, 3},
        {"AwaitsFaulted", [] { return AwaitPlus(Task<int>::FromException(ErrorOf(FormatError("inner"))), 1); }, TaskStatus::Faulted, 0, "inner"},
        {"AwaitsCanceled", [] { return AwaitPlus(Task<int>::FromCanceled(), 1); }, TaskStatus::Canceled},
        {"SourceResult", [] { TaskCompletionSource<int> s; s.SetResult(5); return s.Task(); }, TaskStatus::RanToCompletion, 5},
        {"SourceException", [] { TaskCompletionSource<int> s; s.SetException(ErrorOf(IoError("disk"))); return s.Task(); }, TaskStatus::Faulted, 0, "disk"},
        // An explicit exception stays a fault even when it is a cancellation error.
        {"SourceExceptionIsCancellation", [] { TaskCompletionSource<int> s; s.SetException(ErrorOf(OperationCanceledError("stop"))); return s.Task(); }, TaskStatus::Faulted, 0, "stop"},
        {"SourceCanceled", [] { TaskCompletionSource<int> s; s.SetCanceled(); return s.Task(); }, TaskStatus::Canceled},
    };
}

TEST_F(TaskTest, OutcomesAndWhatEachQueryReports) {
    for (const auto& row : OutcomeCases()) {
        SCOPED_TRACE(row.name);
        const Task<int> task = row.make();
        ASSERT_TRUE(task);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Status(), row.status);
        // Compared with a bool instead of asserted true, so each row also proves that the queries
        // for the other states answer false.
        EXPECT_EQ(task.IsCompletedSuccessfully(), row.status == TaskStatus::RanToCompletion);
        EXPECT_EQ(task.IsFaulted(), row.status == TaskStatus::Faulted);
        EXPECT_EQ(task.IsCanceled(), row.status == TaskStatus::Canceled);
        switch (row.status) {
        case TaskStatus::RanToCompletion:
            EXPECT_EQ(task.Result(), row.value);
            EXPECT_EQ(task.Exception(), nullptr);
            break;
        case TaskStatus::Faulted:
            // An assertion that stops the test, because the next line needs a real exception to
            // describe.
            ASSERT_NE(task.Exception(), nullptr);
            EXPECT_EQ(DescribeException(task.Exception()), row.faultMessage);
            // Written out instead of using EXPECT_THROW because the message has to be compared
            // too. It shows that Result throws the stored exception itself and not a wrapper
            // around it.
            try {
                (void)task.Result();
                ADD_FAILURE() << "Result did not throw";
            } catch (const std::exception& e) {
                EXPECT_EQ(std::string(e.what()), row.faultMessage);
            }
            break;
        case TaskStatus::Canceled:
            EXPECT_EQ(task.Exception(), nullptr);
            // Holds for all cancelled rows alike: a coroutine that threw OperationCanceledError is
            // reported as TaskCanceledError here, while Exception stays null because cancelling is
            // not a fault.
            EXPECT_THROW((void)task.Result(), TaskCanceledError);
            break;
        // The table has finished tasks only, so reaching this is a failure.
        case TaskStatus::Running: FAIL();
        }
    }
    EXPECT_EQ(log->ExceptionCount(), 0u); // every fault above was read
}

TEST_F(TaskTest, RunningTaskAndEmptyHandle) {
    TaskCompletionSource<int> source;
    const Task<int> task = AwaitPlus(source.Task(), 1);
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    // Result does not block: on a task still running it throws. Once the source gets 1, the
    // awaiting coroutine adds 1 and the same call gives 2.
    EXPECT_THROW((void)task.Result(), InvalidOperationError);
    EXPECT_EQ(task.Exception(), nullptr);
    source.SetResult(1);
    EXPECT_EQ(task.Result(), 2);

    const Task<int> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW((void)empty.IsCompleted(), NullReferenceError);
    // The null error arises inside the coroutine at co_await, so it becomes the fault of the
    // awaiting task and the call itself returns normally.
    const Task<int> awaitedEmpty = AwaitPlus(empty, 1);
    EXPECT_TRUE(awaitedEmpty.IsFaulted());
    EXPECT_THROW((void)awaitedEmpty.Result(), NullReferenceError);
}

TEST_F(TaskTest, CompletionOnTheMainThreadResumesAwaitersInlineInOrder) {
    TaskCompletionSource<int> source;
    std::vector<int> seen;
    // Two coroutines wait on one task, and each must receive the value: two entries of 4, not one.
    const Task<int> shared = source.Task();
    const Task<> first = AwaitInto(shared, &seen);
    const Task<> second = AwaitInto(shared, &seen);
    EXPECT_FALSE(first.IsCompleted());

    source.SetResult(4);
    EXPECT_EQ(seen, (std::vector<int>{4, 4})); // before SetResult returned, no drain needed
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(dispatcher->PendingWorkCount(), 0u);
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnTheMainThreadAtTheNextDrain) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    // The coroutine gets what it needs as parameters, which are kept in its frame, and not as
    // captures, which would live in the lambda object.
    auto awaiter = [](Task<int> task, std::thread::id* where) -> Task<int> {
        const int value = co_await task;
        *where = std::this_thread::get_id();
        co_return value * 10;
    };
    const Task<int> task = awaiter(source.Task(), &resumedOn);

    // The worker has its own copy of the source, which refers to the same task. After the join the
    // source's task is complete, but the awaiter is only queued as one work item and continues in
    // Drain, on this thread.
    std::thread worker([source] { source.SetResult(3); });
    worker.join();
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(dispatcher->PendingWorkCount(), 1u);

    Drain();
    EXPECT_EQ(task.Result(), 30);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, TenThousandAwaitsOfCompletedTasksKeepTheStackFlat) {
    // Awaits two finished tasks in each round and records the stack depth. 10,000 rounds adding 1
    // + 1 give 20,000.
    auto sum = [](int count, Spread* spread) -> Task<int> {
        const Task<int> one = Task<int>::FromResult(1);
        int total = 0;
        for (int i = 0; i < count; ++i) {
            total += co_await one;
            total += co_await ReturnValue(1); // an eager coroutine that completes inside the call
            spread->Record();
        }
        co_return total;
    };
    Spread spread;
    const Task<int> task = sum(10'000, &spread);
    EXPECT_EQ(task.Result(), 20'000);
    // Exactly 0 is expected: all records are made at the same depth. If awaiting a finished task
    // left a frame behind, the address would move from round to round.
    EXPECT_EQ(spread.Size(), 0u);
}

TEST_F(TaskTest, ALongChainOfPendingAwaitsUnwindsOnAFlatStack) {
    constexpr int kLinks = 10'000;
    // Each link waits for the one before it and adds 1, so with a root value of 0 the last one
    // ends at kLinks.
    auto link = [](Task<int> previous, Spread* spread) -> Task<int> {
        const int value = co_await previous;
        spread->Record();
        co_return value + 1;
    };
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "completed on a worker" : "completed on the main thread");
        TaskCompletionSource<int> root;
        Spread spread;
        Task<int> last = root.Task();
        // The old handle is copied into the new link's frame before last is overwritten, so the
        // chain keeps itself alive from its end.
        for (int i = 0; i < kLinks; ++i) last = link(last, &spread);
        EXPECT_FALSE(last.IsCompleted());

        if (fromWorker) {
            std::thread([root] { root.SetResult(0); }).join();
            Drain(); // one drain resumes the first link, the rest follow on the same stack
        } else {
            root.SetResult(0);
        }
        ASSERT_TRUE(last.IsCompleted());
        EXPECT_EQ(last.Result(), kLinks);
        // Some movement is allowed, as the first link may resume from another depth than the rest.
        // Nested resumption would go far beyond it: 10,000 levels of only 16 bytes would already
        // take 160,000.
        EXPECT_LT(spread.Size(), 4096u);
    }
}

TEST_F(TaskTest, MoveOnlyResultGoesToTheAwaiter) {
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(9); };
    auto take = [](Task<std::unique_ptr<int>> task) -> Task<int> {
        // A unique_ptr cannot be copied, so co_await has to move the value out of the task. Such a
        // result can be taken only once.
        std::unique_ptr<int> value = co_await task;
        co_return *value;
    };
    EXPECT_EQ(take(make()).Result(), 9);
}

TEST_F(TaskTest, CompletedTaskIsSharedAndVoidTasksReportFaults) {
    // Compares the handles: both calls must give the same shared task, not two finished ones.
    EXPECT_TRUE(Task<>::CompletedTask() == Task<>::CompletedTask());
    EXPECT_NO_THROW(Task<>::CompletedTask().Result());

    auto failing = []() -> Task<> {
        // Makes the lambda a coroutine, so the throw below ends up in the task. As the awaited
        // task is already complete, the fault is there when the call returns.
        co_await Task<>::CompletedTask();
        throw KeyNotFoundError();
    };
    const Task<> task = failing();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), KeyNotFoundError);
    EXPECT_THROW((void)Task<>::FromException(nullptr), ArgumentNullError);
}

TEST_F(TaskTest, OnCompletedRunsOnceOnTheCompletingThreadOrAtOnce) {
    TaskCompletionSource<> source;
    int calls = 0;
    source.Task().OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // Runs the handler before returning; the count changes with no drain in between.
    source.SetResult();
    EXPECT_EQ(calls, 1);
    source.Task().OnCompleted([&] { ++calls; }); // already complete: runs now
    EXPECT_EQ(calls, 2);

    // The task is complete, so the handler runs and throws inside OnCompleted. The error is logged
    // and does not reach the caller, or the test would end here.
    source.Task().OnCompleted([] { throw std::runtime_error("handler failed"); });
    EXPECT_TRUE(log->Contains("handler failed"));
}

// Completing several tasks inside a resume batch lets their awaiters go on only once the
// batch ends, in completion order; outside a batch each goes on inside its completion.
TEST_F(TaskTest, AResumeBatchHoldsAwaitersBackUntilItEnds) {
    std::vector<std::string> order;
    // The body reaches order through the lambda object, so that object must stay alive until the
    // coroutines are done. Keeping it in a local variable for the whole test does this.
    auto await = [&order](Task<> task, std::string name) -> Task<> {
        co_await task;
        order.push_back(name);
    };
    TaskCompletionSource<> a, b;
    Task<> first = await(a.Task(), "a resumed");
    Task<> second = await(b.Task(), "b resumed");
    {
        // Ends with the block. Both awaiters resume at the closing brace, after the two
        // "completed" entries and in the order in which a and b were completed.
        Detail::ScopedResumeBatch batch;
        a.SetResult();
        order.push_back("a completed");
        b.SetResult();
        order.push_back("b completed");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a completed", "b completed", "a resumed", "b resumed"}));
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());

    // The counterpart without a batch: the awaiter runs inside SetResult, so "c resumed" comes
    // before the line added after it.
    order.clear();
    TaskCompletionSource<> c;
    Task<> third = await(c.Task(), "c resumed");
    c.SetResult();
    order.push_back("c completed");
    EXPECT_EQ(order, (std::vector<std::string>{"c resumed", "c completed"}));
}

} // namespace
