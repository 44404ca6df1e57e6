/*
 * Tests the components that start a behavior tree when something happens: a lifecycle callback,
 * the application quitting, a key, a UI event or a typed engine event. Each runner is wired to a
 * tree component, which builds the nodes, and to a run instruction, which decides when they are
 * ticked. The built nodes write their calls to the shared trace, and a test compares that trace
 * with the expected lines. Take also empties the trace, so each check sees only what happened
 * since the last one. Fields have to be set before the object becomes active, because activation
 * is what runs the callbacks.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Ui/EventData.h"
#include "engine/Ui/EventTrigger.h"
#include "engine/Ui/UiEvent.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeLateUpdateInstruction.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/AwakeRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EngineEventRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EngineEventTargetRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventTriggerRunner.h"
#include "packages/behaviortree-engine/Core/Runners/InputKeyCodeRunner.h"
#include "packages/behaviortree-engine/Core/Runners/OnApplicationQuitRunner.h"
#include "packages/behaviortree-engine/Core/Runners/OnEnableRunner.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/behaviortree-engine/Core/Runners/TargetRunners.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

using Yield = BehaviorTreeYieldInstruction;
using Late = BehaviorTreeLateUpdateInstruction;

// An object "<id>" with its own tree "<id>", a yield instruction and a runner, built the way a
// scene builder does: fields first, callbacks once the load completes.
template <typename TRunner, typename TInstruction = Yield>
TRunner& Flow(HostingTest& test, const std::string& id, std::vector<std::string> script = {"running"}) {
    ::Engine::GameObject& object = test.Object(id);
    // An inactive object holds back the callbacks of the components added below. Without this, a
    // runner could wake before its tree and instruction are set.
    object.SetActive(false);
    auto& tree = object.AddComponent<FuncTree>();
    // The id and the script are copied into the function because it is called after Flow has
    // returned. The test is captured by reference, as it outlives the runs it starts.
    tree.build = [&test, id, script] { return test.Node(id, script); };
    auto& instruction = object.AddComponent<TInstruction>();
    auto& runner = object.AddComponent<TRunner>();
    runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
    // Runner types do not agree on the name of their tree field. The check is made at compile time
    // for each TRunner, and the branch that does not fit is discarded, so it need not compile.
    if constexpr (requires { runner.tree; })
        runner.tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree);
    else
        runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree);
    // The object is still inactive here, so the caller can set further fields and must then
    // activate it to start anything.
    return runner;
}

TEST_F(HostingTest, AwakeStartAndEnableRunnersStartAtTheirCallbacks) {
    // The default script keeps answering Running, so there is a start and a first tick but no end.
    // Both are written during SetActive, without a step.
    Flow<AwakeRunner>(*this, "awake").GetGameObject().SetActive(true);
    EXPECT_EQ(trace.Take(), (Lines{"awake.start", "awake.tick"}));

    auto& start = Flow<StartRunner>(*this, "start");
    start.GetGameObject().SetActive(true);
    EXPECT_TRUE(trace.Take().empty()) << "Start waits for the start phase";
    Step();
    // Only the first line is compared, because the "awake" tree is still running and further ticks
    // may follow in the same frame.
    EXPECT_EQ(trace.Take().front(), "start.start");

    auto& enable = Flow<OnEnableRunner>(*this, "enable", {"success"});
    // The script succeeds at once, so each enabling gives a complete run of three lines.
    // Activation is the first, and switching the component off and on is the second.
    enable.GetGameObject().SetActive(true);
    enable.SetEnabled(false);
    enable.SetEnabled(true);
    EXPECT_EQ(trace.Take(), (Lines{"enable.start", "enable.tick", "enable.end", "enable.start", "enable.tick", "enable.end"}));
}

TEST_F(HostingTest, QuitRunnerTicksAtOnceUnderYieldAndOnlyStartsUnderLateUpdate) {
    Flow<OnApplicationQuitRunner>(*this, "yield").GetGameObject().SetActive(true);
    Flow<OnApplicationQuitRunner, Late>(*this, "late").GetGameObject().SetActive(true);
    runtime.App().Quit();
    Step();
    // The run under Yield gets its first tick together with its start. The other one waits for a
    // late update that does not come after quitting, so its start has no tick behind it.
    EXPECT_EQ(trace.Take(), (Lines{"yield.start", "yield.tick", "late.start"}));
}

TEST_F(HostingTest, KeyCodeRunnerStartsOnTheFrameTheKeyIsReleased) {
    auto input = std::make_shared<::Engine::ScriptedInputSource>();
    runtime.SetInputSource(input);
    auto& runner = Flow<InputKeyCodeRunner>(*this, "key", {"success"});
    runner.m_key = ::Engine::KeyCode::Space;
    runner.GetGameObject().SetActive(true);
    Step();
    // Pressing the key must start nothing, even after a full frame. Only the release, seen in the
    // next frame, begins the run, and the one-tick script finishes it there.
    input->PressKey(::Engine::KeyCode::Space);
    Step();
    EXPECT_TRUE(trace.Take().empty());
    input->ReleaseKey(::Engine::KeyCode::Space);
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"key.start", "key.tick", "key.end"}));
}

TEST_F(HostingTest, EventTriggerRunnerListensToTheEntriesHeldWhenItIsCreated) {
    auto& trigger = Object("Trigger").AddComponent<::Engine::EventTrigger>();
    // This entry exists before the runner is activated and the PointerDown entry is added
    // afterwards, so the two events show at which moment the runner takes its list.
    trigger.Add(::Engine::EventTriggerType::PointerClick, [](::Engine::BaseEventData&) {});
    auto& runner = Flow<EventTriggerRunner>(*this, "trigger", {"success"});
    runner.m_eventTrigger = ::Engine::Ref<::Engine::EventTrigger>(&trigger);
    runner.GetGameObject().SetActive(true);
    trigger.Add(::Engine::EventTriggerType::PointerDown, [](::Engine::BaseEventData&) {});

    ::Engine::PointerEventData data;
    trigger.OnPointerDown(data);
    EXPECT_TRUE(trace.Take().empty()) << "an entry added later is not listened to";
    trigger.OnPointerClick(data);
    // Three lines are one complete run: start, tick and end.
    EXPECT_EQ(trace.Take().size(), 3u);
    ::Engine::Object::DestroyImmediate(&runner);
    // While the runner lived, the click entry had two listeners: the function given to Add and the
    // runner's own. Destroying the runner must take back its own and leave the other.
    EXPECT_EQ(trigger.triggers[0].callback.ListenerCount(), 1u) << "only the trigger's own listener is left";
}

// A target runner on a plain engine event, the argument fixed by the subclass.
class TargetEventRunner final : public EngineEventTargetRunner<int> {
public:
    ::Engine::UiEvent<> fired;
    // Read through Target when a run needs its argument, so a test can set it after the component
    // has been added.
    int target = 0;

protected:
    ::Engine::UiEvent<>& MainEvent() override { return fired; }
    int Target() override { return target; }
};

// Uses a value different from the one the event runner passes, so the trace shows which of the two
// started the shared tree.
class AwakeIntRunner final : public AwakeTargetRunner<int> {
protected:
    int Target() override { return 9; }
};

// Unlike in Flow, the object is active while the components are added, so the runner's callbacks
// may run before its fields are set. That works here because this runner reacts to nothing until
// Subscribe is called.
TEST_F(HostingTest, EngineEventTargetRunnerWaitsForSubscribeAndReactsWhileDisabled) {
    ::Engine::GameObject& object = Object();
    auto& tree = object.AddComponent<FuncTreeOf<int>>();
    tree.m_disableCache = true;
    // The node's id carries the argument, so the trace shows what reached Build: 2 gives
    // "t2.start". The same tree later serves the value 9 and has to build a new node for it.
    tree.build = [this](int value) { return Node(fmt::format("t{}", value), {"success"}); };
    auto& instruction = object.AddComponent<Yield>();
    auto& runner = object.AddComponent<TargetEventRunner>();
    runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<int>>(&tree);
    runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
    runner.target = 2;

    runner.fired.Invoke();
    EXPECT_TRUE(trace.Take().empty()) << "never subscribes by itself";
    runner.Subscribe();
    // The subscription does not depend on the enabled state: the event below still gives a
    // complete run. Only Clear ends it.
    runner.SetEnabled(false);
    runner.fired.Invoke();
    EXPECT_EQ(trace.Take(), (Lines{"t2.start", "t2.tick", "t2.end"}));
    runner.Clear();
    runner.fired.Invoke();
    EXPECT_TRUE(trace.Take().empty());

    // Deactivated so that the new runner gets its fields before it wakes. Activating the object
    // again starts the run, and the event runner, already cleared, adds no lines.
    object.SetActive(false);
    auto& awake = object.AddComponent<AwakeIntRunner>();
    awake.m_tree = ::Engine::Ref<ComponentBehaviorTree<int>>(&tree);
    awake.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
    object.SetActive(true);
    EXPECT_EQ(trace.Take(), (Lines{"t9.start", "t9.tick", "t9.end"}));
}

// Two-argument event runner and the one-argument event target runner.
class PairRunner final : public EngineEventRunner<int, std::string> {
public:
    ::Engine::UiEvent<int, std::string> fired;
    // Shows the two stored arguments as one text, which can be read after the run as well.
    std::string Seen() const { return fmt::format("{}:{}", Target1(), Target2()); }

protected:
    ::Engine::UiEvent<int, std::string>& MainEvent() override { return fired; }
};

// Derives the tree's argument from the event's text, so the result is right only if the event
// argument is stored before Target is asked.
class ValueTargetRunner final : public EngineEventTargetRunner<int, std::string> {
public:
    ::Engine::UiEvent<std::string> fired;

protected:
    ::Engine::UiEvent<std::string>& MainEvent() override { return fired; }
    int Target() override { return static_cast<int>(UTarget().size()); }
};

TEST_F(HostingTest, EventRunnersStoreTheEventArgumentsBeforeTheRun) {
    auto& pair = Flow<PairRunner>(*this, "pair", {"success"});
    // Has to be set before activation, since no test code calls Subscribe here.
    pair.m_subscribeAutomatically = true;
    pair.GetGameObject().SetActive(true);
    pair.fired.Invoke(4, "x");
    EXPECT_EQ(pair.Seen(), "4:x");
    EXPECT_EQ(trace.Take().size(), 3u);

    ::Engine::GameObject& object = Object("Value");
    object.SetActive(false);
    auto& tree = object.AddComponent<FuncTreeOf<int>>();
    tree.m_disableCache = true;
    tree.build = [this](int value) { return Node(fmt::format("v{}", value), {"success"}); };
    auto& runner = object.AddComponent<ValueTargetRunner>();
    // The same switch as for the pair runner above, but this family of runners spells the field
    // differently.
    runner.SubscribeAutomatically = true;
    runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<int>>(&tree);
    runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&object.AddComponent<Yield>());
    object.SetActive(true);
    // "abc" is stored first, then Target returns its length 3, and Build receives that 3 and names
    // the node "v3".
    runner.fired.Invoke("abc");
    EXPECT_EQ(trace.Take(), (Lines{"v3.start", "v3.tick", "v3.end"}));
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
