/*
 * Ticks ExecuteCommand and ExecuteCommandFromState nodes directly and checks how a run becomes a
 * node status: Success with the result written to the output property, or Failure with the caught
 * exception stored in the error property. Small fake commands record their calls and throw on
 * request. The tests hold the same command and property objects as the node, so they can change an
 * input, the command slot or the fail flag between two ticks and see what the next run picks up.
 */
#include "packages/behaviortree/Extensions/Commands/ExecuteCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommandFromState.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include "engine/Core/Errors.h"
#include "tests/packages/behaviortree/PropertyOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace BehaviorTree;

namespace {

using BehaviorTreeTest::Prop;

// Joins its inputs; throws when told to. Records every call.
struct TextNumberJoinCommand final : Commands::ICommand<std::string, int, std::string> {
    std::string Execute(std::string text, int number) override {
        // Recorded before the throw, so a failed run still counts as a call. The log form has a
        // colon and the result has none: ("a", 1) is logged as "a:1" and returns "a1".
        calls.push_back(text + ":" + std::to_string(number));
        if (fail) throw std::runtime_error("join failed");
        return text + std::to_string(number);
    }
    bool fail = false;
    std::vector<std::string> calls;
};

// Neither input nor result. The counter rises before the throw, so failed and successful runs both
// count.
struct CountCommand final : Commands::ICommand<> {
    void Execute() override {
        ++calls;
        if (fail) throw Engine::InvalidOperationError("count failed");
    }
    bool fail = false;
    int calls = 0;
};

// The result is fixed at construction, so the output value tells which instance ran.
struct ConstantCommand final : Commands::ICommand<int> {
    explicit ConstantCommand(int value) : value(value) {}
    int Execute() override { return value; }
    int value;
};

// Gives each argument its own decimal place, so swapped inputs would show: 1, 2, 3 gives 100 + 20
// + 3 = 123, while 3, 2, 1 would give 321.
struct Summer final : Commands::ICommand<int, int, int, int> {
    int Execute(int a, int b, int c) override { return a * 100 + b * 10 + c; }
};

TEST(ExecuteCommand, RunsTheCommandWithTheCurrentInputsAtEveryTick) {
    auto command = std::make_shared<TextNumberJoinCommand>();
    auto text = Prop<std::string>("a");
    auto number = Prop(1);
    auto output = Prop<std::string>();
    ExecuteCommand<std::string, int, std::string> node(command, text, number, output);

    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), "a1");
    number->SetValue(2);
    EXPECT_EQ(node.Execute(), NodeStatus::Success); // no new start: a second run
    EXPECT_EQ(output->Value(), "a2");
    EXPECT_EQ(command->calls, (std::vector<std::string>{"a:1", "a:2"}));

    auto out3 = Prop(0);
    ExecuteCommand<int, int, int, int> three(std::make_shared<Summer>(), Prop(1), Prop(2), Prop(3), out3);
    // Ticked without OnStart: a synchronous run needs no start beforehand.
    EXPECT_EQ(three.Execute(), NodeStatus::Success);
    EXPECT_EQ(out3->Value(), 123);
}

TEST(ExecuteCommand, AFailedRunKeepsTheOutputAndStoresTheVeryException) {
    auto command = std::make_shared<TextNumberJoinCommand>();
    auto output = Prop<std::string>("before");
    auto error = Prop<std::exception_ptr>();
    ExecuteCommand<std::string, int, std::string> node(command, Prop<std::string>("x"), Prop(7), output, error);

    command->fail = true;
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    EXPECT_EQ(output->Value(), "before");
    // This copy keeps the first exception object alive. Two exception_ptr values are equal only
    // when they refer to the same object, so the comparisons below test identity, not type or
    // message.
    const std::exception_ptr first = error->Value();
    ASSERT_TRUE(first);
    EXPECT_THROW(std::rethrow_exception(first), std::runtime_error);

    command->fail = false; // a success leaves the earlier exception in place
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), "x7");
    EXPECT_EQ(error->Value(), first);

    command->fail = true; // a new failure overwrites it
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    // Both failures have the same type and text; only the identity shows that a new exception was
    // stored.
    EXPECT_NE(error->Value(), first);
}

TEST(ExecuteCommand, FailuresOfEveryStepAreCaught) {
    auto command = std::make_shared<TextNumberJoinCommand>();
    // Shared by several nodes below, so each check must follow its own node's tick, before the
    // next failure overwrites the value.
    auto error = Prop<std::exception_ptr>();

    // An input whose read raises: the command does not run.
    auto raising = std::make_shared<FuncStateProperty<int>>([]() -> int { throw Engine::KeyNotFoundError(); });
    ExecuteCommand<std::string, int, std::string> badInput(command, Prop<std::string>("a"), raising, Prop<std::string>(), error);
    EXPECT_EQ(badInput.Execute(), NodeStatus::Failure);
    EXPECT_TRUE(command->calls.empty());
    EXPECT_THROW(std::rethrow_exception(error->Value()), Engine::KeyNotFoundError);

    // No output property: the command runs and the write fails.
    ExecuteCommand<std::string, int, std::string> noOutput(command, Prop<std::string>("a"), Prop(1), nullptr, error);
    EXPECT_EQ(noOutput.Execute(), NodeStatus::Failure);
    // The node before this one never reached the command, so the single call belongs to this run.
    EXPECT_EQ(command->calls.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(error->Value()), Engine::NullReferenceError);

    // No error property: Failure alone.
    auto counting = std::make_shared<CountCommand>();
    counting->fail = true;
    ExecuteCommand<> quiet(counting);
    EXPECT_EQ(quiet.Execute(), NodeStatus::Failure);
    counting->fail = false;
    EXPECT_EQ(quiet.Execute(), NodeStatus::Success);
    // Two ticks, two calls: the failed one is included.
    EXPECT_EQ(counting->calls, 2);

    // No command at all.
    ExecuteCommand<> none(nullptr, error);
    EXPECT_EQ(none.Execute(), NodeStatus::Failure);
    EXPECT_THROW(std::rethrow_exception(error->Value()), Engine::NullReferenceError);
}

TEST(ExecuteCommandFromState, ReadsTheCommandAtEveryRun) {
    // The slot is typed on the interface, so any command returning int can be put in while the
    // node exists.
    auto slot = Prop<std::shared_ptr<Commands::ICommand<int>>>(std::make_shared<ConstantCommand>(1));
    auto output = Prop(0);
    auto error = Prop<std::exception_ptr>();
    ExecuteCommandFromState<int> node(slot, output, error);

    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), 1);
    slot->SetValue(std::make_shared<ConstantCommand>(2));
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), 2);

    slot->SetValue(nullptr);
    // A null command ends as Failure instead of an exception leaving the tick, and the output
    // keeps the 2 of the run before.
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    EXPECT_EQ(output->Value(), 2);
    EXPECT_THROW(std::rethrow_exception(error->Value()), Engine::NullReferenceError);

    // The last type argument is the result: this command takes one int and returns one int.
    struct Twice final : Commands::ICommand<int, int> {
        int Execute(int value) override { return value * 2; }
    };
    auto input = Prop(21);
    ExecuteCommandFromState<int, int> withInput(Prop<std::shared_ptr<Commands::ICommand<int, int>>>(std::make_shared<Twice>()), input, output);
    EXPECT_EQ(withInput.Execute(), NodeStatus::Success);
    // The output still held 2 from the first node, so 21 * 2 = 42 can only come from this run.
    EXPECT_EQ(output->Value(), 42);

    auto counting = std::make_shared<CountCommand>();
    ExecuteCommandFromState<> plain(Prop<std::shared_ptr<Commands::ICommand<>>>(counting));
    EXPECT_EQ(plain.Execute(), NodeStatus::Success);
    EXPECT_EQ(counting->calls, 1);
}

} // namespace
