// Builders for commands with a result: ICommand<..., TOutput>,
// IAsyncCommand<..., TOutput> and ICancelableAsyncCommand<..., TOutput>, with zero to
// three inputs given as values or as properties, the output given or produced and the
// error given or produced.

#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCancelableAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommand.h"
#include "tests/packages/behaviortree/Extensions/Commands/Extensions/CommandFakes.h"

using namespace BehaviorTree;
using namespace CommandFakes;
namespace CE = BehaviorTree::CommandExtensions;

namespace {

enum class Family { Sync, Async, Cancelable };
enum class Variant { GivenOutput, ProducedOutput, ProducedOutputAndError };

template <Family F, typename... In>
struct FamilyTypes;
template <typename... In>
struct FamilyTypes<Family::Sync, In...> {
    using Command = JoinCommand<In...>;
    using Node = ExecuteCommand<In..., std::string>;
};
template <typename... In>
struct FamilyTypes<Family::Async, In...> {
    using Command = AsyncJoin<In...>;
    using Node = ExecuteAsyncCommand<In..., std::string>;
};
template <typename... In>
struct FamilyTypes<Family::Cancelable, In...> {
    using Command = CancelableJoin<In...>;
    using Node = ExecuteCancelableAsyncCommand<In..., std::string>;
};

// The inputs by position are an int, a string and a double.
template <typename T>
T First();
template <>
int First<int>() { return 1; }
template <>
std::string First<std::string>() { return "two"; }
template <>
double First<double>() { return 3.5; }
template <typename T>
T Second();
template <>
int Second<int>() { return 10; }
template <>
std::string Second<std::string>() { return "twenty"; }
template <>
double Second<double>() { return 30.5; }

struct Places {
    StatePropertyPtr<std::string> givenOutput = std::make_shared<StateProperty<std::string>>("given");
    ErrorPropertyPtr givenError = std::make_shared<StateProperty<std::exception_ptr>>();
    ReadOnlyPropertyPtr<std::string> producedOutput;
    ReadOnlyPropertyPtr<std::exception_ptr> producedError;
    std::shared_ptr<Engine::CancellationTokenSource> source = std::make_shared<Engine::CancellationTokenSource>();
};

// One call of the builder under test, with the inputs spelled out in parameter order.
template <Family F, Variant V, typename C, typename... Inputs>
NodePtr Build(Places& p, const std::shared_ptr<C>& command, const Inputs&... input) {
    if constexpr (F == Family::Sync) {
        if constexpr (V == Variant::GivenOutput)
            return CE::ExecuteAsNode(command, input..., p.givenOutput, p.givenError);
        if constexpr (V == Variant::ProducedOutput)
            return CE::ExecuteAsNode(command, input..., Out(p.producedOutput), p.givenError);
        if constexpr (V == Variant::ProducedOutputAndError)
            return CE::ExecuteAsNode(command, input..., Out(p.producedOutput), Out(p.producedError));
    } else {
        if constexpr (V == Variant::GivenOutput)
            return CE::ExecuteAsNode(command, input..., p.givenOutput, p.givenError, p.source);
        if constexpr (V == Variant::ProducedOutput)
            return CE::ExecuteAsNode(command, input..., Out(p.producedOutput), p.givenError, p.source);
        if constexpr (V == Variant::ProducedOutputAndError)
            return CE::ExecuteAsNode(command, input..., Out(p.producedOutput), Out(p.producedError), p.source);
    }
}

// One run of an activation: Success or Failure after the task (if any) ended as the
// command was told. Sync nodes are ticked twice, asynchronous ones three times.
template <Family F, typename C>
NodeStatus Activate(INode& node, C& command) {
    node.OnStart();
    NodeStatus status;
    if constexpr (F == Family::Sync) {
        status = node.Execute();
        EXPECT_EQ(node.Execute(), status);
    } else {
        if (command.immediately == AsyncRuns<std::string>::Outcome::Pending) {
            EXPECT_EQ(node.Execute(), NodeStatus::Running);
            command.CompleteLast();
        }
        status = node.Execute();
        EXPECT_EQ(node.Execute(), status);
    }
    node.OnEnd();
    return status;
}

template <Family F, Variant V, bool PropertyInputs, typename... In>
void CheckShape() {
    using Types = FamilyTypes<F, In...>;
    auto command = std::make_shared<typename Types::Command>();
    Places p;
    std::tuple<std::shared_ptr<CountingProperty<In>>...> properties{Counting<In>(First<In>())...};

    NodePtr node;
    if constexpr (PropertyInputs) {
        node = std::apply([&](const auto&... input) { return Build<F, V>(p, command, input...); }, properties);
    } else {
        node = Build<F, V>(p, command, First<In>()...);
    }

    // Built: the node of the table; produced places exist and hold defaults; nothing ran.
    ASSERT_NE(std::dynamic_pointer_cast<typename Types::Node>(node), nullptr);
    const ReadOnlyPropertyPtr<std::string> output = V == Variant::GivenOutput ? p.givenOutput : p.producedOutput;
    const ReadOnlyPropertyPtr<std::exception_ptr> error =
        V == Variant::ProducedOutputAndError ? p.producedError : p.givenError;
    ASSERT_NE(output, nullptr);
    ASSERT_NE(error, nullptr);
    if (V != Variant::GivenOutput) {
        EXPECT_EQ(output->Value(), "");
    }
    EXPECT_EQ(error->Value(), nullptr);
    auto reads = [&] {
        return std::apply([](const auto&... input) { return std::vector<int>{input->reads...}; }, properties);
    };
    EXPECT_EQ(reads(), std::vector<int>(sizeof...(In), 0));
    if constexpr (F == Family::Sync) {
        EXPECT_TRUE(command->calls.empty());
    } else {
        EXPECT_TRUE(command->runs.empty());
    }

    // A run passes the inputs and writes the result. Properties are read at every tick
    // by a synchronous node, once per start by an asynchronous one.
    EXPECT_EQ(Activate<F>(*node, *command), NodeStatus::Success);
    EXPECT_EQ(output->Value(), Join(First<In>()...));
    const int readsPerRun = F == Family::Sync ? 2 : 1;
    EXPECT_EQ(reads(), std::vector<int>(sizeof...(In), PropertyInputs ? readsPerRun : 0));

    // Changed properties reach the next run; plain values stay as built.
    std::apply(
        [](const auto&... input) {
            (input->SetValue(Second<typename std::decay_t<decltype(*input)>::ValueType>()), ...);
        },
        properties);
    EXPECT_EQ(Activate<F>(*node, *command), NodeStatus::Success);
    const std::string second = PropertyInputs ? Join(Second<In>()...) : Join(First<In>()...);
    EXPECT_EQ(output->Value(), second);

    // A failed run keeps the output and records the exception.
    if constexpr (F == Family::Sync) {
        command->fail = true;
        EXPECT_EQ(Activate<F>(*node, *command), NodeStatus::Failure);
        EXPECT_TRUE(Holds<CommandFailed>(error->Value()));
    } else {
        command->immediately = AsyncRuns<std::string>::Outcome::Fault;
        EXPECT_EQ(Activate<F>(*node, *command), NodeStatus::Failure);
        EXPECT_EQ(error->Value(), command->Last().completion.Task().Exception());

        // A cancelled task has no result: Failure with a task-cancelled error.
        command->immediately = AsyncRuns<std::string>::Outcome::Cancel;
        EXPECT_EQ(Activate<F>(*node, *command), NodeStatus::Failure);
        EXPECT_TRUE(Holds<Engine::TaskCanceledError>(error->Value()));

        EXPECT_FALSE(command->Last().token.IsCancellationRequested());
        p.source->Cancel();
        EXPECT_TRUE(command->Last().token.IsCancellationRequested());
    }
    EXPECT_EQ(output->Value(), second);
}

struct ShapeRow {
    std::string name;
    void (*check)();
};

template <Family F, Variant V>
void AddShapes(std::vector<ShapeRow>& rows, const std::string& family) {
    const std::string variant = V == Variant::GivenOutput      ? "output given"
                                : V == Variant::ProducedOutput ? "output produced"
                                                               : "output and error produced";
    const std::string prefix = family + ", " + variant + ", ";
    rows.push_back({prefix + "no input", &CheckShape<F, V, false>});
    rows.push_back({prefix + "one value", &CheckShape<F, V, false, int>});
    rows.push_back({prefix + "one property", &CheckShape<F, V, true, int>});
    rows.push_back({prefix + "two values", &CheckShape<F, V, false, int, std::string>});
    rows.push_back({prefix + "two properties", &CheckShape<F, V, true, int, std::string>});
    rows.push_back({prefix + "three values", &CheckShape<F, V, false, int, std::string, double>});
    rows.push_back({prefix + "three properties", &CheckShape<F, V, true, int, std::string, double>});
}

template <Family F>
void AddFamily(std::vector<ShapeRow>& rows, const std::string& family) {
    AddShapes<F, Variant::GivenOutput>(rows, family);
    AddShapes<F, Variant::ProducedOutput>(rows, family);
    AddShapes<F, Variant::ProducedOutputAndError>(rows, family);
}

TEST(CommandExtensionsWithResult, EveryShapeBuildsItsNodeAndReadsItsArgumentsWhenTheNodeRuns) {
    std::vector<ShapeRow> rows;
    AddFamily<Family::Sync>(rows, "sync");
    AddFamily<Family::Async>(rows, "async");
    AddFamily<Family::Cancelable>(rows, "cancelable");
    ASSERT_EQ(rows.size(), 63u);
    for (const ShapeRow& row : rows) {
        SCOPED_TRACE(row.name);
        row.check();
    }
}

TEST(CommandExtensionsWithResult, TheAsyncThreeInputFormWithTheOutputBeforeTheThirdInputKeepsTheInputOrder) {
    auto command = std::make_shared<AsyncJoin<int, std::string, double>>();
    auto input1 = Counting(1);
    auto input2 = Counting<std::string>("two");
    auto input3 = Counting(3.5);
    auto error = std::make_shared<StateProperty<std::exception_ptr>>();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    ReadOnlyPropertyPtr<std::string> output;

    NodePtr node = CE::ExecuteAsNode(command, input1, input2, Out(output), input3, error, source);
    ASSERT_NE((std::dynamic_pointer_cast<ExecuteAsyncCommand<int, std::string, double, std::string>>(node)), nullptr);
    ASSERT_NE(output, nullptr); // handed back before the node exists
    EXPECT_EQ(output->Value(), "");

    command->immediately = AsyncRuns<std::string>::Outcome::Complete;
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), "1|two|3.5");

    // The same order without a source or error.
    ReadOnlyPropertyPtr<std::string> other;
    NodePtr plain = CE::ExecuteAsNode(command, input1, input2, Out(other), input3);
    plain->OnStart();
    EXPECT_EQ(plain->Execute(), NodeStatus::Success);
    EXPECT_EQ(other->Value(), "1|two|3.5");
    EXPECT_FALSE(command->Last().token.CanBeCanceled());
}

// A call in the standard order whose third input is a ReadOnlyPropertyPtr of the
// result type: the output is marked Out(...), so the form with the output before the
// third input cannot take the third input for the output.
template <typename C, typename... Args>
concept Buildable = requires(std::shared_ptr<C> command, Args&&... args) {
    CE::ExecuteAsNode(command, std::forward<Args>(args)...);
};

template <typename C>
void CheckThirdInputOfTheResultType() {
    auto command = std::make_shared<C>();
    ReadOnlyPropertyPtr<int> input1 = Counting(1);
    ReadOnlyPropertyPtr<std::string> input2 = Counting<std::string>("two");
    ReadOnlyPropertyPtr<std::string> input3 = Counting<std::string>("three");
    const ReadOnlyPropertyPtr<std::string> third = input3;
    ReadOnlyPropertyPtr<std::string> output;

    // A bare variable in the output place is no output: the call does not compile.
    static_assert(!Buildable<C, ReadOnlyPropertyPtr<int>&, ReadOnlyPropertyPtr<std::string>&,
                             ReadOnlyPropertyPtr<std::string>&, ReadOnlyPropertyPtr<std::string>&>);
    static_assert(Buildable<C, ReadOnlyPropertyPtr<int>&, ReadOnlyPropertyPtr<std::string>&,
                            ReadOnlyPropertyPtr<std::string>&, Out<std::string>>);

    NodePtr node = CE::ExecuteAsNode(command, input1, input2, input3, Out(output));
    EXPECT_EQ(input3, third) << "the third input is left alone";
    ASSERT_NE(output, nullptr);
    EXPECT_NE(output, input3);
    if constexpr (requires { command->immediately; })
        command->immediately = AsyncRuns<std::string>::Outcome::Complete;
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), "1|two|three");
    EXPECT_EQ(input3->Value(), "three");
}

TEST(CommandExtensionsWithResult, AThirdInputOfTheResultTypeIsNeverTakenForTheOutput) {
    {
        SCOPED_TRACE("sync");
        CheckThirdInputOfTheResultType<JoinCommand<int, std::string, std::string>>();
    }
    {
        SCOPED_TRACE("async");
        CheckThirdInputOfTheResultType<AsyncJoin<int, std::string, std::string>>();
    }
    {
        SCOPED_TRACE("cancelable");
        CheckThirdInputOfTheResultType<CancelableJoin<int, std::string, std::string>>();
    }
}

// A reference-type value given at build is shared, not copied: changes to the object
// are seen; a value type is copied.
TEST(CommandExtensionsWithResult, APlainInputIsCapturedAtBuildAndAReferenceTypeStaysShared) {
    struct Box {
        int value = 1;
    };
    struct ReadBox final : Commands::ICommand<std::shared_ptr<Box>, int> {
        int Execute(std::shared_ptr<Box> box) override { return box->value; }
    };
    auto box = std::make_shared<Box>();
    ReadOnlyPropertyPtr<int> output;
    NodePtr node = CE::ExecuteAsNode(std::make_shared<ReadBox>(), box, Out(output));
    box->value = 7;
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), 7);

    int plain = 5;
    auto command = std::make_shared<JoinCommand<int>>();
    ReadOnlyPropertyPtr<std::string> text;
    NodePtr copied = CE::ExecuteAsNode(command, plain, Out(text));
    plain = 6;
    EXPECT_EQ(copied->Execute(), NodeStatus::Success);
    EXPECT_EQ(text->Value(), "5");
}

// A cancelable command upcast to its IAsyncCommand builds the plain node; passed as
// itself it builds the cancelable one.
TEST(CommandExtensionsWithResult, TheCommandsStaticTypeChoosesTheFamily) {
    auto command = std::make_shared<CancelableJoin<int>>();
    ReadOnlyPropertyPtr<std::string> output;
    NodePtr cancelable = CE::ExecuteAsNode(command, 1, Out(output));
    EXPECT_NE((std::dynamic_pointer_cast<ExecuteCancelableAsyncCommand<int, std::string>>(cancelable)), nullptr);
    std::shared_ptr<Commands::IAsyncCommand<int, std::string>> plain = command;
    NodePtr async = CE::ExecuteAsNode(plain, 1, Out(output));
    EXPECT_NE((std::dynamic_pointer_cast<ExecuteAsyncCommand<int, std::string>>(async)), nullptr);
}

} // namespace
