/*
 * Checks two nodes that run a task and store its result in a property. TaskWithResult starts the
 * task in OnStart, polls it in Execute and writes from the ticking thread, so the outcome decides
 * its status. TaskWithResultAsync starts a task on each Execute, succeeds at once and leaves the
 * write to the main-thread dispatcher. The tests keep the tasks pending in Results, complete them
 * from a worker thread, and use WatchedProperty to see which thread wrote.
 */
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResultAsync.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/packages/behaviortree/PendingTasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace BehaviorTree;

namespace {

using Text = std::shared_ptr<std::string>;

// Records the thread of every write.
struct WatchedProperty final : IStateProperty<Text> {
    Text Value() const override { return value; }
    void SetValue(Text v) override {
        value = std::move(v);
        writers.push_back(std::this_thread::get_id());
    }
    // Starts with a text, so a test can tell an untouched property from one overwritten with null.
    Text value = std::make_shared<std::string>("before");
    std::vector<std::thread::id> writers;
};

using Results = BehaviorTreeTest::PendingTasks<Text>;
using BehaviorTreeTest::OnWorker;

TEST(TaskWithResult, WritesAPresentResultOnTheTreeThreadBeforeSucceeding) {
    Results results;
    auto state = std::make_shared<WatchedProperty>();
    TaskWithResult<Text> node([&] { return results.Next(); }, state);
    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Running);
    // OnWorker joins before it returns, so the result is surely set when the next tick runs, and
    // the empty writers list below is no matter of timing.
    OnWorker([&] { results.sources[0].SetResult(std::make_shared<std::string>("done")); });
    EXPECT_TRUE(state->writers.empty()); // nothing written by the worker
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(*state->value, "done");
    // A tick after the end repeats Success but must not write again.
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    ASSERT_EQ(state->writers.size(), 1u); // once per activation
    EXPECT_EQ(state->writers[0], std::this_thread::get_id());
}

TEST(TaskWithResult, AResultProducedWhileTheTreeTicksArrivesWhole) {
    // Repeated because the moment at which the worker completes the task, relative to the ticks,
    // differs from run to run.
    for (int round = 0; round < 20; ++round) {
        Results results;
        auto state = std::make_shared<WatchedProperty>();
        TaskWithResult<Text> node([&] { return results.Next(); }, state);
        node.OnStart();
        std::thread worker([&] { results.sources[0].SetResult(std::make_shared<std::string>("payload")); });
        // Ticks race the worker on purpose. The first tick that sees the task finished must also
        // see the whole string.
        while (node.Execute() == NodeStatus::Running) {
        }
        // The join has to come before the round ends: destroying a joinable thread terminates the
        // program, and the worker uses results by reference.
        worker.join();
        EXPECT_EQ(*state->value, "payload");
        ASSERT_EQ(state->writers.size(), 1u);
        EXPECT_EQ(state->writers[0], std::this_thread::get_id());
    }
}

TEST(TaskWithResult, EveryOutcomeButAPresentResultFailsAndWritesNothing) {
    Engine::ScopedLogCapture log;
    Results results;
    auto state = std::make_shared<WatchedProperty>();
    TaskWithResult<Text> node([&] { return results.Next(); }, state);

    node.OnStart();
    // A task that completes with null has no result to store, so it fails like a canceled or
    // faulted one.
    OnWorker([&] { results.sources[0].SetResult(nullptr); });
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    // Ending and starting again makes the node ask for a new task, so the next outcome goes to the
    // next index in sources.
    node.OnEnd();
    node.OnStart();
    OnWorker([&] { results.sources[1].SetCanceled(); });
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    node.OnEnd();
    node.OnStart();
    OnWorker([&] { results.sources[2].SetException(std::make_exception_ptr(Engine::IoError("x"))); });
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    EXPECT_TRUE(state->writers.empty());
    EXPECT_EQ(*state->value, "before");

    // Without a function to create the task, the node can still be started and simply fails.
    TaskWithResult<Text> none(nullptr, state);
    none.OnStart();
    EXPECT_EQ(none.Execute(), NodeStatus::Failure);
    // Failure is the only report of these outcomes; even the exception is not logged as an error.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST(TaskWithResult, ALateResultOfAnEarlierActivationIsNeverWritten) {
    Results results;
    auto state = std::make_shared<WatchedProperty>();
    TaskWithResult<Text> node([&] { return results.Next(); }, state);
    node.OnStart();
    node.OnEnd();
    node.OnStart();
    // This source belongs to the activation that OnEnd closed. The node now waits for sources[1],
    // so it must stay Running and leave the property alone.
    OnWorker([&] { results.sources[0].SetResult(std::make_shared<std::string>("stale")); });
    EXPECT_EQ(node.Execute(), NodeStatus::Running);
    OnWorker([&] { results.sources[1].SetResult(std::make_shared<std::string>("current")); });
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(*state->value, "current");
    EXPECT_EQ(state->writers.size(), 1u);
}

TEST(TaskWithResultAsync, WritesALaterResultOnTheMainThreadAndSucceedsAtOnce) {
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedLogCapture log;
    Results results;
    auto state = std::make_shared<WatchedProperty>();
    TaskWithResultAsync<Text> node([&] { return results.Next(); }, state);
    // No OnStart is needed, and a pending task does not hold back the next Execute, hence the
    // three sources below.
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    ASSERT_EQ(results.sources.size(), 3u);

    OnWorker([&] {
        results.sources[0].SetResult(std::make_shared<std::string>("first"));
        results.sources[1].SetResult(nullptr);
        results.sources[2].SetException(std::make_exception_ptr(Engine::IoError("third failed")));
    });
    EXPECT_TRUE(state->writers.empty()); // the writes wait for the main thread
    // Drain runs the waiting work on this thread. Of the three outcomes only "first" is written:
    // the null is skipped and the exception goes to the log.
    dispatcher.Drain();
    ASSERT_EQ(state->writers.size(), 1u);
    EXPECT_EQ(state->writers[0], std::this_thread::get_id());
    EXPECT_EQ(*state->value, "first");
    EXPECT_TRUE(log->Contains("third failed"));
    // Even with no function to create a task the status is Success.
    EXPECT_EQ(TaskWithResultAsync<Text>(nullptr, state).Execute(), NodeStatus::Success);
}

} // namespace
