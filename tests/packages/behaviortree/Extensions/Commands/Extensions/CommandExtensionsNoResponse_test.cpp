// Builders for synchronous commands without result: INoResponseCommand<...> with one
// to three inputs, the command as an object or a property, inputs as values,
// properties or a function. Each builds an ActionNode.

#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/packages/behaviortree/Extensions/Commands/Extensions/CommandFakes.h"

using namespace BehaviorTree;
using namespace CommandFakes;
namespace CE = BehaviorTree::CommandExtensions;

namespace {

// PropertyInputs applies to all N inputs together: either each is a counting property or each is a
// plain value.
template <bool CommandProperty, bool PropertyInputs, std::size_t N>
void CheckRow() {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        using Command = RecordingNoResponse<InputType<I>...>;
        using Interface = Commands::INoResponseCommand<InputType<I>...>;
        // Shared by the command and the properties, so reads and executions land in one list and
        // their relative order can be compared.
        auto trace = std::make_shared<Trace>();
        auto command = std::make_shared<Command>();
        command->name = "first";
        command->trace = trace;
        // Created for every row but handed to the builder only when CommandProperty is set.
        auto commandProperty = Counting<std::shared_ptr<Interface>>(command, "command", trace);
        auto inputs = std::make_tuple(
            Counting<InputType<I>>(ValueAt<InputType<I>>(0), std::string(1, static_cast<char>('a' + I)), trace)...);

        NodePtr node;
        // Generic, so one call expression serves both the command object and the command property;
        // the type of target selects the overload.
        auto build = [&](const auto& target) {
            if constexpr (PropertyInputs) {
                return CE::ExecuteAsNode(target, std::get<I>(inputs)...);
            } else {
                // The node gets plain values and never sees the tuple of properties, so no read
                // events can appear in these rows.
                return CE::ExecuteAsNode(target, ValueAt<InputType<I>>(0)...);
            }
        };
        if constexpr (CommandProperty) {
            node = build(commandProperty);
        } else {
            node = build(command);
        }

        // An ActionNode; nothing read or executed while building.
        ASSERT_NE(std::dynamic_pointer_cast<ActionNode>(node), nullptr);
        EXPECT_TRUE(trace->events.empty());

        // Each tick reads the command property, then the inputs in order, then executes.
        std::vector<std::string> expected;
        // With a command property and two property inputs the full list is "read command", "read
        // a", "read b", "execute first".
        if (CommandProperty)
            expected.push_back("read command");
        if (PropertyInputs)
            (expected.push_back(std::string("read ") + static_cast<char>('a' + I)), ...);
        expected.push_back("execute first");
        // No OnStart comes before this tick: the action does its whole work in Execute.
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        EXPECT_EQ(trace->events, expected);
        EXPECT_EQ(command->calls, std::vector<std::string>{Join(ValueAt<InputType<I>>(0)...)});

        // The next tick, with no new start, sees changed properties; values stay as built.
        (std::get<I>(inputs)->SetValue(ValueAt<InputType<I>>(1)), ...);
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        // In rows with plain values the change above touches properties that the node does not
        // hold, so the values from the build are expected again.
        EXPECT_EQ(command->calls.back(), Join(ValueAt<InputType<I>>(PropertyInputs ? 1 : 0)...));

        // A command replaced in the property runs at the next tick.
        if constexpr (CommandProperty) {
            auto second = std::make_shared<Command>();
            commandProperty->SetValue(second);
            EXPECT_EQ(node->Execute(), NodeStatus::Success);
            EXPECT_EQ(second->calls.size(), 1u);
            // The first command keeps its two calls from the ticks above, so the third tick ran
            // the replacement alone.
            EXPECT_EQ(command->calls.size(), 2u);
            // The fail flag below is set on the first command, so it has to be back in the
            // property; otherwise the tick would run the second one and not throw.
            commandProperty->SetValue(command);
        }

        // An exception leaves the tick: never Failure.
        command->fail = true;
        EXPECT_THROW(node->Execute(), CommandFailed);
    }(std::make_index_sequence<N>{});
}

struct NoResponseRow {
    const char* name;
    void (*check)();
};

TEST(CommandExtensionsNoResponse, EachFormBuildsAnActionThatReadsItsArgumentsAtEveryTick) {
    // The template arguments are command property, property inputs and input count: <true, true,
    // 2> is a command property with two property inputs.
    const std::vector<NoResponseRow> rows = {
        {"object, value", &CheckRow<false, false, 1>},
        {"object, property", &CheckRow<false, true, 1>},
        {"command property, property", &CheckRow<true, true, 1>},
        {"object, two values", &CheckRow<false, false, 2>},
        {"object, two properties", &CheckRow<false, true, 2>},
        {"command property, two properties", &CheckRow<true, true, 2>},
        {"object, three values", &CheckRow<false, false, 3>},
        {"object, three properties", &CheckRow<false, true, 3>},
        {"command property, three properties", &CheckRow<true, true, 3>},
    };
    for (const NoResponseRow& row : rows) {
        // Names the row in failure messages, which otherwise point to the same lines of CheckRow
        // for every row.
        SCOPED_TRACE(row.name);
        row.check();
    }
}

TEST(CommandExtensionsNoResponse, AFunctionInputIsCalledOncePerTickBeforeTheCommandAndNeverAtBuild) {
    auto trace = std::make_shared<Trace>();
    auto command = std::make_shared<RecordingNoResponse<int>>();
    command->name = "command";
    command->trace = trace;
    // Captured by reference in the function below. It is declared before the node and so outlives
    // it, which keeps the reference valid at each tick.
    int calls = 0;
    NodePtr node = CE::ExecuteAsNode(command, [&] {
        trace->Add("function");
        // Returns 1 at the first tick and 2 at the second, so the recorded inputs show which call
        // fed which run.
        return ++calls;
    });
    ASSERT_NE(std::dynamic_pointer_cast<ActionNode>(node), nullptr);
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    // One function call directly before each execution: a cached value would leave out the second
    // "function", and an early call would put it in the wrong place.
    EXPECT_EQ(trace->events, (std::vector<std::string>{"function", "execute command", "function", "execute command"}));
    EXPECT_EQ(command->calls, (std::vector<std::string>{"1", "2"}));
}

TEST(CommandExtensionsNoResponse, AMissingCommandOrPropertyRaisesFromTheTick) {
    // A typed null pointer, so the builder can still deduce which command interface is meant; a
    // bare nullptr has no such type.
    std::shared_ptr<RecordingNoResponse<int>> none;
    EXPECT_THROW(CE::ExecuteAsNode(none, 1)->Execute(), Engine::NullReferenceError);

    // The property itself exists, only the command in it is null, so the node has something to
    // read at the tick.
    auto empty = std::make_shared<StateProperty<std::shared_ptr<Commands::INoResponseCommand<int>>>>();
    auto input = Counting(1);
    // Building with the empty property succeeds; the missing command shows only when the node is
    // ticked.
    NodePtr node = CE::ExecuteAsNode(empty, input);
    EXPECT_THROW(node->Execute(), Engine::NullReferenceError);
    EXPECT_EQ(input->reads, 1); // the inputs are read before the command is used
}

} // namespace
