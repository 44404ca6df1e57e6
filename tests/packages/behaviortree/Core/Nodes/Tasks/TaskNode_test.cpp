/*
 * Checks how task-backed nodes turn the outcome of an asynchronous task into node statuses.
 * TaskNode asks its function for a task in OnStart and reports that task's state at each tick,
 * while TaskNodeAsync starts a task in Execute and does not wait for it. The tests keep the
 * completion sources in the order the tasks were handed out, so sources[0] belongs to the first
 * activation or tick, and complete them from a worker thread.
 */
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNodeAsync.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/packages/behaviortree/PendingTasks.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace BehaviorTree;

namespace {

using Tasks = BehaviorTreeTest::PendingTasks<>;
using BehaviorTreeTest::OnWorker;

TEST(TaskNode, RunsUntilTheTaskCompletesOnAWorkerThenSucceedsAtEveryTick) {
    Tasks tasks;
    TaskNode node([&] { return tasks.Next(); });
    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Running);
    EXPECT_EQ(node.Execute(), NodeStatus::Running);
    OnWorker([&] { tasks.sources[0].SetResult(); });
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
}

TEST(TaskNode, ATaskCompletingWhileTheTreeTicksHandsOverItsStatus) {
    for (int round = 0; round < 20; ++round) {
        Tasks tasks;
        TaskNode node([&] { return tasks.Next(); });
        // OnStart calls the function and so creates sources[0]; it must come before the worker
        // starts, which indexes that element.
        node.OnStart();
        std::thread worker([&] { tasks.sources[0].SetResult(); });
        while (node.Execute() == NodeStatus::Running) {
        } // polls as the tree would, without sleeping
        // The worker refers to this round's tasks by reference, so it has to be joined before they
        // go out of scope.
        worker.join();
        EXPECT_EQ(node.Execute(), NodeStatus::Success);
    }
}

TEST(TaskNode, AFaultFailsAndACancellationSucceeds) {
    Engine::ScopedLogCapture log;
    Tasks tasks;
    TaskNode node([&] { return tasks.Next(); });
    node.OnStart();
    OnWorker([&] { tasks.sources[0].SetException(std::make_exception_ptr(Engine::IoError("disk"))); });
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    node.OnEnd();
    node.OnStart();
    // The second activation asked for a new task, so this cancels sources[1]. Cancellation counts
    // as Success, unlike the fault above.
    OnWorker([&] { tasks.sources[1].SetCanceled(); });
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u); // the node saw the fault
}

TEST(TaskNode, NoFunctionOrNoTaskFailsForTheWholeActivation) {
    TaskNode none(nullptr);
    none.OnStart();
    EXPECT_EQ(none.Execute(), NodeStatus::Failure);
    TaskNode empty([] { return Engine::Task<>(); });
    empty.OnStart();
    EXPECT_EQ(empty.Execute(), NodeStatus::Failure);
    EXPECT_EQ(empty.Execute(), NodeStatus::Failure);

    // An exception thrown by the function itself leaves OnStart; it is not turned into a Failure
    // status as a null function or an empty task is.
    TaskNode raising([]() -> Engine::Task<> { throw Engine::InvalidOperationError("no task today"); });
    EXPECT_THROW(raising.OnStart(), Engine::InvalidOperationError);
}

TEST(TaskNode, ALateTaskOfAnEarlierActivationDoesNotSetTheCurrentStatus) {
    Engine::ScopedLogCapture log;
    Tasks tasks;
    TaskNode node([&] { return tasks.Next(); });
    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Running);
    node.OnEnd(); // ended early; the task runs on
    node.OnStart();
    // The old task faults only after the new activation has begun. If both activations shared one
    // result, the next tick would answer Failure instead of Running.
    OnWorker([&] { tasks.sources[0].SetException(std::make_exception_ptr(Engine::IoError("stale"))); });
    EXPECT_EQ(node.Execute(), NodeStatus::Running);
    OnWorker([&] { tasks.sources[1].SetResult(); });
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_TRUE(log->Contains("stale")); // nobody saw that fault: logged
}

TEST(TaskNodeAsync, StartsATaskAtEveryTickAndSucceedsAtOnce) {
    Engine::ScopedLogCapture log;
    Tasks tasks;
    TaskNodeAsync node([&] { return tasks.Next(); });
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    // One task per Execute, with no OnStart called: the three ticks leave three pending sources,
    // and none of them held up a tick.
    EXPECT_EQ(tasks.sources.size(), 3u);
    OnWorker([&] { tasks.sources[1].SetException(std::make_exception_ptr(Engine::IoError("ignored"))); });
    EXPECT_TRUE(log->Contains("ignored"));
    // A null function still succeeds here, whereas TaskNode answers Failure for it.
    EXPECT_EQ(TaskNodeAsync(nullptr).Execute(), NodeStatus::Success);
}

} // namespace
