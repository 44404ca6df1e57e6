/*
 * Tests the queue that brings work to the main thread: posted items, timers, errors inside items
 * and posts from other threads. Nothing runs until Drain is called; a drain takes the work posted
 * before it began, then the timers that are due. The tests record what ran in a trace and compare
 * it with the expected order. The fixture makes the test thread the main thread and supplies the
 * clock that decides which timers are due.
 */
#include "engine/Tasks/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/Errors.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {
class DispatcherTest : public Testing::TaskFixture {};

TEST_F(DispatcherTest, DrainRunsWhatWasPostedBeforeItAndLeavesTheRestForTheNextDrain) {
    std::vector<std::string> trace;
    // Item "a" posts another item while the drain is running. It is held for the next drain, so
    // work that keeps posting itself cannot hold one drain forever.
    dispatcher->Post([&] {
        trace.push_back("a");
        dispatcher->Post([&] { trace.push_back("posted while draining"); });
    });
    dispatcher->Post([&] { trace.push_back("b"); });
    Drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dispatcher->PendingWorkCount(), 1u);
    Drain();
    EXPECT_EQ(trace.back(), "posted while draining");
    EXPECT_THROW(dispatcher->Post(nullptr), ArgumentNullError);
}

TEST_F(DispatcherTest, TimersRunAfterPostedWorkInDeadlineThenSchedulingOrder) {
    std::vector<std::string> trace;
    const auto now = clock->Monotonic();
    // Scheduled out of order on purpose. After 20 ms the post runs first although it was added
    // last, then the timers by deadline; t10a and t10b share one, so the earlier scheduled goes
    // first, and t30 stays pending.
    dispatcher->ScheduleAt(now + 20ms, [&] { trace.push_back("t20"); });
    dispatcher->ScheduleAt(now + 10ms, [&] { trace.push_back("t10a"); });
    dispatcher->ScheduleAt(now + 10ms, [&] { trace.push_back("t10b"); });
    dispatcher->ScheduleAt(now + 30ms, [&] { trace.push_back("t30"); });
    dispatcher->Post([&] { trace.push_back("post"); });
    AdvanceAndDrain(20ms);
    EXPECT_EQ(trace, (std::vector<std::string>{"post", "t10a", "t10b", "t20"}));
    EXPECT_EQ(dispatcher->PendingTimerCount(), 1u);
}

TEST_F(DispatcherTest, TimersScheduledOrCancelledDuringADrain) {
    std::vector<std::string> trace;
    const auto now = clock->Monotonic();
    // Declared before the callback that cancels it and filled in afterwards: the callback captures
    // the variable by reference and reads it only during the drain.
    MainThreadDispatcher::TimerHandle second;
    dispatcher->ScheduleAt(now, [&] {
        trace.push_back("first");
        second.Cancel();                                                  // due in this drain, still dropped
        dispatcher->ScheduleAt(now, [&] { trace.push_back("rescheduled"); }); // waits for the next drain
    });
    second = dispatcher->ScheduleAt(now, [&] { trace.push_back("second"); });
    Drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    Drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "rescheduled"}));
    // Cancel returns true only if it stopped a timer. This one was cancelled already, and an empty
    // handle has none, so both return false and are harmless.
    EXPECT_FALSE(second.Cancel());
    EXPECT_FALSE(MainThreadDispatcher::TimerHandle().Cancel());
}

TEST_F(DispatcherTest, AThrowingItemIsLoggedAndTheDrainGoesOn) {
    bool after = false;
    dispatcher->Post([] { throw std::runtime_error("item failed"); });
    dispatcher->Post([&] { after = true; });
    // The exception is caught for each item on its own, so it reaches neither the caller of Drain
    // nor the items queued behind it.
    EXPECT_NO_THROW(Drain());
    EXPECT_TRUE(after);
    EXPECT_TRUE(log->Contains("item failed"));
}

TEST_F(DispatcherTest, PostsFromManyThreadsWhileTheMainThreadDrains) {
    constexpr int kThreads = 4, kEach = 2000;
    // A plain int is enough because the worker threads only post the increments; they do not run
    // them.
    int count = 0; // touched only by drained items, on this thread
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) dispatcher->Post([&] { ++count; });
            // Raised after the thread's last post, so once it reaches kThreads all 8000 items are
            // in the queue or already run.
            finished.fetch_add(1);
        });
    while (finished.load() < kThreads) Drain();
    for (auto& thread : threads) thread.join();
    // The loop can end right after the final posts arrived, with items still queued; this drain
    // takes them.
    Drain();
    EXPECT_EQ(count, kThreads * kEach);
}

TEST_F(DispatcherTest, MainThreadAndTheInstalledDispatcher) {
    EXPECT_EQ(&MainThreadDispatcher::Current(), &dispatcher.Dispatcher());
    EXPECT_TRUE(dispatcher->IsMainThread());
    bool onMainFromWorker = true;
    // Joined at once, so the flag is written before it is read. It starts as true, so the check
    // cannot pass unless the worker stored false.
    std::thread([&] { onMainFromWorker = dispatcher->IsMainThread(); }).join();
    EXPECT_FALSE(onMainFromWorker);

    MainThreadDispatcher* outer = &MainThreadDispatcher::Current();
    {
        // A scoped dispatcher takes the place of the current one and puts it back when it ends,
        // which lets scopes nest.
        ScopedMainThreadDispatcher inner;
        EXPECT_EQ(&MainThreadDispatcher::Current(), &inner.Dispatcher());
    }
    EXPECT_EQ(&MainThreadDispatcher::Current(), outer);
}

} // namespace
