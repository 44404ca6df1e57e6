// Builders for commands without inputs and without result: ICommand<>,
// IAsyncCommand<>, ICancelableAsyncCommand<>, their command properties, and the
// rethrowing TryExecuteAsNode.

#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommandFromState.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCancelableAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCommandFromState.h"
#include "tests/packages/behaviortree/Extensions/Commands/Extensions/CommandFakes.h"
#include "tests/packages/behaviortree/RecordingNode.h"

using namespace BehaviorTree;
using namespace CommandFakes;
namespace CE = BehaviorTree::CommandExtensions;

namespace {

// Drives the builders for commands without inputs through a table of calls and a few separate
// cases. A row's lambda builds a node from a fresh ActionEnv, and the main test then ticks that
// node by hand while the fakes in the same environment count runs, property reads and errors. Kind
// picks which fake is inspected and whether the synchronous or the asynchronous script applies.
// Asynchronous runs stay pending until the test ends them through AsyncRuns, so the order of
// OnStart, Execute and completion calls matters. The later tests cover omitted arguments, a
// property of a concrete command type, and TryExecuteAsNode alone and inside a Sequence.
enum class Kind { Sync, Async, Cancelable };

// The fakes, properties, error place and token source that one row may use. Member initializers
// run in declaration order, so sync and async must stay above the properties that are built from
// them.
struct ActionEnv {
    std::shared_ptr<ActionCommand> sync = std::make_shared<ActionCommand>();
    std::shared_ptr<AsyncAction> async = std::make_shared<AsyncAction>();
    std::shared_ptr<CancelableAction> cancelable = std::make_shared<CancelableAction>();
    // Holds the same object as `sync`, so a run that reaches the command through the property
    // still shows up in sync->calls.
    std::shared_ptr<CountingProperty<std::shared_ptr<Commands::ICommand<>>>> syncProperty =
        Counting<std::shared_ptr<Commands::ICommand<>>>(sync);
    std::shared_ptr<CountingProperty<std::shared_ptr<Commands::IAsyncCommand<>>>> asyncProperty =
        Counting<std::shared_ptr<Commands::IAsyncCommand<>>>(async);
    std::shared_ptr<StateProperty<std::exception_ptr>> givenError =
        std::make_shared<StateProperty<std::exception_ptr>>();
    // Null until a build lambda passes it through Out(...); rows with a given error leave it null.
    ReadOnlyPropertyPtr<std::exception_ptr> produced;
    std::shared_ptr<Engine::CancellationTokenSource> source = std::make_shared<Engine::CancellationTokenSource>();

    // Both asynchronous fakes derive from AsyncRuns<void>, so a base reference lets one script
    // drive either. Kind::Sync would fall through to `async`; the test leaves the loop body for
    // synchronous rows before it calls this.
    AsyncRuns<void>& Runs(Kind kind) {
        if (kind == Kind::Cancelable)
            return *cancelable;
        return *async;
    }
};

// One builder call with its expectations. The flags must agree with what `build` passes:
// fromProperty sets the expected read counts, and producedError decides which error place is
// inspected.
struct ActionRow {
    const char* name;
    Kind kind;
    bool fromProperty;
    bool producedError;
    std::function<NodePtr(ActionEnv&)> build;
    std::function<bool(const NodePtr&)> isExpectedNode;
};

// False for a null node as well as for another type; a type derived from N would also match.
template <typename N>
bool Is(const NodePtr& node) { return std::dynamic_pointer_cast<N>(node) != nullptr; }

// Built once, on the first call, and shared afterwards. The lambdas capture nothing and take the
// environment as a parameter, so the table holds no state from a run.
const std::vector<ActionRow>& Rows() {
    static const std::vector<ActionRow> rows = {
        {"async, error given", Kind::Async, false, false,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.async, e.givenError, e.source); }, Is<ExecuteAsyncCommand<>>},
        {"async, error produced", Kind::Async, false, true,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.async, Out(e.produced), e.source); }, Is<ExecuteAsyncCommand<>>},
        {"async property, error given", Kind::Async, true, false,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.asyncProperty, e.givenError, e.source); },
         Is<ExecuteAsyncCommandFromState<>>},
        {"async property, error produced", Kind::Async, true, true,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.asyncProperty, Out(e.produced), e.source); },
         Is<ExecuteAsyncCommandFromState<>>},
        {"cancelable, error given", Kind::Cancelable, false, false,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.cancelable, e.givenError, e.source); },
         Is<ExecuteCancelableAsyncCommand<>>},
        {"cancelable, error produced", Kind::Cancelable, false, true,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.cancelable, Out(e.produced), e.source); },
         Is<ExecuteCancelableAsyncCommand<>>},
        {"sync, error given", Kind::Sync, false, false,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.sync, e.givenError); }, Is<ExecuteCommand<>>},
        {"sync, error produced", Kind::Sync, false, true,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.sync, Out(e.produced)); }, Is<ExecuteCommand<>>},
        {"sync property, error given", Kind::Sync, true, false,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.syncProperty, e.givenError); }, Is<ExecuteCommandFromState<>>},
        {"sync property, error produced", Kind::Sync, true, true,
         [](ActionEnv& e) { return CE::ExecuteAsNode(e.syncProperty, Out(e.produced)); },
         Is<ExecuteCommandFromState<>>},
    };
    return rows;
}

// Rows that pass the command itself count as 0. Kind::Cancelable would read asyncProperty here,
// which is harmless as no row combines it with a property.
int PropertyReads(const ActionEnv& e, const ActionRow& row) {
    if (!row.fromProperty)
        return 0;
    return row.kind == Kind::Sync ? e.syncProperty->reads : e.asyncProperty->reads;
}

TEST(CommandExtensionsWithoutResult, EachFormBuildsItsNodeAndReadsItsArgumentsWhenTheNodeRuns) {
    for (const ActionRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        // A new environment per row, because counters and run lists must start empty and a source
        // cancelled at the end of one row stays cancelled.
        ActionEnv e;
        NodePtr node = row.build(e);

        // Built: the node of the table, nothing run or read, a produced error exists.
        ASSERT_TRUE(row.isExpectedNode(node));
        EXPECT_EQ(e.sync->calls, 0);
        EXPECT_TRUE(e.async->runs.empty() && e.cancelable->runs.empty());
        EXPECT_EQ(PropertyReads(e, row), 0);
        if (row.producedError) {
            ASSERT_NE(e.produced, nullptr);
            EXPECT_EQ(e.produced->Value(), nullptr);
        }
        // Chosen after the build, since `produced` is filled in by it; picked earlier, this would
        // copy a null pointer.
        const ReadOnlyPropertyPtr<std::exception_ptr> error = row.producedError ? e.produced : e.givenError;

        if (row.kind == Kind::Sync) {
            // One complete run per tick; a command property is read at every tick.
            node->OnStart();
            EXPECT_EQ(node->Execute(), NodeStatus::Success);
            EXPECT_EQ(node->Execute(), NodeStatus::Success);
            node->OnEnd();
            // Two ticks within one activation give two calls, so a synchronous node does not
            // remember its first Success.
            EXPECT_EQ(e.sync->calls, 2);
            EXPECT_EQ(PropertyReads(e, row), row.fromProperty ? 2 : 0);

            e.sync->fail = true;
            node->OnStart();
            EXPECT_EQ(node->Execute(), NodeStatus::Failure);
            node->OnEnd();
            EXPECT_TRUE(Holds<CommandFailed>(error->Value()));
            // The rest of the body needs a task to poll, which synchronous rows do not have.
            continue;
        }

        // Asynchronous: started once per activation, polled at every tick; a command
        // property is read at the start only.
        AsyncRuns<void>& runs = e.Runs(row.kind);
        node->OnStart();
        // The run is recorded by OnStart, before any tick. The assertion also protects
        // CompleteLast below, which takes the back of this list.
        ASSERT_EQ(runs.runs.size(), 1u);
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        runs.CompleteLast();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();
        // Three ticks but one start, hence one read.
        EXPECT_EQ(PropertyReads(e, row), row.fromProperty ? 1 : 0);

        // Takes effect when the next run starts: the fake ends the task before returning it, so
        // the first tick already sees the fault.
        runs.immediately = AsyncRuns<void>::Outcome::Fault;
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Failure);
        node->OnEnd();
        // Equal exception_ptr values refer to the same exception object, so this checks identity
        // and not just the type.
        EXPECT_EQ(error->Value(), runs.Last().completion.Task().Exception());
        // Kept to compare after the cancelled run, which must leave the recorded error untouched
        // for the plain asynchronous command.
        const std::exception_ptr fault = error->Value();

        // A cancelled task: success without a result, a failure for a cancelable command.
        runs.immediately = AsyncRuns<void>::Outcome::Cancel;
        node->OnStart();
        if (row.kind == Kind::Cancelable) {
            EXPECT_EQ(node->Execute(), NodeStatus::Failure);
            EXPECT_TRUE(Holds<Engine::TaskCanceledError>(error->Value()));
        } else {
            EXPECT_EQ(node->Execute(), NodeStatus::Success);
            EXPECT_EQ(error->Value(), fault); // never cleared
        }
        node->OnEnd();
        // Three activations so far (completed, faulted, cancelled) at one read each.
        EXPECT_EQ(PropertyReads(e, row), row.fromProperty ? 3 : 0);

        // The token comes from the source given at build.
        EXPECT_FALSE(runs.Last().token.IsCancellationRequested());
        e.source->Cancel();
        EXPECT_TRUE(runs.Last().token.IsCancellationRequested());
    }
}

// Covers the calls that leave out the optional arguments. The fault must not escape Execute even
// though there is no place to record it.
TEST(CommandExtensionsWithoutResult, WithoutErrorOrSourceAFailureIsTheStatusAloneAndTheTokenNeverCancels) {
    auto sync = std::make_shared<ActionCommand>();
    sync->fail = true;
    NodePtr syncNode = CE::ExecuteAsNode(sync);
    EXPECT_EQ(syncNode->Execute(), NodeStatus::Failure);

    auto async = std::make_shared<AsyncAction>();
    async->immediately = AsyncRuns<void>::Outcome::Fault;
    NodePtr asyncNode = CE::ExecuteAsNode(async);
    asyncNode->OnStart();
    EXPECT_EQ(asyncNode->Execute(), NodeStatus::Failure);
    asyncNode->OnEnd();
    EXPECT_FALSE(async->Last().token.CanBeCanceled());
}

TEST(CommandExtensionsWithoutResult, APropertyOfAConcreteCommandIsViewedAsTheInterface) {
    auto sync = std::make_shared<ActionCommand>();
    // The element type is the concrete ActionCommand, not ICommand<>, so the builder has to adapt
    // the property to the interface type.
    auto property = std::make_shared<StateProperty<std::shared_ptr<ActionCommand>>>(sync);
    NodePtr node = CE::ExecuteAsNode(property);
    EXPECT_TRUE(Is<ExecuteCommandFromState<>>(node));
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(sync->calls, 1);

    // A property that holds no command fails the run.
    property->SetValue(nullptr);
    ReadOnlyPropertyPtr<std::exception_ptr> error;
    // Building over a null command succeeds; the missing command is noticed when the node runs and
    // is reported through the error place.
    NodePtr failing = CE::ExecuteAsNode(property, Out(error));
    EXPECT_EQ(failing->Execute(), NodeStatus::Failure);
    EXPECT_TRUE(Holds<Engine::NullReferenceError>(error->Value()));
}

struct TryRow {
    const char* name;
    bool fromProperty;
};

// Three activations on one node: completed, cancelled, faulted. In each, the first Execute must
// come before the fake is told to end, because that tick starts the command; on the first
// activation Last() would otherwise reach into an empty list, and later it would return the
// previous, finished run.
TEST(CommandExtensionsWithoutResult, TryExecuteAsNodeRethrowsAFaultFromTheTickInWhichItIsSeen) {
    for (const TryRow row : {TryRow{"object", false}, TryRow{"property", true}}) {
        SCOPED_TRACE(row.name);
        ActionEnv e;
        NodePtr node = row.fromProperty ? CE::TryExecuteAsNode(e.asyncProperty, e.source)
                                        : CE::TryExecuteAsNode(e.async, e.source);
        EXPECT_TRUE(e.async->runs.empty());

        // Running, then Success; a cancelled task also counts as Success.
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        e.async->CompleteLast();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();

        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Running); // the Selector starts its child at the first tick
        e.async->CancelLast();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();

        // A fault: Running until it is seen, then that very exception leaves the tick.
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        e.async->FaultLast();
        std::exception_ptr raised;
        // Caught by hand instead of with EXPECT_THROW, so that the exception_ptr can be compared
        // with the one stored in the task.
        try {
            node->Execute();
        } catch (...) {
            raised = std::current_exception();
        }
        // Still null if the tick did not throw.
        ASSERT_NE(raised, nullptr);
        EXPECT_EQ(raised, e.async->Last().completion.Task().Exception());
        EXPECT_TRUE(Holds<CommandFailed>(raised));

        // One run per activation, and for the property row one read per run, although the node was
        // ticked six times.
        EXPECT_EQ(e.async->runs.size(), 3u);
        EXPECT_EQ(e.asyncProperty->reads, row.fromProperty ? 3 : 0);
        e.source->Cancel();
        EXPECT_TRUE(e.async->Last().token.IsCancellationRequested());
    }
}

TEST(CommandExtensionsWithoutResult, TryExecuteAsNodeInsideASequenceStopsTheTickWithTheException) {
    BehaviorTreeTest::Recorder recorder;
    auto async = std::make_shared<AsyncAction>();
    // The task is already faulted when it is returned, so a single tick of the sequence is enough
    // to reach the exception.
    async->immediately = AsyncRuns<void>::Outcome::Fault;
    auto after = recorder.Node("after");
    Sequence sequence({CE::TryExecuteAsNode(async), after});
    sequence.OnStart();
    EXPECT_THROW(sequence.Execute(), CommandFailed);
    // The exception leaves the sequence before it moves on, so the second child is not even
    // started.
    EXPECT_EQ(after->starts, 0);
}

} // namespace
