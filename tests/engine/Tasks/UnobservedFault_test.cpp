/*
 * Checks when a task's fault that nobody looked at reaches the log and when it must stay out of
 * it. The tests create faults through a TaskCompletionSource, a throwing coroutine or
 * FromException, then drop, observe or forget the handles and count the matching entries in the
 * fixture's log. The log is not cleared between steps, so an expected number includes the lines
 * from earlier steps of the same test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tasks/WhenAll.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;

namespace {

class UnobservedFaultTest : public Testing::TaskFixture {
protected:
    std::size_t UnobservedLines() {
        std::size_t n = 0;
        for (const auto& entry : log.Sink().Entries())
            n += entry.isException && entry.message.find("Unobserved task exception") != std::string::npos;
        return n;
    }
};

std::exception_ptr Boom() { return std::make_exception_ptr(std::runtime_error("boom")); }

// The await makes this function a coroutine. Without it the throw would leave the call itself
// instead of ending up in the returned task.
Task<> Fails() {
    co_await Task<>::CompletedTask();
    throw std::runtime_error("boom");
}

Task<> Awaits(Task<> task) { co_await task; }

// The returned task succeeds even when the awaited one faulted, because the handler ends the
// exception here.
Task<> Swallows(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
    }
}

TEST_F(UnobservedFaultTest, ALostFaultIsLoggedOnceWhenItsLastReferenceGoes) {
    {
        TaskCompletionSource<> source;
        Task<> task = source.Task();
        source.SetException(Boom());
        Task<> copy = task;
        task = Task<>();
        EXPECT_EQ(UnobservedLines(), 0u); // a copy and the source still hold it
    }
    EXPECT_EQ(UnobservedLines(), 1u);
    EXPECT_TRUE(log->Contains("Unobserved task exception: boom"));

    (void)Fails(); // a coroutine fault nobody looks at
    EXPECT_EQ(UnobservedLines(), 2u);

    // Awaiting observes the inner fault; the outer coroutine's own fault is the one logged.
    (void)Awaits(Fails());
    // Two tasks faulted but the count rises by one, from 2 to 3; a line for the inner task as well
    // would give 4.
    EXPECT_EQ(UnobservedLines(), 3u);
}

TEST_F(UnobservedFaultTest, ReadingTheFaultInAnyWayMarksItObserved) {
    const std::vector<std::pair<std::string, std::function<void(const Task<>&)>>> observers = {
        {"Exception", [](const Task<>& t) { (void)t.Exception(); }},
        {"Result", [](const Task<>& t) { EXPECT_ANY_THROW(t.Result()); }},
        {"co_await", [](const Task<>& t) { EXPECT_TRUE(Swallows(t).IsCompletedSuccessfully()); }},
        {"WhenAll", [](const Task<>& t) { (void)WhenAll(std::vector<Task<>>{t}).Exception(); }},
    };
    for (const auto& [name, observe] : observers) {
        SCOPED_TRACE(name);
        // The faulted task is a temporary that dies at the end of this statement, so a missing
        // observation would already be logged when the next line counts.
        observe(Task<>::FromException(Boom()));
        EXPECT_EQ(UnobservedLines(), 0u);
    }
    (void)Task<>::FromCanceled(); // a cancellation is not a fault
    EXPECT_EQ(UnobservedLines(), 0u);
}

TEST_F(UnobservedFaultTest, ForgetLogsTheFaultWhenItHappensAndOnlyOnce) {
    TaskCompletionSource<> source;
    Task<> task = source.Task();
    task.Forget();
    EXPECT_FALSE(task);
    source.SetException(Boom());
    EXPECT_EQ(UnobservedLines(), 1u); // at completion, though the source still holds the task
    EXPECT_NO_THROW((void)source.Task().Exception());
    // Replacing the source drops its hold on the task whose fault was already logged; the count
    // must stay at 1.
    source = TaskCompletionSource<>();
    EXPECT_EQ(UnobservedLines(), 1u);

    TaskCompletionSource<> fine;
    fine.Task().Forget();
    fine.SetResult();
    Task<>::FromCanceled().Forget();
    Task<>().Forget(); // an empty handle: nothing to do
    EXPECT_EQ(UnobservedLines(), 1u);
}

} // namespace
