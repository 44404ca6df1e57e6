/*
 * Pins down the contract of the leaf nodes, the conditions and the two-way branch node. Callback
 * nodes refuse a missing callback when built, and conditions can be used both through Check and as
 * nodes through Execute. The branch node reads its condition in OnStart, forwards ticks to the
 * chosen branch, and forwards OnEnd to it as well, so its tests depend on the order start, tick,
 * end. Counters and a recorder show which callbacks, conditions and branches were really reached.
 */
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/AndCondition.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/OrCondition.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

// The count of 3 is one tick before OnStart plus two after it, so OnStart itself must not invoke
// the callback.
TEST(ActionNode, InvokesItsCallbackOncePerTickAndAlwaysSucceeds) {
    int calls = 0;
    ActionNode node([&] { ++calls; });
    EXPECT_EQ(node.Execute(), NodeStatus::Success); // no OnStart needed
    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(calls, 3);
}

// The error comes at construction, so a tree with a missing callback fails while it is being
// assembled and not at some later tick. TaskNode differs: it accepts a null function and answers
// Failure when ticked.
TEST(ActionNode, RejectsAMissingCallbackWhenBuilt) {
    EXPECT_THROW(ActionNode(nullptr), Engine::ArgumentNullError);
    EXPECT_THROW(FuncNode(nullptr), Engine::ArgumentNullError);
    EXPECT_THROW(ConditionNode(nullptr), Engine::ArgumentNullError);
    EXPECT_THROW(BehaviorTreeIf::Create(nullptr), Engine::ArgumentNullError);
}

// Answers a fixed value and counts its evaluations, which lets a test prove that a condition was
// skipped and not merely that the combined result was right.
struct CountingCondition final : ICondition {
    explicit CountingCondition(bool value) : value(value) {}
    bool Check() override {
        ++reads;
        return value;
    }
    bool value;
    int reads = 0;
};

TEST(Conditions, AndAndOrStopAtTheDecidingElement) {
    // With no elements nothing can decide the result, so each combination falls back to its
    // neutral value: true for And, false for Or.
    EXPECT_TRUE(AndCondition({}).Check());
    EXPECT_FALSE(OrCondition({}).Check());

    auto f = std::make_shared<CountingCondition>(false);
    auto t = std::make_shared<CountingCondition>(true);
    auto x = std::make_shared<CountingCondition>(true);
    // In {t, f, x} the false f settles And, and in {f, t, x} the true t settles Or. Both lists
    // share the same x, so its count staying at 0 covers both short circuits.
    EXPECT_FALSE(AndCondition({t, f, x}).Check());
    EXPECT_EQ(x->reads, 0);
    EXPECT_TRUE(OrCondition({f, t, x}).Check());
    EXPECT_EQ(x->reads, 0);
    EXPECT_TRUE(AndCondition({t, x}).Check());
    EXPECT_EQ(AndCondition({t, x}).Execute(), NodeStatus::Success);
}

// The lambda captures flag by reference, so the changed answer proves that the node keeps no
// result from the previous tick. No OnStart is needed in between.
TEST(Conditions, AConditionNodeIsEvaluatedAtEveryTick) {
    bool flag = false;
    ConditionNode node([&] { return flag; });
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    flag = true;
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_TRUE(static_cast<ICondition&>(node).Check());
}

// Then and Else hand back the owning pointer, so no node can exist without one.
static_assert(!std::is_constructible_v<BehaviorTreeIf, ConditionPtr>);
static_assert(!std::is_default_constructible_v<BehaviorTreeIf>);

TEST(BehaviorTreeIf, ThenAndElseReturnTheNodeItself) {
    const auto node = BehaviorTreeIf::Create(std::make_shared<ConditionNode>([] { return true; }));
    EXPECT_EQ(node->Then(ReturnFailure::Default()).get(), node.get());
    EXPECT_EQ(node->Else(ReturnSuccess::Default()).get(), node.get());
    // The pointer returned by Create is a temporary that dies at the end of this statement. Only
    // the owning pointer handed back by Else keeps the node alive for the calls below.
    NodePtr built = BehaviorTreeIf::Create(std::make_shared<ConditionNode>([] { return false; }))
                        ->Then(ReturnFailure::Default())
                        ->Else(ReturnSuccess::Default());
    built->OnStart();
    EXPECT_EQ(built->Execute(), NodeStatus::Success) << "the chain keeps the node alive";
}

// The expected trace holds just the bars of the two ticks: the Then branch is neither started,
// ticked nor ended, and the missing Else counts as Success.
TEST(BehaviorTreeIf, WithoutElseAFalseConditionSucceedsAndCallsNothing) {
    Recorder r;
    auto then = r.Node("T");
    auto node = BehaviorTreeIf::Create(std::make_shared<ConditionNode>([] { return false; }))->Then(then);
    EXPECT_EQ(r.Drive(*node, "stte"), "SS");
    EXPECT_EQ(r.trace->Text(), "| |");
}

TEST(BehaviorTreeIf, KeepsItsBranchWhileItRunsAndEndsIt) {
    Recorder r;
    bool flag = true;
    auto node = BehaviorTreeIf::Create(std::make_shared<ConditionNode>([&] { return flag; }))
                    ->Then(r.Node("T", "RRS"))
                    ->Else(r.Node("E"));
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Running);
    flag = false; // read only at OnStart
    EXPECT_EQ(node->Execute(), NodeStatus::Running);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    node->OnEnd();
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    node->OnEnd();
    // The first activation stays on T for three ticks although flag turned false after the first;
    // the second activation reads flag again and takes E. There are no bars because the node is
    // driven by hand here and not through Drive.
    EXPECT_EQ(r.trace->Text(), "T+ T T T T- E+ E E-");
}

TEST(BehaviorTreeIf, ASecondThenReplacesTheFirst) {
    Recorder r;
    auto node = BehaviorTreeIf::Create(std::make_shared<ConditionNode>([] { return true; }))
                    ->Then(r.Node("A"))
                    ->Then(r.Node("B"));
    EXPECT_EQ(r.Drive(*node, "ste"), "S");
    EXPECT_EQ(r.trace->Text(), "B+ | B B-");
}

// The condition is true, yet E is ticked, because the choice is made in OnStart and that call is
// left out. E answers F while T would answer Success, so the status alone tells which branch ran.
TEST(BehaviorTreeIf, ATickWithoutStartTakesTheElseBranch) {
    Recorder r;
    auto node = BehaviorTreeIf::Create(std::make_shared<ConditionNode>([] { return true; }))
                    ->Then(r.Node("T"))
                    ->Else(r.Node("E", "F"));
    EXPECT_EQ(node->Execute(), NodeStatus::Failure);
}

TEST(ConstantNodes, DefaultsAreSharedAndAnswerTheirStatus) {
    // Default hands out one shared instance per type, so repeated calls must yield the same
    // pointer. Building a separate ReturnSuccess directly remains possible.
    EXPECT_EQ(ReturnSuccess::Default().get(), ReturnSuccess::Default().get());
    EXPECT_EQ(ReturnFailure::Default().get(), ReturnFailure::Default().get());
    EXPECT_EQ(ReturnSuccess::Default()->Execute(), NodeStatus::Success);
    EXPECT_EQ(ReturnFailure::Default()->Execute(), NodeStatus::Failure);
    EXPECT_EQ(ReturnSuccess().Execute(), NodeStatus::Success);
}

} // namespace
