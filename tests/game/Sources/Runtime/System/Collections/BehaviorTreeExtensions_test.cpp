/*
 * Checks that a node hosting a tree takes its argument from a property at each start and reuses
 * its run instruction component.
 */
#include "game/Sources/Runtime/System/Collections/BehaviorTreeExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace Client::Runtime {
namespace {

using namespace BehaviorTree::Engine::Testing;

TEST_F(HostingTest, RunWithOwnInstructionReadsTheValueWhenTheNodeStarts) {
    Engine::GameObject& object = Object("Hosted");
    auto& tree = object.AddComponent<FuncTreeOf<int>>();
    tree.m_disableCache = true;
    tree.build = [this](int value) { return Node(std::string("t").append(std::to_string(value)), {"success"}); };
    auto source = std::make_shared<BehaviorTree::StateProperty<int>>(1);

    // The property still holds 1 here, and that value must never reach the tree: the recorded
    // arguments are 2 and 3, the values at the two starts.
    const BehaviorTree::NodePtr node = BehaviorTreeExtensions::RunWithOwnInstruction(Engine::Ref<FuncTreeOf<int>>(&tree), source);
    source->SetValue(2);
    node->OnStart();
    EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
    node->OnEnd();
    Step();
    source->SetValue(3);
    node->OnStart();
    node->Execute();
    node->OnEnd();
    EXPECT_EQ(tree.arguments, (std::vector<int>{2, 3}));
    // A component added on every run would pile up on the object.
    EXPECT_EQ(object.GetComponents<BehaviorTree::IRunInstruction>().size(), 1u) << "one instruction, reused";
}

} // namespace
} // namespace Client::Runtime
