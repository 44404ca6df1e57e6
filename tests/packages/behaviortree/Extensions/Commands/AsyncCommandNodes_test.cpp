/*
 * Runs the nodes that start asynchronous commands against hand-driven fakes. A table of node
 * families is crossed with the ways a task can end, so that each family meets the same checks with
 * its own status for cancellation. The waiting nodes start the command in OnStart, poll its task
 * in Execute and are closed by OnEnd, and the tests settle the task between these calls. Further
 * tests cover dropped tasks, worker threads, repeated runs, errors at the start, the node that
 * does not wait, and Cancel.
 */
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/Cancel.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommandFromState.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCancelableAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteCancelableNoResponseAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteNoResponseAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteNoResponseAsyncCommandFromState.h"
#include "tests/packages/behaviortree/Extensions/Commands/AsyncCommandFakes.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "tests/packages/behaviortree/PropertyOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

using BehaviorTreeTest::Prop;

// What the test can do to the task of the node's command, whatever its type.
struct Handle {
    // The functions hide the concrete fake type, so that one test body can drive commands with
    // different inputs and results.
    NodePtr node;
    std::function<void()> complete;
    std::function<void(std::exception_ptr)> fault;
    std::function<void()> cancel;
    std::function<void(bool)> completeAtOnce;
    std::function<std::vector<Engine::CancellationToken>()> tokens;
    std::function<std::vector<int>()> inputs;
};

struct Wiring {
    // Starts at -1, which differs from kResult, so a test can tell an untouched output from a
    // written one.
    std::shared_ptr<StateProperty<int>> output = Prop(-1);
    std::shared_ptr<StateProperty<std::exception_ptr>> error = Prop<std::exception_ptr>();
    CancellationSourcePtr source = std::make_shared<Engine::CancellationTokenSource>();
    // The input for the first run; a test changes it after OnStart to show when it is read.
    std::shared_ptr<StateProperty<int>> input = Prop(5);
};

// Each lambda holds a share of the fake, which keeps it alive as long as the handle. The last two
// return copies of the logs, so a caller must ask again after a further start.
template <typename Fake>
Handle HandleOf(std::shared_ptr<Fake> fake, NodePtr node) {
    return Handle{
        std::move(node),
        [fake] { fake->Complete(); },
        [fake](std::exception_ptr e) { fake->Fault(std::move(e)); },
        [fake] { fake->CancelTask(); },
        [fake](bool atOnce) { fake->completeAtOnce = atOnce; },
        [fake] { return fake->tokens; },
        [fake] { return fake->inputs; },
    };
}

struct Family {
    std::string name;
    // When false, the node has no result to write and the matrix leaves out the check for kResult.
    bool hasOutput;
    // Success for the forms of ExecuteAsyncCommand without a result and for the no-response forms.
    // Failure for the forms with a result and for ExecuteCancelableAsyncCommand, even when it has
    // no result.
    NodeStatus whenCancelled;
    // Builds a new fake and a new node at each call, so no state passes from one case to the next
    // except through the Wiring given.
    std::function<Handle(Wiring&)> make;
};

// Built once, at the first call. The order matters: a test below picks the entry at index 1 as a
// command with an int result.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"ExecuteAsyncCommand<>", false, NodeStatus::Success,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<void>>();
             return HandleOf(fake, std::make_shared<ExecuteAsyncCommand<>>(fake, w.source, w.error));
         }},
        {"ExecuteAsyncCommand<int>", true, NodeStatus::Failure,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<int>>();
             return HandleOf(fake, std::make_shared<ExecuteAsyncCommand<int>>(fake, w.output, w.source, w.error));
         }},
        {"ExecuteAsyncCommand<int, int>", true, NodeStatus::Failure,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<int, int>>();
             return HandleOf(fake, std::make_shared<ExecuteAsyncCommand<int, int>>(fake, w.input, w.output, w.source, w.error));
         }},
        {"ExecuteAsyncCommandFromState<>", false, NodeStatus::Success,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<void>>();
             // The command is reached through a property here, so the node looks it up rather than
             // being given it directly.
             auto slot = Prop<Commands::AsyncCommandPtr<>>(fake);
             return HandleOf(fake, std::make_shared<ExecuteAsyncCommandFromState<>>(slot, w.source, w.error));
         }},
        {"ExecuteAsyncCommandFromState<int>", true, NodeStatus::Failure,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<int>>();
             auto slot = Prop<Commands::AsyncCommandPtr<int>>(fake);
             return HandleOf(fake, std::make_shared<ExecuteAsyncCommandFromState<int>>(slot, w.output, w.source, w.error));
         }},
        {"ExecuteCancelableAsyncCommand<>", false, NodeStatus::Failure,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<void>>();
             return HandleOf(fake, std::make_shared<ExecuteCancelableAsyncCommand<>>(fake, w.source, w.error));
         }},
        {"ExecuteCancelableAsyncCommand<int, int>", true, NodeStatus::Failure,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeAsyncCommand<int, int>>();
             return HandleOf(fake, std::make_shared<ExecuteCancelableAsyncCommand<int, int>>(fake, w.input, w.output, w.source, w.error));
         }},
        {"ExecuteNoResponseAsyncCommand<int>", false, NodeStatus::Success,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeNoResponseCommand<int>>();
             return HandleOf(fake, std::make_shared<ExecuteNoResponseAsyncCommand<int>>(fake, w.input, w.source, w.error));
         }},
        {"ExecuteNoResponseAsyncCommandFromState<int>", false, NodeStatus::Success,
         [](Wiring& w) {
             auto fake = std::make_shared<FakeNoResponseCommand<int>>();
             auto slot = Prop<Commands::NoResponseAsyncCommandPtr<int>>(fake);
             return HandleOf(fake, std::make_shared<ExecuteNoResponseAsyncCommandFromState<int>>(slot, w.input, w.source, w.error));
         }},
    };
    return families;
}

enum class Outcome { Completed, Faulted, Cancelled, AlreadyCompleted, SourceCancelledBeforeStart };

const char* NameOf(Outcome o) {
    switch (o) {
    case Outcome::Completed: return "completed";
    case Outcome::Faulted: return "faulted";
    case Outcome::Cancelled: return "cancelled";
    case Outcome::AlreadyCompleted: return "already completed";
    case Outcome::SourceCancelledBeforeStart: return "source cancelled before start";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// The type inside an exception_ptr can be examined only by rethrowing it. A null pointer skips the
// rethrow and gives false, and the catch-all keeps other exceptions from leaving this function.
bool IsTaskCanceledError(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Engine::TaskCanceledError&) {
        return true;
    } catch (...) {
    }
    return false;
}

TEST(AsyncCommandNodes, OutcomeMatrix) {
    // Lives for the whole matrix, so the count at the end covers all families and outcomes
    // together.
    Engine::ScopedLogCapture log;
    const std::vector<Outcome> outcomes = {Outcome::Completed, Outcome::Faulted, Outcome::Cancelled,
                                           Outcome::AlreadyCompleted, Outcome::SourceCancelledBeforeStart};
    for (const Family& family : Families()) {
        for (Outcome outcome : outcomes) {
            SCOPED_TRACE(family.name + " / " + NameOf(outcome));
            Wiring w;
            Handle h = family.make(w);
            // This and the cancellation below must precede OnStart, because the fake decides
            // inside Start whether its task is already settled.
            if (outcome == Outcome::AlreadyCompleted) h.completeAtOnce(true);
            if (outcome == Outcome::SourceCancelledBeforeStart) w.source->Cancel();
            const auto fault = std::make_exception_ptr(Engine::InvalidOperationError("boom"));

            h.node->OnStart();
            // A fatal check, since the next line indexes the first token.
            ASSERT_EQ(h.tokens().size(), 1u);
            // The token must come from the wired source: it reads as cancelled in exactly the case
            // where that source was cancelled beforehand.
            EXPECT_EQ(h.tokens()[0].IsCancellationRequested(), outcome == Outcome::SourceCancelledBeforeStart);

            // These three outcomes begin with an unfinished task. Two Running ticks show that the
            // node polls without blocking, and then the test settles the task. In the other two
            // outcomes the task is settled before the first tick, so the Execute below must answer
            // at once.
            if (outcome == Outcome::Completed || outcome == Outcome::Faulted || outcome == Outcome::Cancelled) {
                EXPECT_EQ(h.node->Execute(), NodeStatus::Running);
                EXPECT_EQ(h.node->Execute(), NodeStatus::Running);
                if (outcome == Outcome::Completed) h.complete();
                if (outcome == Outcome::Faulted) h.fault(fault);
                if (outcome == Outcome::Cancelled) h.cancel();
            }
            const NodeStatus status = h.node->Execute();
            h.node->OnEnd();

            const bool succeeded = outcome == Outcome::Completed || outcome == Outcome::AlreadyCompleted;
            const bool cancelled = outcome == Outcome::Cancelled || outcome == Outcome::SourceCancelledBeforeStart;
            if (succeeded) {
                EXPECT_EQ(status, NodeStatus::Success);
                EXPECT_FALSE(w.error->Value());
                if (family.hasOutput) {
                    EXPECT_EQ(w.output->Value(), kResult);
                }
            } else if (outcome == Outcome::Faulted) {
                EXPECT_EQ(status, NodeStatus::Failure);
                EXPECT_EQ(w.error->Value(), fault); // the command's own exception object
                // A fault must leave the output at its starting value instead of writing a
                // default.
                EXPECT_EQ(w.output->Value(), -1);
            } else if (cancelled) {
                EXPECT_EQ(status, family.whenCancelled);
                // The two sides must agree: a family that reports cancellation as Failure stores a
                // TaskCanceledError, and one that reports Success stores nothing.
                EXPECT_EQ(IsTaskCanceledError(w.error->Value()), family.whenCancelled == NodeStatus::Failure);
                if (family.whenCancelled == NodeStatus::Success) {
                    EXPECT_FALSE(w.error->Value());
                }
                EXPECT_EQ(w.output->Value(), -1);
            }
        }
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u); // every fault above was observed
}

TEST(AsyncCommandNodes, EveryFamilyReadsInputsAtStartAndLeavesARunningCommandAlone) {
    Engine::ScopedLogCapture log;
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        Wiring w;
        Handle h = family.make(w);
        h.node->OnStart();
        w.input->SetValue(6); // not seen by the run in progress
        EXPECT_EQ(h.node->Execute(), NodeStatus::Running);
        h.node->OnEnd(); // ended while running: not cancelled, nothing written later
        EXPECT_FALSE(w.source->IsCancellationRequested());
        // The task ends after its node did, so the result has nowhere to go and the output stays
        // at -1.
        h.complete();
        EXPECT_EQ(w.output->Value(), -1);

        h.node->OnStart(); // a second run of the same command, with the new input
        // Settles the task of the second start, because the fake replaced its completion source in
        // OnStart.
        h.complete();
        EXPECT_EQ(h.node->Execute(), NodeStatus::Success);
        h.node->OnEnd();
        EXPECT_EQ(h.tokens().size(), 2u);
        const std::vector<int> inputs = h.inputs();
        // Families without an input log nothing and skip this check. The others must show 5 from
        // the first start and 6 from the second, although 6 was set during the first run.
        if (!inputs.empty()) {
            EXPECT_EQ(inputs, (std::vector<int>{5, 6}));
        }
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST(AsyncCommandNodes, AFaultOfADroppedTaskIsLogged) {
    Engine::ScopedLogCapture log;
    Wiring w;
    Handle h = Families()[1].make(w); // ExecuteAsyncCommand<int>
    h.node->OnStart();
    EXPECT_EQ(h.node->Execute(), NodeStatus::Running);
    h.node->OnEnd();
    // The fault arrives after OnEnd, when the node no longer polls the task and cannot report it.
    h.fault(std::make_exception_ptr(Engine::IoError("lost download")));
    EXPECT_FALSE(w.error->Value()); // nobody saw it in the tree ...
    EXPECT_TRUE(log->Contains("lost download")); // ... so it is logged
}

TEST(AsyncCommandNodes, ATaskCompletedOnAWorkerIsSeenWholeByTheTick) {
    for (int round = 0; round < 20; ++round) {
        auto fake = std::make_shared<FakeAsyncCommand<int>>();
        auto output = Prop(0);
        ExecuteAsyncCommand<int> node(fake, output);
        // Must come before the thread starts, because the start replaces the completion source on
        // which the worker sets its result.
        node.OnStart();
        std::thread worker([&] { fake->pending.SetResult(round); });
        // Polls without pausing, so a tick can meet the task at the moment the worker completes
        // it. Once Execute stops reporting Running, the output must already hold this round's
        // number; repeated rounds vary the timing.
        while (node.Execute() == NodeStatus::Running) {
        }
        worker.join();
        EXPECT_EQ(output->Value(), round);
        node.OnEnd();
    }
}

TEST(AsyncCommandNodes, AFinishedNodeAnswersTheSameAtEveryTickAndWritesTheResultAgain) {
    auto fake = std::make_shared<FakeAsyncCommand<int>>();
    fake->completeAtOnce = true;
    auto output = Prop(0);
    ExecuteAsyncCommand<int> node(fake, output);
    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    // Wiping the output between two ticks of the same run shows that the second tick writes 42
    // again rather than just repeating the status.
    output->SetValue(0);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(output->Value(), kResult);
    EXPECT_FALSE(fake->tokens[0].CanBeCanceled()); // no source: a token that never cancels
}

TEST(AsyncCommandNodes, AFailedRunKeepsItsErrorThroughALaterSuccess) {
    auto fake = std::make_shared<FakeAsyncCommand<int>>();
    auto output = Prop(0);
    auto error = Prop<std::exception_ptr>();
    // The source is passed as nullptr merely to reach the error parameter that follows it.
    ExecuteCancelableAsyncCommand<int> node(fake, output, nullptr, error);
    node.OnStart();
    // The command cancels its own task with no source involved, and the node must still treat that
    // as a cancellation.
    fake->CancelTask();
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    node.OnEnd();
    const std::exception_ptr first = error->Value();
    ASSERT_TRUE(IsTaskCanceledError(first));

    node.OnStart();
    fake->Complete();
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    // Success does not clear the property, so a non-null error does not mean that the latest run
    // failed; the node's status tells that.
    EXPECT_EQ(error->Value(), first);
}

TEST(AsyncCommandNodes, StartProblemsLeaveOnStartAndNoErrorPropertyMeansFailureAlone) {
    Wiring w;
    // The property exists but holds a null command. The node can be built with it, and the error
    // leaves OnStart instead of becoming a Failure status.
    auto empty = Prop<Commands::AsyncCommandPtr<int>>(nullptr);
    ExecuteAsyncCommandFromState<int> fromState(empty, w.output);
    EXPECT_THROW(fromState.OnStart(), Engine::NullReferenceError);

    auto raising = std::make_shared<FuncStateProperty<int>>([]() -> int { throw Engine::KeyNotFoundError(); });
    auto fake = std::make_shared<FakeAsyncCommand<int, int>>();
    ExecuteAsyncCommand<int, int> badInput(fake, raising, w.output);
    EXPECT_THROW(badInput.OnStart(), Engine::KeyNotFoundError);
    // Inputs are read before the command is called, so one that raises means the command never
    // starts.
    EXPECT_EQ(fake->starts, 0);

    // Returns a default-constructed task with no completion source behind it; the node must reject
    // it at the start rather than poll it.
    struct NoTask final : Commands::IAsyncCommand<> {
        Engine::Task<> Execute(Engine::CancellationToken) override { return {}; }
    };
    ExecuteAsyncCommand<> noTask(std::make_shared<NoTask>());
    EXPECT_THROW(noTask.OnStart(), Engine::InvalidOperationError);

    auto quiet = std::make_shared<FakeNoResponseCommand<int>>();
    // Neither a source nor an error property is given, so the fault below can be reported through
    // the status alone.
    ExecuteNoResponseAsyncCommand<int> node(quiet, w.input);
    node.OnStart();
    quiet->Fault(std::make_exception_ptr(Engine::IoError("x")));
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
}

TEST(ExecuteCancelableNoResponseAsyncCommand, StartsTheCommandAtEveryTickAndNeverWaits) {
    Engine::ScopedLogCapture log;
    auto fake = std::make_shared<FakeNoResponseCommand<int, int>>();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    auto second = Prop(2);
    ExecuteCancelableNoResponseAsyncCommand<int, int> node(fake, Prop(1), second, source);
    // Ticked without OnStart, and the task is still pending when Success comes back: this node
    // starts the command in Execute itself.
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    // Must come before the second Execute, which replaces the completion source and puts the first
    // task out of the fake's reach.
    fake->Fault(std::make_exception_ptr(Engine::IoError("late failure")));
    second->SetValue(3);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(fake->starts, 2);
    // Both inputs are read again at each tick: 1, 2 from the first start and 1, 3 from the second.
    EXPECT_EQ(fake->inputs, (std::vector<int>{1, 2, 1, 3}));
    EXPECT_TRUE(fake->tokens[0].CanBeCanceled());
    EXPECT_TRUE(log->Contains("late failure")); // no trace in the tree, but logged

    auto slot = Prop<Commands::CancelableNoResponseAsyncCommandPtr<int>>(nullptr);
    ExecuteCancelableNoResponseAsyncCommand<int> missing(slot, 1);
    // With the start taking place in Execute, a null command raises there and not in OnStart.
    EXPECT_THROW(missing.Execute(), Engine::NullReferenceError);
}

TEST(Cancel, AsksTheCommandToCancelItselfAndSucceeds) {
    auto fake = std::make_shared<FakeAsyncCommand<int>>();
    // No command has been started here. The node calls Cancel at each run without asking whether
    // the command is already cancelled, so two runs count two requests.
    Cancel node(fake);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(node.Execute(), NodeStatus::Success);
    EXPECT_EQ(fake->cancels, 2);
    EXPECT_TRUE(fake->IsCanceled());
}

} // namespace
