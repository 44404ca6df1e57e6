/*
 * Checks that Delay follows the virtual clock and completes only when the dispatcher drains, never
 * by real waiting. Advance moves the time, Drain fires the timers that are due, and awaiting
 * coroutines go on within that drain. Cancellation is the exception: it ends the task inside
 * Cancel, with no drain. PendingTimerCount shows that finished or cancelled delays leave no timer
 * behind.
 */
#include "engine/Tasks/Delay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class DelayTest : public Testing::TaskFixture {};

// The coroutine keeps only a pointer to the trace, so the vector must outlive the task.
Task<> WaitThenRecord(std::chrono::milliseconds delay, std::vector<int>* trace, int id) {
    co_await Delay(delay);
    trace->push_back(id);
}

TEST_F(DelayTest, CompletesAtTheFirstDrainOnceTheDeadlineIsReached) {
    const Task<> task = Delay(100ms);
    EXPECT_FALSE(task.IsCompleted());
    Drain();
    AdvanceAndDrain(99ms);
    EXPECT_FALSE(task.IsCompleted());
    Advance(1ms);
    EXPECT_FALSE(task.IsCompleted()); // the clock alone completes nothing
    Drain();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);
}

TEST_F(DelayTest, DelaysFinishInDeadlineOrderAndAwaitersResumeInTheSameDrain) {
    // Started in the order 300, 100, 200 so that start order and deadline order differ. At 250 ms
    // two are due and give {1, 2}; the third follows in the next drain.
    std::vector<int> trace;
    const Task<> slow = WaitThenRecord(300ms, &trace, 3);
    const Task<> fast = WaitThenRecord(100ms, &trace, 1);
    const Task<> middle = WaitThenRecord(200ms, &trace, 2);
    AdvanceAndDrain(250ms);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    AdvanceAndDrain(1s);
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3}));
}

TEST_F(DelayTest, ZeroOrNegativeCompletesAtOnce) {
    EXPECT_TRUE(Delay(0ms).IsCompletedSuccessfully());
    EXPECT_TRUE(Delay(-5ms).IsCompletedSuccessfully());
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);
}

TEST_F(DelayTest, CancellationEndsItCancelledAndDropsTheTimer) {
    CancellationTokenSource source;
    const Task<> task = Delay(1s, source.Token());
    AdvanceAndDrain(500ms);
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled()); // at once, no drain needed
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);

    // A cancelled token is looked at before the length of the delay, so even a zero delay ends
    // cancelled here.
    EXPECT_TRUE(Delay(1s, source.Token()).IsCanceled()); // token already cancelled
    EXPECT_TRUE(Delay(0ms, source.Token()).IsCanceled());

    // Cancelling after completion changes nothing.
    CancellationTokenSource late;
    const Task<> done = Delay(10ms, late.Token());
    AdvanceAndDrain(10ms);
    late.Cancel();
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST_F(DelayTest, CancelledFromAnotherThreadWhileTheTimerIsDue) {
    for (int round = 0; round < 50; ++round) {
        CancellationTokenSource source;
        const Task<> task = Delay(10ms, source.Token());
        // Makes the timer due but does not fire it, so that Drain and the cancelling thread
        // compete for the same task.
        Advance(10ms);
        std::thread canceller([&] { source.Cancel(); });
        Drain();
        canceller.join();
        // Either side may win, so both success and cancellation are accepted. What must hold is
        // that the task has ended once both are done, and that losing the race does not turn into
        // a fault.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
    }
}

} // namespace
