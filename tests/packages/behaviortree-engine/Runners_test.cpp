/*
 * Checks how runner components turn direct calls, UI events, focus changes and observable pushes
 * into runs of a behavior tree. A trigger reaches the runner, the runner asks its linked
 * instruction to run the linked tree, and the nodes write start, tick and end lines to a trace.
 * Take empties that trace, so a comparison covers only what happened since the previous Take.
 * RunnersTest keeps its object inactive until the runner is linked and its flags are set. The
 * later fixture and runner types cover trees built from a pushed value or from an observed state.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ui/Toggle.h"
#include "packages/behaviortree-engine/Core/Observable/IObservable.h"
#include "packages/behaviortree-engine/Core/Observable/IObservableStateProperty.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ObserverRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ObserverTargetRunner.h"
#include "packages/behaviortree-engine/Core/Runners/OnApplicationFocusRunner.h"
#include "packages/behaviortree-engine/Runners/ToggleOffRunner.h"
#include "packages/behaviortree-engine/Runners/ToggleOnRunner.h"
#include "packages/behaviortree-engine/Runners/ToggleRunner.h"
#include "packages/behaviortree-engine/Runners/Text/InputDropDownChangeRunner.h"
#include "packages/behaviortree-engine/Runners/Text/InputTextChangeRunner.h"
#include "packages/behaviortree-engine/Runners/Text/InputTextEndEditRunner.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"
#include "tests/packages/behaviortree-engine/TestSubject.h"

namespace BehaviorTree::Engine::Testing {
namespace {

using Yield = BehaviorTreeYieldInstruction;

// One object "Flow" (inactive while it is set up) with a tree component, a yield instruction
// and the runner under test linked to both.
struct RunnersTest : HostingTest {
    ::Engine::GameObject& flow = Object();
    // Members initialise in declaration order, so flow has to stay above the components that are
    // added to it.
    FuncTree& tree = flow.AddComponent<FuncTree>();
    Yield& instruction = flow.AddComponent<Yield>();
    std::vector<std::string> script{"running"};

    RunnersTest() {
        flow.SetActive(false);
        // script is read when the graph is built, so a test may replace it up to the first run;
        // once the graph is cached a change has no effect.
        tree.build = [this] { return Node("t", script); };
    }
    template <typename TRunner>
    TRunner& Runner() {
        auto& runner = flow.AddComponent<TRunner>();
        runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
        // Links the tree only where m_tree accepts one without a target value; for another runner
        // type the assignment would not compile, and the requires check leaves it out.
        if constexpr (requires { runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree); })
            runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree);
        return runner;
    }
};

struct RepeatCase {
    const char* name;
    bool stopOnRepeat;
    std::vector<std::string> script; // of the first run
    Lines second;                    // what the second Execute adds
    bool warns;
};

class RepeatRuleTest : public RunnersTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatRuleTest, SecondExecuteFollowsTheStatusAndTheStopOnRepeatFlag) {
    const RepeatCase& c = GetParam();
    script = c.script;
    auto& runner = Runner<ComponentBehaviorTreeRunner>();
    runner.m_stopOnRepeat = c.stopOnRepeat;
    flow.SetActive(true);
    runner.Execute();
    trace.Take();
    runner.Execute();
    EXPECT_EQ(trace.Take(), c.second);
    EXPECT_EQ(log->Contains("Can't run Runner, status is : Running"), c.warns);
    EXPECT_EQ(tree.builds, 1) << "a restart reuses the cached graph";
}

// With {"running"} the first run is still open: the second Execute is refused without the flag, or
// ends that run first with it, which puts t.end before the new t.start. With success or failure
// the first run has already ended, so a new one starts either way and the flag finds nothing to
// stop.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeatRuleTest,
    ::testing::Values(RepeatCase{"RunningRefused", false, {"running"}, {}, true},
                      RepeatCase{"RunningRestarted", true, {"running"}, {"t.end", "t.start", "t.tick"}, false},
                      RepeatCase{"FinishedRunsAgain", false, {"success"}, {"t.start", "t.tick", "t.end"}, false},
                      RepeatCase{"FailedRunsAgainWithStop", true, {"failure"}, {"t.start", "t.tick", "t.end"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnersTest, ARestartWhoseStopDestroysTheRunnersObjectEndsThere) {
    ::Engine::Ref<::Engine::GameObject> doomed(flow);
    // This node destroys doomed from its OnEnd and otherwise stays running, so the destruction
    // happens in the middle of the second Execute.
    tree.build = [&] { return std::make_shared<DestroyingNode>(trace, doomed, "end", "running", false); };
    auto& runner = Runner<ComponentBehaviorTreeRunner>();
    runner.m_stopOnRepeat = true;
    flow.SetActive(true);
    runner.Execute();
    runner.Execute(); // stops the tree, whose OnEnd destroys the runner, the tree and the instruction
    // No start line follows, so the restart gives up once its own object is gone; going on would
    // use a destroyed tree and instruction.
    EXPECT_EQ(trace.Take(), (Lines{"destroyed in end"}));
    EXPECT_FALSE(doomed);
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

TEST_F(RunnersTest, WithoutALiveInstructionExecuteAndStopDoNothing) {
    auto& runner = Runner<ComponentBehaviorTreeRunner>();
    runner.m_runInstruction = nullptr;
    flow.SetActive(true);
    runner.Execute();
    runner.Stop();
    // Without an instruction the status is the same Success that an idle one reports, so a caller
    // can't tell the two apart by status.
    EXPECT_EQ(runner.Status(), NodeStatus::Success);
    EXPECT_EQ(tree.builds, 0) << "the tree is read only when a run really starts";
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(RunnersTest, StatusAndStopGoThroughTheInstruction) {
    auto& runner = Runner<ComponentBehaviorTreeRunner>();
    flow.SetActive(true);
    runner.Execute();
    EXPECT_EQ(runner.Status(), NodeStatus::Running);
    runner.Stop();
    // Stop ends the running node, which writes t.end, and the status falls back to the idle
    // Success even though the script never succeeded.
    EXPECT_EQ(runner.Status(), NodeStatus::Success);
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick", "t.end"}));
}

TEST_F(RunnersTest, InstantiatedFlowIsIdleAndLinkedToItsOwnTreeAndInstruction) {
    auto& runner = Runner<ComponentBehaviorTreeRunner>();
    flow.SetActive(true);
    runner.Execute();
    trace.Take();

    ::Engine::GameObject& copy = ::Engine::GameObject::Instantiate(flow);
    auto copyRunner = copy.GetComponent<ComponentBehaviorTreeRunner>();
    auto copyInstruction = copy.GetComponent<Yield>();
    auto copyTree = copy.GetComponent<FuncTree>();
    EXPECT_EQ(copyInstruction->Status(), NodeStatus::Success) << "the copy does not inherit the run";
    // Instantiate redirects references inside the copied object to the copies; a link to the
    // original would make the copy drive the original's run.
    EXPECT_EQ(copyRunner->m_runInstruction.Get(), copyInstruction.Get());
    EXPECT_EQ(copyRunner->m_tree.Get(), copyTree.Get());

    copyRunner->Execute();
    // The copied build function still captures this fixture, so the copy's nodes write to the same
    // trace.
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick"}));
    EXPECT_EQ(copyTree->builds, 1) << "the copy builds its own graph";
    // Both trees hand out their cached graphs here; different results show that no graph is shared
    // between original and copy.
    EXPECT_NE(copyTree->Execute(), tree.Execute());
}

// Which runner reacts to which toggle change.
struct ToggleCase {
    const char* name;
    int runner; // 0 ToggleRunner, 1 ToggleOnRunner, 2 ToggleOffRunner
    std::vector<int> runsAfter; // runs after switching off, then on
};

class ToggleRunnersTest : public RunnersTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleRunnersTest, FilterOnTheNewValueAndReactWhileDisabled) {
    const ToggleCase& c = GetParam();
    script = {"success"};
    auto& toggle = Object("Toggle").AddComponent<::Engine::Toggle>();
    ToggleRunner* runner = nullptr;
    switch (c.runner) {
    case 0: runner = &Runner<ToggleRunner>(); break;
    case 1: runner = &Runner<ToggleOnRunner>(); break;
    default: runner = &Runner<ToggleOffRunner>(); break;
    }
    runner->m_toggle = ::Engine::Ref<::Engine::Toggle>(&toggle);
    // Has to be set before the activation below, which is when the runner subscribes by itself.
    runner->m_subscribeAutomatically = true;
    flow.SetActive(true);
    runner->SetEnabled(false); // a disabled runner still listens
    auto runs = [&] {
        int count = 0;
        // Each t.start counts as one run, and Take empties the trace, so every call counts the
        // runs since the previous one.
        for (const auto& line : trace.Take()) count += line == "t.start";
        return count;
    };
    // Switching off calls a plain ToggleRunner and the off variant; switching on calls the plain
    // one and the on variant.
    toggle.SetIsOn(false);
    EXPECT_EQ(runs(), c.runsAfter[0]);
    toggle.SetIsOn(true);
    EXPECT_EQ(runs(), c.runsAfter[1]);
}

INSTANTIATE_TEST_SUITE_P(Table, ToggleRunnersTest,
                         ::testing::Values(ToggleCase{"Toggle", 0, {1, 1}}, ToggleCase{"ToggleOn", 1, {0, 1}},
                                           ToggleCase{"ToggleOff", 2, {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnersTest, EngineEventRunnerWaitsForSubscribeAndWarnsOnASecondOne) {
    auto& toggle = Object("Toggle").AddComponent<::Engine::Toggle>();
    auto& runner = Runner<ToggleRunner>();
    runner.m_toggle = ::Engine::Ref<::Engine::Toggle>(&toggle);
    flow.SetActive(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(tree.builds, 0) << "not subscribed without the automatic flag";
    runner.Subscribe();
    runner.Subscribe();
    EXPECT_TRUE(log->Contains("Trying to subscribe without unsubscribe!"));
    EXPECT_EQ(toggle.onValueChanged.ListenerCount(), 1u) << "the second subscription replaced the first";
    toggle.SetIsOn(true);
    // One start although Subscribe was called twice; the run stays open because the script keeps
    // running, so there is no t.end.
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick"}));
    runner.UnSubscribe();
    EXPECT_EQ(toggle.onValueChanged.ListenerCount(), 0u);
}

TEST_F(RunnersTest, TextRunnersListenToTheirOwnEventOnly) {
    // Runs have to finish at once: the three runners share one instruction, and a run left open
    // would make it refuse the next event.
    script = {"success"};
    auto& field = Object("Field").AddComponent<::Engine::TextInputField>();
    auto& dropdown = Object("Dropdown").AddComponent<::Engine::TextDropdown>();
    auto& changed = Runner<Text::InputTextChangeRunner>();
    auto& endEdit = Runner<Text::InputTextEndEditRunner>();
    auto& picked = Runner<Text::InputDropDownChangeRunner>();
    changed.m_inputField = endEdit.m_inputField = ::Engine::Ref<::Engine::TextInputField>(&field);
    picked.m_dropDown = ::Engine::Ref<::Engine::TextDropdown>(&dropdown);
    changed.m_subscribeAutomatically = endEdit.m_subscribeAutomatically = picked.m_subscribeAutomatically = true;
    flow.SetActive(true);
    auto runs = [&] {
        int count = 0;
        for (const auto& line : trace.Take()) count += line == "t.start";
        return count;
    };
    field.onValueChanged.Invoke("ab");
    // The trace can't show which runner started the tree, so exactly 1 is what proves that the
    // other two stayed quiet.
    EXPECT_EQ(runs(), 1);
    field.onEndEdit.Invoke("ab");
    EXPECT_EQ(runs(), 1);
    field.onSubmit.Invoke("ab");
    EXPECT_EQ(runs(), 0);
    dropdown.onValueChanged.Invoke(2);
    EXPECT_EQ(runs(), 1);
}

TEST_F(RunnersTest, FocusRunnerStartsOnGainedFocusOnly) {
    Runner<OnApplicationFocusRunner>();
    flow.SetActive(true);
    runtime.App().NotifyFocus(false);
    Step();
    EXPECT_TRUE(trace.Take().empty());
    runtime.App().NotifyFocus(true);
    Step();
    // Only the first line is compared, because the number of ticks made within the step is not the
    // point here.
    EXPECT_EQ(trace.Take().front(), "t.start");
}

TEST_F(RunnersTest, ObserverRunnerStaysSubscribedAfterAnErrorAndUnsubscribesOnCompletion) {
    script = {"success"};
    auto& runner = Runner<ObserverRunner<int>>();
    flow.SetActive(true);
    auto source = std::make_shared<TestSubject<int>>();
    runner.Subscribe(source);
    source->Push(1);
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick", "t.end"}));

    source->Fail(std::make_exception_ptr(std::runtime_error("source broke")));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_EQ(source->Subscribers(), 1u);
    source->Push(2);
    EXPECT_EQ(trace.Take().size(), 3u);

    source->Complete();
    // The runner gives up its subscription from inside Complete, so the subject has to tolerate
    // being changed while it notifies.
    EXPECT_EQ(source->Subscribers(), 0u);
    source->Push(3);
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(RunnersTest, ObserverRunnerUnsubscribesWhenDestroyedAndReplacesASecondSubscription) {
    auto& runner = Runner<ObserverRunner<int>>();
    flow.SetActive(true);
    auto first = std::make_shared<TestSubject<int>>();
    auto second = std::make_shared<TestSubject<int>>();
    runner.Subscribe(first);
    runner.Subscribe(second);
    EXPECT_TRUE(log->Contains("Trying to subscribe without unsubscribe!"));
    EXPECT_EQ(first->Subscribers(), 0u);
    ::Engine::Object::DestroyImmediate(&runner);
    EXPECT_EQ(second->Subscribers(), 0u);
}

TEST_F(RunnersTest, PushFromAnotherThreadIsPostedToTheMainThread) {
    script = {"success"};
    auto& runner = Runner<ObserverRunner<int>>();
    flow.SetActive(true);
    auto source = std::make_shared<TestSubject<int>>();
    runner.Subscribe(source);
    std::thread worker([&] { source->Push(7); });
    // Joining first means the push is over before the trace is read, so an empty trace is a result
    // and not a matter of timing.
    worker.join();
    EXPECT_TRUE(trace.Take().empty()) << "nothing ran on the worker";
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick", "t.end"}));
}

// A tree built from the pushed value.
struct ObserverTargetTest : HostingTest {
    ::Engine::GameObject& flow = Object();
    FuncTreeOf<int>& tree = flow.AddComponent<FuncTreeOf<int>>();
    Yield& instruction = flow.AddComponent<Yield>();
    ObserverTargetRunner<int>& runner = flow.AddComponent<ObserverTargetRunner<int>>();
    std::shared_ptr<TestSubject<int>> source = std::make_shared<TestSubject<int>>();

    ObserverTargetTest() {
        // The value becomes part of the node's name, so the trace tells which value a graph was
        // built from.
        tree.build = [this](int value) { return Node(fmt::format("t{}", value), {"success"}); };
        runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<int>>(&tree);
        runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
        // Comes last because a push may run the tree at once, and that needs both links.
        runner.Subscribe(source);
    }
};

TEST_F(ObserverTargetTest, CachedTreeIsTheFirstValuesAndDisableCacheBuildsForEachValue) {
    source->Push(1);
    source->Push(2);
    // The second push runs the graph built for 1, which is why t1 appears twice and t2 never does.
    EXPECT_EQ(trace.Take(), (Lines{"t1.start", "t1.tick", "t1.end", "t1.start", "t1.tick", "t1.end"}));
    tree.m_disableCache = true;
    source->Push(3);
    EXPECT_EQ(trace.Take(), (Lines{"t3.start", "t3.tick", "t3.end"}));
    runner.Clear();
    source->Push(4);
    EXPECT_TRUE(trace.Take().empty());
}

// An observable int state that pushes an Entity on every write.
class CounterState final : public IObservableStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override {
        // Stored before the push, because observers read Value while they are being notified and
        // must see the new number.
        m_value = value;
        m_changed->Push(Entity::Default());
    }
    SubscriptionPtr Subscribe(ObserverPtr<Entity> observer) override { return m_changed->Subscribe(std::move(observer)); }

private:
    int m_value = 0;
    std::shared_ptr<TestSubject<Entity>> m_changed = std::make_shared<TestSubject<Entity>>();
};

class CounterChangedRunner final : public ObserverStateRunner<int> {
public:
    std::shared_ptr<CounterState> state;

protected:
    // The tree gets the state itself, not the pushed Entity, which only serves as the signal;
    // state must be set before the first push.
    StatePropertyPtr<int> Target() override { return state; }
};

// A read-only state observer and a target observer of another push type, for completeness.
class ReadOnlyCounterRunner final : public ObserverReadOnlyStateRunner<int> {
public:
    std::shared_ptr<CounterState> state;

protected:
    ReadOnlyPropertyPtr<int> Target() override { return state; }
};

// Pushes of type Entity start a tree that takes an int, so the pushed value never reaches the
// tree.
class TickRunner final : public ObserverTargetRunner<int, Entity> {
protected:
    int Target() override { return 5; }
};

TEST_F(HostingTest, ReadOnlyStateAndTargetObserversRunOnEachPush) {
    ::Engine::GameObject& object = Object();
    auto& readOnlyTree = object.AddComponent<FuncTreeOf<ReadOnlyPropertyPtr<int>>>();
    readOnlyTree.build = [this](ReadOnlyPropertyPtr<int>) { return Node("r", {"success"}); };
    auto& intTree = object.AddComponent<FuncTreeOf<int>>();
    intTree.build = [this](int value) { return Node(fmt::format("i{}", value), {"success"}); };
    auto state = std::make_shared<CounterState>();

    auto& readOnly = object.AddComponent<ReadOnlyCounterRunner>();
    readOnly.m_tree = ::Engine::Ref<ComponentBehaviorTree<ReadOnlyPropertyPtr<int>>>(&readOnlyTree);
    readOnly.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&object.AddComponent<Yield>());
    readOnly.state = state;
    readOnly.Subscribe(state);
    state->SetValue(1);
    EXPECT_EQ(trace.Take(), (Lines{"r.start", "r.tick", "r.end"}));
    // Otherwise the write of 2 below would also run the read-only tree and add its r lines to the
    // trace.
    readOnly.UnSubscribe();

    auto& tick = object.AddComponent<TickRunner>();
    tick.m_tree = ::Engine::Ref<ComponentBehaviorTree<int>>(&intTree);
    // Sharing the instruction works because the r run has already finished.
    tick.m_runInstruction = readOnly.m_runInstruction;
    tick.Subscribe(state);
    state->SetValue(2);
    // The name is i5 and not i2: the number comes from Target, not from the state that was
    // written.
    EXPECT_EQ(trace.Take(), (Lines{"i5.start", "i5.tick", "i5.end"}));
}

TEST_F(HostingTest, StateObserverRunnerRunsATreeOverTheStateOnEachChange) {
    ::Engine::GameObject& object = Object();
    auto& tree = object.AddComponent<FuncTreeOf<StatePropertyPtr<int>>>();
    // The value is read while the graph is built, so a cached graph would keep the name of the
    // first change.
    tree.m_disableCache = true;
    tree.build = [this](StatePropertyPtr<int> state) { return Node(fmt::format("t{}", state->Value()), {"success"}); };
    auto& runner = object.AddComponent<CounterChangedRunner>();
    runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<StatePropertyPtr<int>>>(&tree);
    runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&object.AddComponent<Yield>());
    runner.state = std::make_shared<CounterState>();
    IObserverStateRunnerSubscribe& subscriber = runner;
    subscriber.Subscribe(runner.state);
    runner.state->SetValue(3);
    EXPECT_EQ(trace.Take(), (Lines{"t3.start", "t3.tick", "t3.end"}));
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
