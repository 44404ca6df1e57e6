// Builders for asynchronous commands without result: INoResponseAsyncCommand<...>
// with one to three inputs, the command as an object or a property, the error given
// or produced, and the cancellation source in the position each form takes it.

#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "packages/behaviortree/Extensions/Commands/ExecuteNoResponseAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteNoResponseAsyncCommandFromState.h"
#include "tests/packages/behaviortree/Extensions/Commands/Extensions/CommandFakes.h"

using namespace BehaviorTree;
using namespace CommandFakes;
namespace CE = BehaviorTree::CommandExtensions;

namespace {

// Given is an error property that the test creates and passes in; Produced is one that the builder
// hands back through Out.
enum class Error { Given, Produced };

// Everything one row needs. CheckRow creates a fresh one, so events, runs and a cancelled source
// never carry over to the next row.
template <typename... In>
struct Env {
    using Command = NoResponseAsync<In...>;
    // The trace and the command must be declared before commandProperty: members are initialised
    // in declaration order, and its initialiser uses both.
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<Command> command = std::make_shared<Command>();
    std::shared_ptr<CountingProperty<std::shared_ptr<Commands::INoResponseAsyncCommand<In...>>>> commandProperty =
        Counting<std::shared_ptr<Commands::INoResponseAsyncCommand<In...>>>(command, "command", trace);
    std::shared_ptr<StateProperty<std::exception_ptr>> givenError =
        std::make_shared<StateProperty<std::exception_ptr>>();
    // Null until Build passes it through Out. Rows with a given error leave it null.
    ReadOnlyPropertyPtr<std::exception_ptr> producedError;
    std::shared_ptr<Engine::CancellationTokenSource> source = std::make_shared<Engine::CancellationTokenSource>();
};

// The builder call of the row, arguments in the form's own order.
template <bool CommandProperty, Error E, typename Environment, typename... Inputs>
NodePtr Build(Environment& e, const Inputs&... input) {
    // The branches are chosen at compile time and the discarded ones are not instantiated, so a
    // row only needs the overload that it names. One input with a command object is the special
    // case: a given error comes after the source, a produced one before it.
    if constexpr (sizeof...(Inputs) == 1 && !CommandProperty) {
        // The source has no default here, and stands before a given error.
        if constexpr (E == Error::Given)
            return CE::ExecuteAsNode(e.command, input..., e.source, e.givenError);
        else
            return CE::ExecuteAsNode(e.command, input..., Out(e.producedError), e.source);
    } else if constexpr (CommandProperty) {
        // With a command property the source is last for either kind of error, whatever the number
        // of inputs.
        if constexpr (E == Error::Given)
            return CE::ExecuteAsNode(e.commandProperty, input..., e.givenError, e.source);
        else
            return CE::ExecuteAsNode(e.commandProperty, input..., Out(e.producedError), e.source);
    } else {
        // Two or more inputs with a command object: the source is last here as well.
        if constexpr (E == Error::Given)
            return CE::ExecuteAsNode(e.command, input..., e.givenError, e.source);
        else
            return CE::ExecuteAsNode(e.command, input..., Out(e.producedError), e.source);
    }
}

// An input argument: a counting property (traced as "read a" ...) or a plain value.
template <bool IsProperty, std::size_t I, typename Environment>
auto MakeInput(Environment& e) {
    using T = InputType<I>;
    // The two branches return different types, a property pointer or a bare value, which an auto
    // return type permits only because if constexpr drops the other branch.
    if constexpr (IsProperty) {
        // The name follows the position: I = 0 gives "a", I = 1 gives "b". CheckRow builds its
        // expected events by the same rule, so both must change together.
        return Counting<T>(ValueAt<T>(0), std::string(1, static_cast<char>('a' + I)), e.trace);
    } else {
        return ValueAt<T>(0);
    }
}

// One bool per input: the length of the pack sets the number of inputs and each bool selects
// property or plain value. <true, false> means two inputs, the first a property and the second a
// value.
template <bool CommandProperty, Error E, bool... InputIsProperty>
void CheckRow() {
    constexpr std::size_t N = sizeof...(InputIsProperty);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        using Environment = Env<InputType<I>...>;
        Environment e;
        // Kept in a tuple because the property objects are needed again after the build, when
        // their values are changed.
        auto inputs = std::make_tuple(MakeInput<InputIsProperty, I>(e)...);
        NodePtr node = std::apply([&](const auto&... input) { return Build<CommandProperty, E>(e, input...); }, inputs);

        // Built: the node of the table, a produced error exists; nothing read or started.
        if constexpr (CommandProperty) {
            ASSERT_NE(std::dynamic_pointer_cast<ExecuteNoResponseAsyncCommandFromState<InputType<I>...>>(node),
                      nullptr);
        } else {
            ASSERT_NE(std::dynamic_pointer_cast<ExecuteNoResponseAsyncCommand<InputType<I>...>>(node), nullptr);
        }
        // Chosen only after Build, since a produced error does not exist before it.
        const ReadOnlyPropertyPtr<std::exception_ptr> error = E == Error::Produced ? e.producedError : e.givenError;
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->Value(), nullptr);
        EXPECT_TRUE(e.trace->events.empty());
        EXPECT_TRUE(e.command->runs.empty());

        // The start reads the command property, then the inputs in order, and starts the
        // command; ticks only poll.
        node->OnStart();
        // For a command property with inputs <true, false> this becomes "read command", "read a".
        // The comma fold pushes in index order, and void() gives the plain inputs a branch that
        // does nothing.
        std::vector<std::string> expected;
        if (CommandProperty)
            expected.push_back("read command");
        ((InputIsProperty ? expected.push_back(std::string("read ") + static_cast<char>('a' + I)) : void()), ...);
        EXPECT_EQ(e.trace->events, expected);
        ASSERT_EQ(e.command->runs.size(), 1u);
        EXPECT_EQ(e.command->Last().inputs, Join(ValueAt<InputType<I>>(0)...));
        // The task is still open, so the tick reports Running until CompleteLast ends it.
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        e.command->CompleteLast();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        // Two ticks have passed and the list has not grown, so neither the command property nor an
        // input was read again.
        EXPECT_EQ(e.trace->events, expected);
        node->OnEnd();

        // Changed properties reach the next start; plain values stay as built.
        auto change = [](auto& input) {
            // The requires test is false for plain values, which have no SetValue, so the lambda
            // leaves them alone. Properties move from test value 0 to test value 1.
            if constexpr (requires { input->SetValue(input->Value()); }) {
                using T = typename std::decay_t<decltype(*input)>::ValueType;
                input->SetValue(ValueAt<T>(1));
            }
        };
        std::apply([&](auto&... input) { (change(input), ...); }, inputs);
        node->OnStart();
        // Each position is expected on its own: with <true, false> the first input has its second
        // value and the other still has its first.
        EXPECT_EQ(e.command->Last().inputs, Join(ValueAt<InputType<I>>(InputIsProperty ? 1 : 0)...));

        // A cancelled task is a success; a fault is a failure with the task's exception.
        e.command->CancelLast();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();
        EXPECT_EQ(error->Value(), nullptr);
        // With the outcome preset, the next run has already faulted by the first tick, so no
        // Running comes in between.
        e.command->immediately = AsyncRuns<void>::Outcome::Fault;
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Failure);
        node->OnEnd();
        // Compares identity: the node must store the exception object held by the task, not a new
        // one of the same type.
        EXPECT_EQ(error->Value(), e.command->Last().completion.Task().Exception());

        // The token comes from the source.
        EXPECT_FALSE(e.command->Last().token.IsCancellationRequested());
        // Done after every start of the row, so none of the runs above begins with a cancelled
        // token. The last run is over by now, yet its recorded token still follows the source.
        e.source->Cancel();
        EXPECT_TRUE(e.command->Last().token.IsCancellationRequested());
    }(std::make_index_sequence<N>{});
}

// The instantiations of CheckRow differ in template arguments but share the signature void(), so
// plain function pointers can hold them all in one table.
struct Row {
    const char* name;
    void (*check)();
};

TEST(CommandExtensionsNoResponseAsync, EachFormBuildsItsNodeAndReadsItsArgumentsAtTheStart) {
    // The template arguments read: command property or not, kind of error, then one bool per
    // input. <true, Error::Given, false> is a command property, a given error and one plain value.
    const std::vector<Row> rows = {
        {"object, value, source then error given", &CheckRow<false, Error::Given, false>},
        {"object, value, error produced then source", &CheckRow<false, Error::Produced, false>},
        {"object, property, source then error given", &CheckRow<false, Error::Given, true>},
        {"object, property, error produced then source", &CheckRow<false, Error::Produced, true>},
        {"command property, value, error given", &CheckRow<true, Error::Given, false>},
        {"command property, value, error produced", &CheckRow<true, Error::Produced, false>},
        {"command property, property, error given", &CheckRow<true, Error::Given, true>},
        {"command property, property, error produced", &CheckRow<true, Error::Produced, true>},
        {"two values, error given", &CheckRow<false, Error::Given, false, false>},
        {"two values, error produced", &CheckRow<false, Error::Produced, false, false>},
        {"value and property, error given", &CheckRow<false, Error::Given, false, true>},
        {"property and value, error given", &CheckRow<false, Error::Given, true, false>},
        {"two properties, error given", &CheckRow<false, Error::Given, true, true>},
        {"two properties, error produced", &CheckRow<false, Error::Produced, true, true>},
        {"three values, error given", &CheckRow<false, Error::Given, false, false, false>},
        {"three values, error produced", &CheckRow<false, Error::Produced, false, false, false>},
        {"three properties, error given", &CheckRow<false, Error::Given, true, true, true>},
        {"three properties, error produced", &CheckRow<false, Error::Produced, true, true, true>},
    };
    for (const Row& row : rows) {
        // All rows fail at the same lines inside CheckRow; the trace adds the row's name to the
        // message. A failed ASSERT ends its own row and the loop goes on.
        SCOPED_TRACE(row.name);
        row.check();
    }
}

TEST(CommandExtensionsNoResponseAsync, WithoutSourceTheTokenNeverCancelsAndWithoutErrorAFaultIsTheStatusAlone) {
    auto command = std::make_shared<NoResponseAsync<int>>();
    command->immediately = AsyncRuns<void>::Outcome::Fault;
    // The null stands in the place of the source, which this form requires, and the error is left
    // out.
    NodePtr node = CE::ExecuteAsNode(command, 1, nullptr);
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Failure);
    // Stronger than asking whether cancellation was requested: a token from a live source would
    // also answer no to that, but could still be cancelled later.
    EXPECT_FALSE(command->Last().token.CanBeCanceled());

    // The property holds the concrete fake type rather than the interface, and the builder accepts
    // it. Here both the source and the error are left to their defaults.
    auto property = std::make_shared<StateProperty<std::shared_ptr<NoResponseAsync<int>>>>(command);
    NodePtr fromState = CE::ExecuteAsNode(property, 2);
    fromState->OnStart();
    EXPECT_EQ(fromState->Execute(), NodeStatus::Failure);
    // Both nodes share one command, so the input "2" shows that the last run came from the second
    // node; the first was built with 1.
    EXPECT_EQ(command->Last().inputs, "2");
    EXPECT_FALSE(command->Last().token.CanBeCanceled());
}

} // namespace
