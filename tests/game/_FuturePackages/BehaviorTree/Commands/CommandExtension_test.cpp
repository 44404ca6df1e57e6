// The game's guarded command nodes: a failing command is logged once and reported as
// Failure; a succeeding one never starts the fallback.

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/Commands/CommandExtension.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/packages/behaviortree/Extensions/Commands/Extensions/CommandFakes.h"
#include "tests/packages/behaviortree/RecordingNode.h"

using namespace BehaviorTree;
using namespace CommandFakes;
namespace Guarded = Client::Runtime::CommandExtension;

namespace {

// The fakes and properties that one synchronous row works with. Members are initialised in
// declaration order, so a command must stand above the property that wraps it.
struct Env {
    std::shared_ptr<ActionCommand> action = std::make_shared<ActionCommand>();
    // Holds the same command object as `action`, so setting `action->fail` also reaches a node
    // that was built from the property.
    std::shared_ptr<StateProperty<std::shared_ptr<Commands::ICommand<>>>> actionProperty =
        std::make_shared<StateProperty<std::shared_ptr<Commands::ICommand<>>>>(action);
    std::shared_ptr<JoinCommand<int>> join = std::make_shared<JoinCommand<int>>();
    std::shared_ptr<JoinCommand<>> produce = std::make_shared<JoinCommand<>>();
    std::shared_ptr<RecordingNoResponse<int>> one = std::make_shared<RecordingNoResponse<int>>();
    std::shared_ptr<RecordingNoResponse<int, std::string>> two =
        std::make_shared<RecordingNoResponse<int, std::string>>();
    std::shared_ptr<StateProperty<std::shared_ptr<Commands::INoResponseCommand<int>>>> oneProperty =
        std::make_shared<StateProperty<std::shared_ptr<Commands::INoResponseCommand<int>>>>(one);
    std::shared_ptr<CancelableJoin<int>> cancelable = std::make_shared<CancelableJoin<int>>();
    std::shared_ptr<StateProperty<int>> number = std::make_shared<StateProperty<int>>(4);
    std::shared_ptr<StateProperty<std::string>> text = std::make_shared<StateProperty<std::string>>("t");
    // An output supplied by the caller, in contrast to `output`, which is filled in when a node is
    // built with Out.
    std::shared_ptr<StateProperty<std::string>> givenOutput = std::make_shared<StateProperty<std::string>>("given");
    ReadOnlyPropertyPtr<std::string> output;
};

// One overload under test. `build` and `makeFail` receive the same Env, so the failure is switched
// on after the node exists and the node has to meet it at run time.
struct SyncRow {
    const char* name;
    std::function<NodePtr(Env&)> build;
    std::function<void(Env&)> makeFail;
};

// Built once, at the first call. The lambdas capture nothing and get their Env as an argument, so
// the rows can be shared while each run of the loop has fakes of its own.
const std::vector<SyncRow>& SyncRows() {
    static const std::vector<SyncRow> rows = {
        {"ICommand", [](Env& e) { return Guarded::TryExecuteAsNode(e.action); }, [](Env& e) { e.action->fail = true; }},
        {"ICommand property", [](Env& e) { return Guarded::TryExecuteAsNode(e.actionProperty); },
         [](Env& e) { e.action->fail = true; }},
        {"ICommand<TInput, TOutput>, input property, output produced",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.join, e.number, Out(e.output)); },
         [](Env& e) { e.join->fail = true; }},
        {"ICommand<TInput, TOutput>, input value, output produced",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.join, 5, Out(e.output)); }, [](Env& e) { e.join->fail = true; }},
        {"ICommand<TOutput>, output produced", [](Env& e) { return Guarded::TryExecuteAsNode(e.produce, Out(e.output)); },
         [](Env& e) { e.produce->fail = true; }},
        {"ICommand<TOutput>, output given", [](Env& e) { return Guarded::TryExecuteAsNode(e.produce, e.givenOutput); },
         [](Env& e) { e.produce->fail = true; }},
        {"INoResponseCommand<TInput>, value", [](Env& e) { return Guarded::TryExecuteAsNode(e.one, 5); },
         [](Env& e) { e.one->fail = true; }},
        {"INoResponseCommand<TInput1, TInput2>, values",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.two, 5, std::string("x")); },
         [](Env& e) { e.two->fail = true; }},
        {"INoResponseCommand<TInput1, TInput2>, properties",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.two, e.number, e.text); }, [](Env& e) { e.two->fail = true; }},
        {"INoResponseCommand<TInput>, property", [](Env& e) { return Guarded::TryExecuteAsNode(e.one, e.number); },
         [](Env& e) { e.one->fail = true; }},
        {"INoResponseCommand<TInput> property, input property",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.oneProperty, e.number); }, [](Env& e) { e.one->fail = true; }},
        {"INoResponseCommand<TInput> property, missing command",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.oneProperty, e.number); },
         [](Env& e) { e.oneProperty->SetValue(nullptr); }},
        {"ICommand<TOutput>, result dropped",
         [](Env& e) { return Guarded::TryExecuteAsNode(e.produce, std::string("x")); },
         [](Env& e) { e.produce->fail = true; }},
        {"TryCancelAsNode", [](Env& e) { return Guarded::TryCancelAsNode(e.cancelable); },
         [](Env& e) { e.cancelable->failCancel = true; }},
    };
    return rows;
}

// Each row's node goes through three runs: one success and then two failures. Using the same node
// throughout shows that a run leaves nothing behind that would change the result or the log of the
// next.
TEST(CommandExtension, AGuardedNodeLogsOneExceptionPerFailedRunAndNothingOnSuccess) {
    for (const SyncRow& row : SyncRows()) {
        SCOPED_TRACE(row.name);
        // A capture and an Env per row, so that the counts start at 0 and a command made to fail
        // does not affect the rows after it.
        Engine::ScopedLogCapture log;
        Env e;
        NodePtr node = row.build(e);

        // OnStart and OnEnd enclose each run, here and in the loop below, so the node starts
        // afresh each time instead of continuing the run before.
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();
        EXPECT_EQ(log->Entries().size(), 0u); // the fallback never ran

        row.makeFail(e);
        // The log is not cleared between the rounds, so the totals must be 1 and then 2. Equal
        // numbers of entries and exceptions mean that a failed run logs nothing besides its
        // exception.
        for (std::size_t failures = 1; failures <= 2; ++failures) {
            node->OnStart();
            EXPECT_EQ(node->Execute(), NodeStatus::Failure);
            node->OnEnd();
            EXPECT_EQ(log->ExceptionCount(), failures);
            EXPECT_EQ(log->Entries().size(), failures);
        }
        // In the row whose command property is set to null there is no command to fail, so its
        // error speaks of null instead.
        EXPECT_TRUE(log->Contains("command failed") || log->Contains("null"));
    }
}

TEST(CommandExtension, OutputsAreProducedBeforeTheFirstRunAndWrittenOnSuccess) {
    Env e;
    NodePtr fromInput = Guarded::TryExecuteAsNode(e.join, e.number, Out(e.output));
    // Building the node has already provided the property, so other nodes can be linked to the
    // output before anything runs.
    ASSERT_NE(e.output, nullptr);
    EXPECT_EQ(e.output->Value(), "");
    fromInput->OnStart();
    EXPECT_EQ(fromInput->Execute(), NodeStatus::Success);
    // The value 4 of `number`, turned into text by the command and written to the output by the
    // node.
    EXPECT_EQ(e.output->Value(), "4");

    NodePtr given = Guarded::TryExecuteAsNode(e.produce, e.givenOutput);
    given->OnStart();
    EXPECT_EQ(given->Execute(), NodeStatus::Success);
    EXPECT_EQ(e.givenOutput->Value(), "");
}

TEST(CommandExtension, AFailingGuardedNodeStopsASequenceAndLetsASelectorGoOn) {
    Engine::ScopedLogCapture log;
    BehaviorTreeTest::Recorder recorder;
    Env e;
    e.one->fail = true;
    auto after = recorder.Node("after");
    Sequence sequence({Guarded::TryExecuteAsNode(e.one, 1), after});
    sequence.OnStart();
    EXPECT_EQ(sequence.Execute(), NodeStatus::Failure);
    // The failing node stands first, so the sequence must end there and `after` is never started.
    EXPECT_EQ(after->starts, 0);

    auto next = recorder.Node("next");
    Selector selector({Guarded::TryExecuteAsNode(e.one, 1), next});
    selector.OnStart();
    // The selector answers the failure by trying its next child within the same Execute, and takes
    // over that child's success.
    EXPECT_EQ(selector.Execute(), NodeStatus::Success);
    EXPECT_EQ(next->ticks, 1);
    // One exception from the sequence and one from the selector: the failure is logged even where
    // the selector as a whole succeeds.
    EXPECT_EQ(log->ExceptionCount(), 2u);
}

TEST(CommandExtension, InputsAreTheObjectGivenOrThePropertyReadAfterTheCommand) {
    struct Box {};
    // Stores the pointers it receives, so that the test can compare which object arrived and not
    // merely what it contains.
    struct Keep final : Commands::INoResponseCommand<std::shared_ptr<Box>> {
        void Execute(std::shared_ptr<Box> box) override { seen.push_back(box); }
        std::vector<std::shared_ptr<Box>> seen;
    };
    auto keep = std::make_shared<Keep>();
    auto box = std::make_shared<Box>();
    // `box` is a shared_ptr, just as the properties are, but it points to a plain object and so
    // has to be taken as the input itself.
    NodePtr node = Guarded::TryExecuteAsNode(keep, box);
    node->OnStart();
    node->Execute();
    node->OnEnd();
    node->OnStart();
    node->Execute();
    // Both runs get the same pointer, so the object is handed on and neither copied nor used up by
    // the first run.
    EXPECT_EQ(keep->seen, (std::vector<std::shared_ptr<Box>>{box, box}));

    // The command property is read first, then the input.
    auto trace = std::make_shared<Trace>();
    auto one = std::make_shared<RecordingNoResponse<int>>();
    // Counting wraps a value in a property that notes its reads in `trace`. As both properties
    // share one trace, the order of reads between them can be checked.
    auto commandProperty = Counting<std::shared_ptr<Commands::INoResponseCommand<int>>>(one, "command", trace);
    auto input = Counting(3, "input", trace);
    NodePtr fromState = Guarded::TryExecuteAsNode(commandProperty, input);
    // Building the node reads neither property, so a value set between building and running would
    // still count.
    EXPECT_TRUE(trace->events.empty());
    fromState->OnStart();
    EXPECT_EQ(fromState->Execute(), NodeStatus::Success);
    EXPECT_EQ(trace->events, (std::vector<std::string>{"read command", "read input"}));
    EXPECT_EQ(one->calls, std::vector<std::string>{"3"});
}

TEST(CommandExtension, TheResultDroppingFormSucceedsForAnyResult) {
    Engine::ScopedLogCapture log;
    auto produce = std::make_shared<JoinCommand<>>();
    // The string is a plain value and no property, so nothing receives the result. Success says
    // that the command ran, not what it returned.
    NodePtr node = Guarded::TryExecuteAsNode(produce, std::string("seed"));
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(produce->calls.size(), 1u);
    EXPECT_EQ(log->Entries().size(), 0u);
}

TEST(CommandExtension, TheUnguardedFormIsAnActionThatRaises) {
    Engine::ScopedLogCapture log;
    auto one = std::make_shared<RecordingNoResponse<int>>();
    auto property = std::make_shared<StateProperty<std::shared_ptr<Commands::INoResponseCommand<int>>>>(one);
    NodePtr node = Guarded::ExecuteAsNode(property, 8);
    // The node must itself be an action. In this form nothing catches an error on the way to the
    // caller, unlike in the guarded form.
    ASSERT_NE(std::dynamic_pointer_cast<ActionNode>(node), nullptr);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(one->calls, std::vector<std::string>{"8"});

    one->fail = true;
    // The exception leaves Execute and reaches the caller, which is why the log is still empty at
    // the end of the test.
    EXPECT_THROW(node->Execute(), CommandFailed);
    // The node is not rebuilt: it reads the property at each Execute and so finds the null.
    property->SetValue(nullptr);
    EXPECT_THROW(node->Execute(), Engine::NullReferenceError);
    EXPECT_EQ(log->Entries().size(), 0u);
}

// The asynchronous rows: which outcome is a failure, and what is logged.
enum class Cancelled { Succeeds, FailsAndLogs };

// The asynchronous counterpart of Env. `sourceProperty` starts out holding `source`, so cancelling
// `source` reaches a run whether its row was built from the source or from the property.
struct AsyncEnv {
    std::shared_ptr<NoResponseAsync<int>> noResponse = std::make_shared<NoResponseAsync<int>>();
    std::shared_ptr<AsyncJoin<int>> join = std::make_shared<AsyncJoin<int>>();
    std::shared_ptr<CancelableJoin<>> cancelable = std::make_shared<CancelableJoin<>>();
    std::shared_ptr<StateProperty<int>> number = std::make_shared<StateProperty<int>>(4);
    std::shared_ptr<Engine::CancellationTokenSource> source = std::make_shared<Engine::CancellationTokenSource>();
    std::shared_ptr<StateProperty<CancellationSourcePtr>> sourceProperty =
        std::make_shared<StateProperty<CancellationSourcePtr>>(source);
    ReadOnlyPropertyPtr<std::string> output;
};

// One asynchronous overload under test. A row sets either `voidRuns` or `resultRuns`, depending on
// whether its command yields a result, and leaves the other null; both give access to the runs
// recorded by the fake.
struct AsyncRow {
    const char* name;
    std::function<NodePtr(AsyncEnv&)> build;
    std::function<AsyncRuns<void>*(AsyncEnv&)> voidRuns;
    std::function<AsyncRuns<std::string>*(AsyncEnv&)> resultRuns;
    Cancelled cancelled;
};

// Completes the last run of whichever fake the row uses.
struct RunsOf {
    // At least one of the two pointers must be set: `v` is used if it is there, and otherwise `r`
    // is dereferenced without a check.
    AsyncRuns<void>* v;
    AsyncRuns<std::string>* r;
    void Complete() { v ? v->CompleteLast() : r->CompleteLast(); }
    void Fault() { v ? v->FaultLast() : r->FaultLast(); }
    void Cancel() { v ? v->CancelLast() : r->CancelLast(); }
    // The token handed to the latest run, so a run must have been started before this is called.
    Engine::CancellationToken Token() { return v ? v->Last().token : r->Last().token; }
    std::size_t Count() { return v ? v->runs.size() : r->runs.size(); }
};

// Each row's node is started three times, and the three tasks end in completion, a fault and a
// cancellation. The log is kept across them, so each count below includes what the earlier runs
// have logged.
TEST(CommandExtension, AsyncGuardedNodesRunThenLogFaultsAndTreatCancellationByRow) {
    const std::vector<AsyncRow> rows = {
        {"no response, input property, source",
         [](AsyncEnv& e) { return Guarded::TryExecuteAsNode(e.noResponse, e.number, e.source); },
         [](AsyncEnv& e) { return e.noResponse.get(); }, nullptr, Cancelled::Succeeds},
        {"no response, input property, source property",
         [](AsyncEnv& e) { return Guarded::TryExecuteAsNode(e.noResponse, e.number, e.sourceProperty); },
         [](AsyncEnv& e) { return e.noResponse.get(); }, nullptr, Cancelled::Succeeds},
        {"no response, input value, source",
         [](AsyncEnv& e) { return Guarded::TryExecuteAsNode(e.noResponse, 5, e.source); },
         [](AsyncEnv& e) { return e.noResponse.get(); }, nullptr, Cancelled::Succeeds},
        {"IAsyncCommand<TInput, TOutput>, output produced",
         [](AsyncEnv& e) { return Guarded::TryExecuteAsNode(e.join, e.number, Out(e.output), e.source); }, nullptr,
         [](AsyncEnv& e) { return e.join.get(); }, Cancelled::FailsAndLogs},
        {"ICancelableAsyncCommand<TOutput>, output produced",
         [](AsyncEnv& e) { return Guarded::TryExecuteAsNode(e.cancelable, Out(e.output), e.source); }, nullptr,
         [](AsyncEnv& e) { return e.cancelable.get(); }, Cancelled::FailsAndLogs},
    };
    for (const AsyncRow& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::ScopedLogCapture log;
        AsyncEnv e;
        NodePtr node = row.build(e);
        // Calling an empty std::function throws std::bad_function_call, so the accessor that a row
        // leaves out becomes a null pointer here.
        RunsOf runs{row.voidRuns ? row.voidRuns(e) : nullptr, row.resultRuns ? row.resultRuns(e) : nullptr};
        // Building the node does not start the command.
        EXPECT_EQ(runs.Count(), 0u);

        // Running while the task runs, then Success; nothing logged.
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        // The second tick only polls the pending task and launches nothing. The total of 3 runs at
        // the end, one for each OnStart, confirms this.
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        // The finished task is not noticed by itself; the node reports Success at the next
        // Execute.
        runs.Complete();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();
        EXPECT_EQ(log->Entries().size(), 0u);

        // A fault: Failure in the tick in which it is seen, one exception entry.
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        runs.Fault();
        EXPECT_EQ(node->Execute(), NodeStatus::Failure);
        node->OnEnd();
        EXPECT_EQ(log->ExceptionCount(), 1u);
        EXPECT_TRUE(log->Contains("command failed"));

        // A cancelled task, by row.
        node->OnStart();
        EXPECT_EQ(node->Execute(), NodeStatus::Running);
        runs.Cancel();
        // The fault above has already logged one exception. In the table, rows without a result
        // take a cancellation as success and stay at 1, while rows with a result fail and reach 2.
        if (row.cancelled == Cancelled::Succeeds) {
            EXPECT_EQ(node->Execute(), NodeStatus::Success);
            EXPECT_EQ(log->ExceptionCount(), 1u);
        } else {
            EXPECT_EQ(node->Execute(), NodeStatus::Failure);
            EXPECT_EQ(log->ExceptionCount(), 2u);
            EXPECT_TRUE(log->Contains(Engine::TaskCanceledError().what()));
        }
        node->OnEnd();
        // Nothing but exceptions was logged over the three runs.
        EXPECT_EQ(log->Entries().size(), log->ExceptionCount());

        // The token is the source's.
        EXPECT_EQ(runs.Count(), 3u);
        // Cancelling the source afterwards must show in the token that the last run was given,
        // also in the row that gets its source through the property.
        e.source->Cancel();
        EXPECT_TRUE(runs.Token().IsCancellationRequested());
    }
}

TEST(CommandExtension, AResultRowWritesItsProducedOutput) {
    AsyncEnv e;
    NodePtr node = Guarded::TryExecuteAsNode(e.join, e.number, Out(e.output), e.source);
    ASSERT_NE(e.output, nullptr);
    // The fake's task is complete as soon as it is started, so the first Execute returns Success
    // with no Running before it.
    e.join->immediately = AsyncRuns<std::string>::Outcome::Complete;
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(e.output->Value(), "4");
}

TEST(CommandExtension, TheSourcePropertyIsReadAtEveryStartAndOneErrorSlotServesEveryRebuild) {
    Engine::ScopedLogCapture log;
    AsyncEnv e;
    NodePtr node = Guarded::TryExecuteAsNode(e.noResponse, 1, e.sourceProperty);
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Running);
    e.noResponse->CompleteLast();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    node->OnEnd();

    auto replacement = std::make_shared<Engine::CancellationTokenSource>();
    // Changed between two runs of the same node, so only a node that reads the property again at
    // its start can pick up the replacement.
    e.sourceProperty->SetValue(replacement);
    // The task has already faulted when the node first looks at it, so Failure comes without a
    // Running tick.
    e.noResponse->immediately = AsyncRuns<void>::Outcome::Fault;
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Failure);
    node->OnEnd();
    // The successful first run added nothing and the faulted second one exactly one entry.
    EXPECT_EQ(log->ExceptionCount(), 1u);

    replacement->Cancel();
    // The first run began under the original source, which is not cancelled here, and the second
    // under the replacement. Had the source been read just once, when the node was built, neither
    // token would show the cancellation.
    EXPECT_FALSE(e.noResponse->runs[0].token.IsCancellationRequested());
    EXPECT_TRUE(e.noResponse->runs[1].token.IsCancellationRequested());
}

} // namespace
