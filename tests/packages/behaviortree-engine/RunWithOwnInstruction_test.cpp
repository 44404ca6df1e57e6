/*
 * Checks the helper that returns a node which, when executed, starts another object's tree on an
 * instruction of that object. The helper picks or adds the instruction as soon as it is called,
 * but the tree is built only when the node executes. The node answers Success without waiting for
 * the started tree, so the tests read the trace and the instruction to see what really ran.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeLateUpdateInstruction.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

using BehaviorTreeExtensions::RunWithOwnInstruction;

struct RunWithOwnInstructionTest : HostingTest {
    ::Engine::GameObject& other = Object("Other");
    // Declared after the object it is added to, since members are initialized in that order.
    FuncTree& tree = other.AddComponent<FuncTree>();

    RunWithOwnInstructionTest() {
        // Runs at each build and makes a fresh node; the builds counter shows when that happens.
        tree.build = [this] { return Node("t", {"running", "success"}); };
    }
    // Counts by interface, so an instruction of either type is included.
    int Instructions() const { return static_cast<int>(other.GetComponents<IRunInstruction>().size()); }
};

TEST_F(RunWithOwnInstructionTest, ReusesAnInstructionAlreadyOnTheObjectWhateverItsType) {
    auto& late = other.AddComponent<BehaviorTreeLateUpdateInstruction>();
    // Asks for a yield instruction, but the late-update one already present is taken and nothing
    // is added.
    NodePtr node = RunWithOwnInstruction<BehaviorTreeYieldInstruction>(::Engine::Ref<ComponentBehaviorTree<>>(&tree));
    EXPECT_EQ(Instructions(), 1);
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success) << "does not wait for the started tree";
    EXPECT_EQ(late.Status(), NodeStatus::Running);
    EXPECT_EQ(trace.Take(), (Lines{"t.start"})) << "the late-update instruction only starts it";
}

// Without a template argument the helper adds a yield instruction, here with the EndOfFrame
// default.
TEST_F(RunWithOwnInstructionTest, AddsOneYieldInstructionWhenThereIsNoneAndARefusedRunStillSucceeds) {
    NodePtr node = RunWithOwnInstruction(::Engine::Ref<ComponentBehaviorTree<>>(&tree));
    EXPECT_EQ(Instructions(), 1);
    auto added = other.GetComponent<BehaviorTreeYieldInstruction>();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->m_updateType, BehaviorTreeYieldInstruction::UpdateType::EndOfFrame);
    EXPECT_EQ(tree.builds, 0) << "nothing is built before the node runs";

    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    // The added instruction ticks once inside Run, so the tree is still running when the node
    // executes again.
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick"}));
    // The instruction refuses this run with a log message, yet the node's answer stays Success.
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_TRUE(log->Contains("BehaviorTreeYieldInstruction: currently running!"));
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"t.tick", "t.end"}));
    EXPECT_EQ(RunWithOwnInstruction(::Engine::Ref<ComponentBehaviorTree<>>(&tree)) != nullptr, true);
    EXPECT_EQ(Instructions(), 1) << "a second call finds the added instruction";
}

TEST_F(RunWithOwnInstructionTest, TreeWithArgumentGetsTheSourceGivenAtBuild) {
    auto& treeOf = other.AddComponent<FuncTreeOf<int>>();
    treeOf.m_disableCache = true;
    treeOf.build = [this](int value) { return Node(fmt::format("t{}", value), {"success"}); };
    // The 4 is stored with the node and reaches build only at Execute, which names the tree t4.
    NodePtr node = RunWithOwnInstruction(::Engine::Ref<FuncTreeOf<int>>(&treeOf), 4);
    node->OnStart();
    node->Execute();
    EXPECT_EQ(trace.Take(), (Lines{"t4.start", "t4.tick", "t4.end"}));
}

// The node is created while the component is alive, and OnStart does not touch it. Only Execute
// uses the reference, so the error appears there.
TEST_F(RunWithOwnInstructionTest, DestroyedTreeComponentRaisesAtTheTick) {
    NodePtr node = RunWithOwnInstruction(::Engine::Ref<ComponentBehaviorTree<>>(&tree));
    ::Engine::Object::DestroyImmediate(&tree);
    node->OnStart();
    EXPECT_THROW(node->Execute(), ::Engine::DestroyedObjectError);
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
