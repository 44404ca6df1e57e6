/*
 * Builds assignment nodes from plain values, properties and functions, changes the source
 * afterwards, runs the nodes and looks at the target. A plain value is fixed when the node is
 * built, while a property, a function or a condition is evaluated during Execute. Null parts and
 * failing setters show up as exceptions from Execute, not as a Failure status.
 */
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "packages/behaviortree/Extensions/Ternary/TernaryOperators.h"

#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree/PropertyOf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::StatePropertyOperators;

namespace {

using BehaviorTreeTest::Prop;

// A property that records every write, to show a write happens at every run.
template <typename T>
struct WriteLog {
    std::vector<T> writes;
    T stored{};
    // Both lambdas capture this, so a WriteLog has to stay where it was created: the property of a
    // copy would go on writing into the original object.
    std::shared_ptr<AnonymousStateProperty<T>> property = std::make_shared<AnonymousStateProperty<T>>(
        [this] { return stored; }, [this](T v) { stored = v; writes.push_back(v); });
};

TEST(Assign, AFixedValueIsTheBuildTimeSnapshot) {
    WriteLog<int> target;
    int source = 4;
    auto node = Assign(target.property, source);
    // The node already holds 4, so this change must not reach either of the two runs below.
    source = 9;
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(target.writes, (std::vector<int>{4, 4})) << "an equal value is written again";
}

TEST(Assign, APropertySourceIsCopiedAtEachRun) {
    auto target = Prop<std::string>();
    auto source = Prop<std::string>("a");
    auto node = Assign(target, source);
    source->SetValue("b");
    EXPECT_EQ(target->Value(), "") << "nothing is read when built";
    node->Execute();
    EXPECT_EQ(target->Value(), "b");
    // Without another Execute the target keeps "b", since the node copies when it runs and sets up
    // no link between the two properties.
    source->SetValue("c");
    EXPECT_EQ(target->Value(), "b");
}

TEST(Assign, AFunctionSourceIsCalledOncePerRunAndNeverWhenBuilt) {
    auto target = Prop<int>();
    int calls = 0;
    // Two runs produce 10 and then 20. One extra call while building would end at 30 with three
    // calls counted.
    auto node = Assign(target, [&] { return ++calls * 10; });
    EXPECT_EQ(calls, 0);
    node->Execute();
    node->Execute();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(target->Value(), 20);
}

TEST(Assign, AFixedReferenceKeepsPointingAtTheSameObject) {
    auto object = std::make_shared<std::string>("x");
    auto target = Prop<std::shared_ptr<std::string>>();
    // The shared pointer itself is the fixed value here, not a property to read from, so the
    // snapshot copies the pointer and a later change of the string is visible through the target.
    auto node = Assign(target, object);
    *object = "changed";
    node->Execute();
    EXPECT_EQ(target->Value(), object);
}

TEST(Assign, DefaultAndNull) {
    auto i = Prop<int>(3);
    auto b = Prop<bool>(true);
    auto f = Prop<float>(2.5f);
    AssignDefault(i)->Execute();
    AssignDefault(b)->Execute();
    AssignDefault(f)->Execute();
    EXPECT_EQ(i->Value(), 0);
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(f->Value(), 0.0f);

    // The optional starts with 5 and the pointer below starts non-null, so both checks fail if
    // AssignNull writes nothing.
    auto optional = Prop<std::optional<int>>(5);
    AssignNull(optional)->Execute();
    EXPECT_FALSE(optional->Value().has_value());
    auto reference = Prop<std::shared_ptr<int>>(std::make_shared<int>(1));
    AssignNull(reference)->Execute();
    EXPECT_EQ(reference->Value(), nullptr);
}

TEST(AssignTernary, ChoosesByAFixedFlagAPropertyOrACondition) {
    auto target = Prop<int>();
    AssignTernary(target, true, 1, 2)->Execute();
    EXPECT_EQ(target->Value(), 1);

    auto flag = Prop<bool>(false);
    // This node is built once and run twice, so the move from 2 to 1 must come from reading flag
    // again.
    auto byProperty = AssignTernary(target, flag, 1, 2);
    byProperty->Execute();
    EXPECT_EQ(target->Value(), 2);
    flag->SetValue(true);
    byProperty->Execute();
    EXPECT_EQ(target->Value(), 1);

    int checks = 0;
    // True on odd checks, so the first run picks 10 and the second 20. A final count of 2 shows
    // that the condition is evaluated once per run.
    auto condition = std::make_shared<ConditionNode>([&] { return ++checks % 2 == 1; });
    auto byCondition = AssignTernary(target, condition, 10, 20);
    byCondition->Execute();
    EXPECT_EQ(target->Value(), 10);
    byCondition->Execute();
    EXPECT_EQ(target->Value(), 20);
    EXPECT_EQ(checks, 2);
}

TEST(Assign, MissingPiecesBuildAndFailWhenRun) {
    StatePropertyPtr<int> none;
    // Built outside EXPECT_THROW, which shows that a null target is accepted until Execute. The
    // cases below do the same for a null property, an empty function and a null condition.
    auto node = Assign(none, 1);
    EXPECT_THROW(node->Execute(), Engine::NullReferenceError);
    EXPECT_THROW(Assign(Prop<int>(), std::shared_ptr<StateProperty<int>>{})->Execute(), Engine::NullReferenceError);
    EXPECT_THROW(Assign(Prop<int>(), std::function<int()>{})->Execute(), Engine::NullReferenceError);
    EXPECT_THROW(AssignTernary(Prop<int>(), ConditionPtr{}, 1, 2)->Execute(), Engine::NullReferenceError);
}

TEST(Assign, AnErrorOfTheSetterLeavesTheNode) {
    auto failing = std::make_shared<AnonymousStateProperty<int>>([] { return 0; },
                                                                 [](int) { throw Engine::InvalidOperationError("no"); });
    // The setter's own exception type passes through Execute unchanged instead of being turned
    // into NodeStatus::Failure.
    EXPECT_THROW(Assign(failing, 1)->Execute(), Engine::InvalidOperationError);
}

} // namespace
