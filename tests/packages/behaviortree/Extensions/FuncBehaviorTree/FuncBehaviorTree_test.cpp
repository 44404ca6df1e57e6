/*
 * Tests the node that asks a factory for a subtree when it starts, ticks that subtree and ends it
 * with itself. The factory can be a tree object, a property holding one, or a plain function, and
 * its argument a fixed value or a property. Factory and argument are read at the start, so changes
 * take effect at the next one. The helper trees count or list their builds, and the recorder
 * writes down what happens to the nodes they return.
 */
#include "packages/behaviortree/Core/BehaviorTreeBase.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include "engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;
using FuncBehaviorTreeExtensions::ExecuteAsNode;

namespace {

// A tree factory that builds a new recording node per call, named after the call.
struct CountingTree final : BehaviorTreeBase<> {
    // The recorder is held by reference and must outlive the tree.
    explicit CountingTree(Recorder& recorder, std::string script) : recorder(recorder), script(std::move(script)) {}
    NodePtr Execute() override {
        // Counting before naming makes the first subtree T1 and the second T2, so the trace shows
        // which build an event belongs to.
        ++builds;
        return recorder.Node("T" + std::to_string(builds), script);
    }
    Recorder& recorder;
    std::string script;
    int builds = 0;
};

// Builds a node named after its argument.
struct NamedTree final : BehaviorTreeBase<std::string> {
    explicit NamedTree(Recorder& recorder) : recorder(recorder) {}
    NodePtr Execute(std::string name) override {
        // Noted at build time, so the list gives the arguments in the order of the starts, across
        // all nodes sharing this tree.
        built.push_back(name);
        return recorder.Node(name, "RS");
    }
    Recorder& recorder;
    std::vector<std::string> built;
};

TEST(FuncBehaviorTree, BuildsAFreshSubtreeAtEveryStartAndEndsItWithItself) {
    Recorder r;
    auto tree = std::make_shared<CountingTree>(r, "RS");
    NodePtr node = ExecuteAsNode(tree);
    EXPECT_EQ(tree->builds, 0); // nothing is built by the builder

    EXPECT_EQ(r.Drive(*node, "st"), "R");
    node->OnEnd(); // ended while running: the subtree is ended too
    // The second activation begins the script anew with R. The third tick still reaches the
    // subtree, which answers S again.
    EXPECT_EQ(r.Drive(*node, "sttte"), "RSS");
    EXPECT_EQ(tree->builds, 2);
    // A plus marks a start, a minus an end and a bare name a tick. T1 is ended before T2 is
    // started, and neither is ended twice.
    EXPECT_EQ(r.trace->Text(), "T1+ | T1 T1- T2+ | T2 | T2 | T2 T2-");
}

TEST(FuncBehaviorTree, PropertyFormsReadAtEveryStartOnly) {
    Recorder r;
    auto tree = std::make_shared<NamedTree>(r);
    auto name = std::make_shared<StateProperty<std::string>>("a");

    NodePtr byProperty = ExecuteAsNode(tree, name);
    byProperty->OnStart();
    name->SetValue("b"); // a change during the activation has no effect
    byProperty->Execute();
    byProperty->OnEnd();
    // The second start picks up the b stored during the first activation.
    byProperty->OnStart();
    byProperty->OnEnd();

    NodePtr byValue = ExecuteAsNode(tree, std::string("fixed"));
    byValue->OnStart();
    byValue->OnEnd();
    byValue->OnStart();
    byValue->OnEnd();
    EXPECT_EQ(tree->built, (std::vector<std::string>{"a", "b", "fixed", "fixed"}));

    // The factory as a property: read first, then the target.
    auto other = std::make_shared<NamedTree>(r);
    auto slot = std::make_shared<StateProperty<TreeFactoryPtr<std::string>>>(tree);
    NodePtr byFactoryProperty = ExecuteAsNode(slot, name);
    byFactoryProperty->OnStart();
    byFactoryProperty->OnEnd();
    // Swapping the factory affects the next start of the existing node, which then builds from the
    // other tree.
    slot->SetValue(other);
    byFactoryProperty->OnStart();
    byFactoryProperty->OnEnd();
    NodePtr byFactoryAndValue = ExecuteAsNode(slot, std::string("v"));
    byFactoryAndValue->OnStart();
    byFactoryAndValue->OnEnd();
    // The first start through the slot added this b after the two fixed entries; since the swap,
    // nothing more has reached the old tree.
    EXPECT_EQ(tree->built.back(), "b");
    EXPECT_EQ(other->built, (std::vector<std::string>{"b", "v"}));

    // A plain function with a target property.
    std::vector<int> seen;
    auto number = std::make_shared<StateProperty<int>>(5);
    // The function captures the list and the recorder by reference, so the node must not be
    // started after they are gone.
    NodePtr byFunction = ExecuteAsNode([&](int n) -> NodePtr { seen.push_back(n); return r.Node("F"); }, number);
    byFunction->OnStart();
    EXPECT_EQ(byFunction->Execute(), NodeStatus::Success);
    EXPECT_EQ(seen, (std::vector<int>{5}));
}

TEST(FuncBehaviorTree, FactoryProblemsLeaveOnStart) {
    NodePtr raising = ExecuteAsNode([]() -> NodePtr { throw Engine::InvalidOperationError("no tree"); });
    EXPECT_THROW(raising->OnStart(), Engine::InvalidOperationError);
    // A factory that returns no node is reported at the start, and not later when the missing
    // subtree would be ticked.
    NodePtr empty = ExecuteAsNode([]() -> NodePtr { return nullptr; });
    EXPECT_THROW(empty->OnStart(), Engine::NullReferenceError);
    // A null factory can be wrapped without error; the failure comes at the start.
    NodePtr noTree = ExecuteAsNode(TreeFactoryPtr<>());
    EXPECT_THROW(noTree->OnStart(), Engine::NullReferenceError);
}

} // namespace
