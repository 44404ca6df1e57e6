#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeRunner.h"
#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;
using namespace std::chrono_literals;

namespace {

// Virtual time: a fake clock and a dispatcher drained by hand.
struct RunnerTest : ::testing::Test {
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock clockScope{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedLogCapture log;
    Recorder r;

    // Moves time on and runs what became due, as a frame would.
    void Step(std::chrono::milliseconds step) {
        clock->Advance(step);
        dispatcher.Drain();
    }
};

// A node that answers Running and throws at its second tick.
// A node that answers Running and throws at its second tick; Success once `finish` is set.
struct ThrowsAtSecondTick final : INode {
    void OnStart() override { ++starts; }
    NodeStatus Execute() override {
        if (++ticks == 2) throw Engine::InvalidOperationError("tick two");
        return finish ? NodeStatus::Success : NodeStatus::Running;
    }
    void OnEnd() override { ++ends; }
    int starts = 0, ticks = 0, ends = 0;
    bool finish = false;
};

TEST_F(RunnerTest, ATreeThatFinishesAtOnceCompletesInsideRun) {
    BehaviorTreeRunner runner(1000);
    Engine::Task<> run = runner.Run(r.Node("a", "F"));
    EXPECT_EQ(r.trace->Text(), "a+ a a-");
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(runner.Status(), NodeStatus::Failure);
}

TEST_F(RunnerTest, TicksOncePerIntervalOnTheMonotonicClockUntilTheTreeFinishes) {
    BehaviorTreeRunner runner(1000);
    Engine::Task<> run = runner.Run(r.Node("a", "RRS"));
    EXPECT_EQ(r.trace->Text(), "a+ a"); // the first tick happens inside Run
    EXPECT_EQ(runner.Status(), NodeStatus::Running);

    clock->SetUtcNow(clock->UtcNow().AddDays(2)); // a calendar change moves nothing
    Step(999ms);
    EXPECT_EQ(r.trace->Text(), "a+ a");
    Step(1ms);
    EXPECT_EQ(r.trace->Text(), "a+ a a");
    Step(1000ms);
    EXPECT_EQ(r.trace->Text(), "a+ a a a a-");
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(runner.Status(), NodeStatus::Success);
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);
}

TEST_F(RunnerTest, StopDuringAWaitEndsCancelledWithoutOnEnd) {
    BehaviorTreeRunner runner(1000);
    auto tree = r.Node("a", "R");
    Engine::Task<> run = runner.Run(tree);
    Step(1000ms);
    runner.Stop();
    EXPECT_TRUE(run.IsCanceled()); // at once, not at the end of the wait
    EXPECT_EQ(tree->ends, 0);
    EXPECT_EQ(runner.Status(), NodeStatus::Running);
    Step(5000ms);
    EXPECT_EQ(tree->ticks, 2);

    // A stopped runner stays stopped: one start and one tick, then cancelled.
    auto again = r.Node("b", "R");
    Engine::Task<> second = runner.Run(again);
    EXPECT_EQ(again->starts, 1);
    EXPECT_EQ(again->ticks, 1);
    EXPECT_TRUE(second.IsCanceled());
    Engine::Task<> finishing = runner.Run(r.Node("c", "S"));
    EXPECT_TRUE(finishing.IsCompletedSuccessfully());
}

TEST_F(RunnerTest, AnExceptionAtTheSecondTickFaultsTheRunWithoutOnEnd) {
    BehaviorTreeRunner runner(1000);
    auto tree = std::make_shared<ThrowsAtSecondTick>();
    Engine::Task<> run = runner.Run(tree);
    EXPECT_FALSE(run.IsCompleted());
    Step(1000ms);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(run.Exception()), Engine::InvalidOperationError);
    EXPECT_EQ(tree->starts, 1);
    EXPECT_EQ(tree->ends, 0);
}

TEST_F(RunnerTest, RunUntilFailureMakesAPassPerSuccessAndStopsAfterTheFailingOne) {
    BehaviorTreeRunner runner(1000);
    auto tree = r.Node("a", "SSF");
    Engine::Task<> run = runner.RunUntilFailure(tree);
    EXPECT_EQ(r.trace->Text(), "a+ a a-");
    Step(999ms);
    EXPECT_EQ(tree->starts, 1);
    Step(1ms);
    EXPECT_EQ(tree->starts, 2);
    EXPECT_FALSE(run.IsCompleted());
    Step(1000ms);
    EXPECT_EQ(r.trace->Text(), "a+ a a- a+ a a- a+ a a-");
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(runner.Status(), NodeStatus::Failure);
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u); // no wait after the failing pass
}

TEST_F(RunnerTest, RunUntilFailureWaitsForRunningPassesAndEndsCancelledByAStopBetweenPasses) {
    BehaviorTreeRunner runner(100);
    auto tree = r.Node("a", "RS");
    Engine::Task<> run = runner.RunUntilFailure(tree);
    Step(100ms); // second tick: the first pass succeeds, then the wait between passes
    EXPECT_EQ(tree->ends, 1);
    runner.Stop();
    EXPECT_TRUE(run.IsCanceled());
    Step(1000ms);
    EXPECT_EQ(tree->starts, 1);
}

TEST_F(RunnerTest, RunUntilStoppedRestartsAfterEveryPassUntilStopped) {
    BehaviorTreeRunner runner(1000);
    auto tree = r.Node("a", "SF");
    Engine::Task<> run = runner.RunUntilStopped(tree);
    Step(1000ms);
    Step(1000ms);
    EXPECT_EQ(tree->starts, 3);
    EXPECT_EQ(tree->ends, 3);
    EXPECT_FALSE(run.IsCompleted());
    runner.Stop();
    EXPECT_TRUE(run.IsCanceled());
}

TEST_F(RunnerTest, AnIntervalBelowOneMillisecondStillLeavesTheThreadFreeBetweenTicks) {
    BehaviorTreeRunner runner(0);
    auto tree = r.Node("a", "R");
    Engine::Task<> run = runner.Run(tree);
    dispatcher.Drain();
    EXPECT_EQ(tree->ticks, 1);
    Step(1ms);
    EXPECT_EQ(tree->ticks, 2);
    runner.Stop();
}

// A refused run is a fault that names the tree, never a success.
void ExpectRefused(const Engine::Task<>& task) {
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("RecordingNode"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("already being driven"), std::string::npos) << error.what();
    }
}

TEST_F(RunnerTest, AGraphAlreadyBeingDrivenRefusesASecondDriverWithAFault) {
    BehaviorTreeRunner first(1000);
    BehaviorTreeRunner second(1000);
    auto tree = r.Node("a", "RS");
    Engine::Task<> run = first.Run(tree);
    ExpectRefused(second.Run(tree));
    ExpectRefused(second.RunUntilFailure(tree));
    ExpectRefused(second.RunUntilStopped(tree));
    ExpectRefused(first.Run(tree)); // the same runner is no exception
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 4u);
    EXPECT_EQ(tree->starts, 1);
    EXPECT_EQ(tree->ticks, 1);
    EXPECT_EQ(second.Status(), NodeStatus::Success) << "a refused run leaves Status alone";

    Step(1000ms); // the first run ends; the graph is free again
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(second.Run(tree).IsCompletedSuccessfully());
    EXPECT_EQ(tree->starts, 2);
}

// The lease belongs to the graph object, not to its address.
TEST_F(RunnerTest, TheLeaseFollowsTheGraphNotItsAddress) {
    BehaviorTreeRunner runner(1000);
    auto tree = r.Node("a", "RS");
    Engine::Task<> run = runner.Run(tree);
    EXPECT_TRUE(TreeDriveLease::IsDriven(tree));
    EXPECT_FALSE(TreeDriveLease::IsDriven(r.Node("b", "S")));
    Step(1000ms);
    EXPECT_FALSE(TreeDriveLease::IsDriven(tree));

    // A lease that outlives its graph: a new graph of the same kind, which the allocator
    // would place where the old one was, is not taken for it.
    auto gone = std::make_shared<ThrowsAtSecondTick>();
    TreeDriveLease held = TreeDriveLease::TryAcquire(gone);
    ASSERT_TRUE(held);
    gone.reset();
    auto next = std::make_shared<ThrowsAtSecondTick>();
    next->finish = true;
    EXPECT_TRUE(runner.Run(next).IsCompletedSuccessfully());
    EXPECT_EQ(next->starts, 1);
}

// Many graphs leased at once and given back out of order: each reads driven exactly while
// its own lease is held, and a second lease on it is refused meanwhile.
TEST_F(RunnerTest, LeasesOfManyGraphsAreKeptApart) {
    std::vector<NodePtr> graphs;
    for (int i = 0; i < 12; ++i)
        graphs.push_back(std::make_shared<FuncNode>([] { return NodeStatus::Success; }));
    std::vector<TreeDriveLease> leases;
    for (int i = 0; i < 12; ++i) {
        const NodePtr& graph = graphs[static_cast<std::size_t>((i * 5) % 12)]; // a scrambled order
        leases.push_back(TreeDriveLease::TryAcquire(graph));
        ASSERT_TRUE(leases.back());
        EXPECT_FALSE(TreeDriveLease::TryAcquire(graph));
    }
    for (int i = 0; i < 12; i += 2) leases[static_cast<std::size_t>(i)].Release();
    for (int i = 0; i < 12; ++i) {
        const NodePtr& graph = graphs[static_cast<std::size_t>((i * 5) % 12)];
        EXPECT_EQ(TreeDriveLease::IsDriven(graph), i % 2 == 1) << "graph " << (i * 5) % 12;
    }
    leases.clear();
    for (const NodePtr& graph : graphs) EXPECT_FALSE(TreeDriveLease::IsDriven(graph));
    EXPECT_TRUE(TreeDriveLease::TryAcquire(graphs.front()));
}

// The waits resume on the dispatcher's main thread, so a run begun on another thread
// would be ticked on two threads: it is refused before the tree is touched.
TEST_F(RunnerTest, ARunFromAnotherThreadIsRefusedWithAFault) {
    BehaviorTreeRunner runner(1000);
    auto tree = r.Node("a", "RS");
    Engine::Task<> run = Engine::Task<>::CompletedTask();
    std::thread([&] { run = runner.Run(tree); }).join();
    ASSERT_TRUE(run.IsFaulted());
    try {
        std::rethrow_exception(run.Exception());
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("RecordingNode was started off the main thread"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(tree->starts, 0);
    EXPECT_FALSE(TreeDriveLease::IsDriven(tree));

    // The same runner on the main thread runs it.
    Engine::Task<> onMain = runner.Run(tree);
    EXPECT_EQ(tree->starts, 1);
    Step(1000ms);
    EXPECT_TRUE(onMain.IsCompletedSuccessfully());
}

TEST_F(RunnerTest, DroppingTheRunnerDoesNotEndItsRun) {
    auto tree = r.Node("a", "RRS");
    Engine::Task<> run = BehaviorTreeRunner(1000).Run(tree);
    Step(1000ms);
    Step(1000ms);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(tree->ends, 1);
}

TEST_F(RunnerTest, EndWithOtherRunnerDetachesTheSubtree) {
    auto inner = r.Node("in", "RRS");
    NodePtr node = BehaviorTreeExtensions::EndWithOtherRunner(inner, 1000);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(r.trace->Text(), "in+ in"); // started and ticked inside the enclosing tick

    EXPECT_EQ(node->Execute(), NodeStatus::Success); // still running: no second runner
    EXPECT_EQ(inner->starts, 1);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u);

    Step(1000ms);
    Step(1000ms);
    EXPECT_EQ(r.trace->Text(), "in+ in in in in-");
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(RunnerTest, AFaultOfADetachedRunIsLogged) {
    auto inner = std::make_shared<ThrowsAtSecondTick>();
    NodePtr node = BehaviorTreeExtensions::EndWithOtherRunner(inner, 1000);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    Step(1000ms);
    EXPECT_TRUE(log->Contains("tick two"));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    inner->finish = true;
    EXPECT_EQ(node->Execute(), NodeStatus::Success); // the graph is free again
    EXPECT_EQ(inner->starts, 2);
    EXPECT_EQ(inner->ends, 1);
}

} // namespace
