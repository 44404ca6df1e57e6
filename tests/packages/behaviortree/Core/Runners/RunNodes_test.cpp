/*
 * Checks the nodes that start, stop and query a behavior tree runner against a fake runner that
 * stores the trees it receives without executing them. Assertions therefore look at which tree
 * reached which runner and at the status a node returned. Properties holding the runner, the tree,
 * the factory or an argument are changed between ticks, to show that nodes read them when executed
 * and not when built. The tree factories count builds or log arguments, so building can be told
 * apart from running.
 */
#include "packages/behaviortree/Core/BehaviorTreeBase.h"
#include "packages/behaviortree/Core/Nodes/Actions/BehaviorTree/RunBehaviorTree.h"
#include "packages/behaviortree/Core/Nodes/Actions/BehaviorTree/RunBehaviorTreeFromFunc.h"
#include "packages/behaviortree/Core/Nodes/Actions/BehaviorTree/StopBehaviorTree.h"
#include "packages/behaviortree/Core/Nodes/Conditions/BehaviorTree/IsBehaviorTreeFailure.h"
#include "packages/behaviortree/Core/Nodes/Conditions/BehaviorTree/IsBehaviorTreeRunning.h"
#include "packages/behaviortree/Core/Nodes/Conditions/BehaviorTree/IsBehaviorTreeSuccess.h"
#include "packages/behaviortree/Core/Runners/RunnableExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

// Records the trees it is asked to run and the stops; reports a settable status.
struct FakeInstruction final : IRunInstruction, IStopInstruction, IBehaviorTreeStatus {
    void Run(NodePtr tree) override { runs.push_back(std::move(tree)); }
    void Stop() override { ++stops; }
    NodeStatus Status() const override { return status; }
    std::vector<NodePtr> runs;
    int stops = 0;
    NodeStatus status = NodeStatus::Success;
};

// Returns a fresh node from each Execute, so two builds can be told apart by pointer as well as by
// the counter.
struct CountingTree final : BehaviorTreeBase<> {
    NodePtr Execute() override {
        ++builds;
        return std::make_shared<RecordingNode>("t", trace, "S");
    }
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    int builds = 0;
};

struct IntTree final : BehaviorTreeBase<int> {
    NodePtr Execute(int value) override {
        args.push_back(value);
        return std::make_shared<RecordingNode>("t", std::make_shared<Trace>(), "S");
    }
    std::vector<int> args;
};

TEST(RunBehaviorTree, HandsTheCurrentTreeToTheInstructionAtEveryTick) {
    Recorder r;
    auto instruction = std::make_shared<FakeInstruction>();
    NodePtr a = r.Node("a");
    NodePtr b = r.Node("b");
    auto slot = std::make_shared<StateProperty<NodePtr>>(a);
    RunBehaviorTree fromProperty(instruction, slot);
    RunBehaviorTree fixed(instruction, b);

    EXPECT_EQ(fromProperty.Execute(), NodeStatus::Success);
    // Both nodes already exist here, so only a node that rereads the property can hand over b
    // next.
    slot->SetValue(b);
    EXPECT_EQ(fromProperty.Execute(), NodeStatus::Success);
    EXPECT_EQ(fixed.Execute(), NodeStatus::Success);
    // The a comes from before the change; the two b entries are from fromProperty after it and
    // from fixed.
    EXPECT_EQ(instruction->runs, (std::vector<NodePtr>{a, b, b}));
    EXPECT_EQ(r.trace->Text(), ""); // the instruction, not the node, drives the tree
}

TEST(RunBehaviorTree, FromFuncFailsWithoutAFunctionOrATree) {
    auto instruction = std::make_shared<FakeInstruction>();
    // A null function gives Failure as a result, not an exception, and nothing reaches the runner.
    EXPECT_EQ(RunBehaviorTreeFromFunc(instruction, nullptr).Execute(), NodeStatus::Failure);
    int calls = 0;
    RunBehaviorTreeFromFunc none(instruction, [&]() -> NodePtr { ++calls; return nullptr; });
    EXPECT_EQ(none.Execute(), NodeStatus::Failure);
    EXPECT_EQ(none.Execute(), NodeStatus::Failure);
    // One call per tick: a null tree is not remembered, so a later tick could still get a real
    // one.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(instruction->runs.empty());

    Recorder r;
    NodePtr tree = r.Node("a");
    EXPECT_EQ(RunBehaviorTreeFromFunc(instruction, [&] { return tree; }).Execute(), NodeStatus::Success);
    EXPECT_EQ(instruction->runs, (std::vector<NodePtr>{tree}));
}

TEST(RunBehaviorTree, StopAndStatusConditionsReadTheRunnerAtEveryTick) {
    auto instruction = std::make_shared<FakeInstruction>();
    EXPECT_EQ(StopBehaviorTree{StopInstructionPtr(instruction)}.Execute(), NodeStatus::Success);
    EXPECT_EQ(RunnableExtensions::StopAsNode(instruction)->Execute(), NodeStatus::Success);
    EXPECT_EQ(instruction->stops, 2);

    IsBehaviorTreeRunning running{BehaviorTreeStatusPtr(instruction)};
    IsBehaviorTreeSuccess success{BehaviorTreeStatusPtr(instruction)};
    auto slot = std::make_shared<StateProperty<BehaviorTreeStatusPtr>>(instruction);
    IsBehaviorTreeFailure failure(slot);
    EXPECT_EQ(running.Execute(), NodeStatus::Failure);
    EXPECT_EQ(success.Execute(), NodeStatus::Success);
    instruction->status = NodeStatus::Running;
    EXPECT_EQ(running.Execute(), NodeStatus::Success);
    EXPECT_EQ(success.Execute(), NodeStatus::Failure);
    // Running counts as neither outcome, so the failure condition also answers Failure, meaning
    // that its test did not hold.
    EXPECT_EQ(failure.Execute(), NodeStatus::Failure);
    auto other = std::make_shared<FakeInstruction>();
    other->status = NodeStatus::Failure;
    // The first runner still reports Running, so the Success below can come only from the
    // replacement.
    slot->SetValue(other);
    EXPECT_EQ(failure.Execute(), NodeStatus::Success);
}

TEST(RunnableExtensions, RunAsNodeBuildsAndRunsAtEveryTick) {
    auto instruction = std::make_shared<FakeInstruction>();
    auto tree = std::make_shared<CountingTree>();
    NodePtr node = RunnableExtensions::RunAsNode(instruction, tree);
    // Wrapping the factory in a node builds nothing; the first build waits for the first tick.
    EXPECT_EQ(tree->builds, 0);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(tree->builds, 2);
    EXPECT_EQ(instruction->runs.size(), 2u);
    EXPECT_NE(instruction->runs[0], instruction->runs[1]);

    // Runner and factory as properties.
    auto other = std::make_shared<FakeInstruction>();
    auto runnerSlot = std::make_shared<StateProperty<RunInstructionPtr>>(instruction);
    auto treeSlot = std::make_shared<StateProperty<TreeFactoryPtr<>>>(tree);
    NodePtr viaProperties = RunnableExtensions::RunAsNode(runnerSlot, treeSlot);
    // Swapped after the node was built but before its first tick, so the run must land on other.
    runnerSlot->SetValue(other);
    viaProperties->Execute();
    EXPECT_EQ(other->runs.size(), 1u);

    // With an argument: captured, or read at every tick.
    auto intTree = std::make_shared<IntTree>();
    NodePtr captured = RunnableExtensions::RunAsNode(instruction, intTree, 7);
    auto target = std::make_shared<StateProperty<int>>(1);
    auto intSlot = std::make_shared<StateProperty<TreeFactoryPtr<int>>>(intTree);
    // runnerSlot now holds other, so both runs of this node go there, while captured uses
    // instruction.
    NodePtr read = RunnableExtensions::RunAsNode(runnerSlot, intSlot, target);
    captured->Execute();
    read->Execute();
    target->SetValue(2);
    read->Execute();
    // 7 was captured at construction; 1 and 2 are the values target held at the two ticks of read.
    EXPECT_EQ(intTree->args, (std::vector<int>{7, 1, 2}));
    // One run from viaProperties plus two from read make three.
    EXPECT_EQ(other->runs.size(), 3u);
}

} // namespace
