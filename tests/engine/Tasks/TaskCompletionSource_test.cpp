/*
 * Checks that a completion source settles its task exactly once, whichever call comes first and
 * from whichever thread. A table of the three ways to complete is crossed with itself, so each one
 * is tried both as winner and as latecomer. The first call fixes status, value and exception;
 * later Try calls return false and later Set calls do nothing. The last test repeats the contest
 * with real threads.
 */
#include "engine/Tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/Errors.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;

namespace {

class TaskCompletionSourceTest : public Testing::TaskFixture {};

using Completion = std::function<bool(const TaskCompletionSource<int>&)>;

// One way to complete a task, in both its forms, with the status it should leave. Both take the
// source as const, because completing changes the shared task and not the source object.
struct NamedCompletion {
    std::string name;
    Completion tryComplete; // a Try… call
    Completion complete;    // the matching Set… call; returns true
    TaskStatus status;
};

std::vector<NamedCompletion> Completions() {
    // One exception object is captured by both forms, so the message "first" can be looked for
    // whichever of them completed the task.
    auto error = std::make_exception_ptr(std::runtime_error("first"));
    return {
        {"Result", [](auto& s) { return s.TrySetResult(1); }, [](auto& s) { s.SetResult(1); return true; }, TaskStatus::RanToCompletion},
        {"Exception", [error](auto& s) { return s.TrySetException(error); }, [error](auto& s) { s.SetException(error); return true; }, TaskStatus::Faulted},
        {"Canceled", [](auto& s) { return s.TrySetCanceled(); }, [](auto& s) { s.SetCanceled(); return true; }, TaskStatus::Canceled},
    };
}

TEST_F(TaskCompletionSourceTest, TheFirstCompletionWinsAndLaterOnesAreIgnored) {
    for (const auto& first : Completions()) {
        for (const auto& second : Completions()) {
            // Three first calls, three second calls and two forms make 18 combinations, each with
            // a new source, as a source can be completed only once.
            for (const bool useSet : {false, true}) {
                SCOPED_TRACE(first.name + " then " + second.name + (useSet ? " (Set)" : " (Try)"));
                TaskCompletionSource<int> source;
                const TaskCompletionSource<int> copy = source; // copies complete the same task
                EXPECT_TRUE(first.tryComplete(source));
                if (useSet) {
                    EXPECT_NO_THROW(second.complete(copy));
                } else {
                    EXPECT_FALSE(second.tryComplete(copy));
                }
                // Read through the copy although the original was completed, which shows that both
                // refer to one task.
                const Task<int> task = copy.Task();
                EXPECT_EQ(task.Status(), first.status);
                if (first.status == TaskStatus::RanToCompletion) {
                    EXPECT_EQ(task.Result(), 1);
                }
                if (first.status == TaskStatus::Faulted) {
                    EXPECT_EQ(DescribeException(task.Exception()), "first");
                }
            }
        }
    }
}

TEST_F(TaskCompletionSourceTest, NullExceptionIsRejected) {
    TaskCompletionSource<> source;
    // The null check comes before the task is touched: it stays open after the error, and a proper
    // result can still be set.
    EXPECT_THROW(source.TrySetException(nullptr), ArgumentNullError);
    EXPECT_FALSE(source.Task().IsCompleted());
    source.SetResult();
    EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
}

TEST_F(TaskCompletionSourceTest, RacingCompletionsFromManyThreadsPickExactlyOneWinner) {
    for (int round = 0; round < 50; ++round) {
        TaskCompletionSource<int> source;
        std::atomic<int> winners{0};
        std::vector<std::thread> threads;
        // The four threads offer the values 0 to 3, and TrySetResult returns true to only one of
        // them. Which one is left open, so the result is checked against the range and not against
        // a fixed number.
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                if (source.TrySetResult(t)) winners.fetch_add(1);
            });
        // Joining first makes all four attempts final before the winners are counted.
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(winners.load(), 1);
        const int value = source.Task().Result();
        EXPECT_TRUE(value >= 0 && value < 4);
    }
}

} // namespace
