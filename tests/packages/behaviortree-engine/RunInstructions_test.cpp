/*
 * Drives scripted behavior trees through the two instruction components and checks the exact order
 * of start, tick and end lines. HostingTest supplies the trace, the log and Step, which advances
 * frames; Take hands over the recorded lines and empties the trace, so each expectation covers
 * only what happened since the last Take. The yield instruction ticks for the first time inside
 * Run and continues in a scheduler routine, while the late-update one only starts the tree in Run
 * and ticks it in later late updates. Later tests cover exceptions, a tree that destroys its own
 * instruction, and the lease that keeps a graph to one driver.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "packages/behaviortree/Core/Nodes/NodeStatus.h"
#include "engine/Core/Errors.h"
#include "engine/Routines/RoutineScheduler.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeLateUpdateInstruction.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeRunner.h"
#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

using Yield = BehaviorTreeYieldInstruction;
using Late = BehaviorTreeLateUpdateInstruction;

struct YieldInstructionTest : HostingTest {
    // A reference to a component on the default object, which the log messages call 'Flow'.
    Yield& instruction = Object().AddComponent<Yield>();
};

TEST_F(YieldInstructionTest, TreeThatFinishesAtOnceIsStartedTickedAndEndedInsideRun) {
    // The whole life of the tree fits in this call: no frame has passed when the trace is read.
    instruction.Run(Node("a", {"success"}));
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.end"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    Step(3);
    EXPECT_TRUE(trace.Take().empty()) << "no further tick";

    instruction.Run(Node("b", {"failure"}));
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick", "b.end"}));
    // The late-update instruction differs here: it reads Success after a failed tree.
    EXPECT_EQ(instruction.Status(), NodeStatus::Failure) << "the yield instruction keeps Failure";
}

// The update type is left at its default, EndOfFrame. The first answer is used up inside Run, so
// three scripted answers need only two frames.
TEST_F(YieldInstructionTest, EndOfFrameTicksOncePerFrameUntilTheTreeFinishes) {
    instruction.Run(Node("a", {"running", "running", "success"}));
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Running);
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.tick"}));
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.tick", "a.end"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
}

TEST_F(YieldInstructionTest, FixedStepTicksAfterEveryFixedStep) {
    runtime.Time().SetFixedDeltaTime(1.0f / 128.0f); // two fixed steps per frame
    // Set before Run, which acts on the update type when it starts the tree.
    instruction.m_updateType = Yield::UpdateType::FixedStep;
    auto tree = Node("a", {"running"});
    instruction.Run(tree);
    Step(2);
    // One tick inside Run, then two frames with two fixed steps each. The last scripted answer
    // repeats, so a lone "running" never finishes.
    EXPECT_EQ(tree->ticks, 1 + 4);
}

TEST_F(YieldInstructionTest, CustomTicksAtOnceThenEveryHalfSecond) {
    instruction.m_updateType = Yield::UpdateType::Custom; // m_updateTime keeps its default 0.5
    auto tree = Node("a", {"running"});
    instruction.Run(tree);
    EXPECT_EQ(tree->ticks, 1);
    // A frame lasts 1/64 s, so 31 frames give 31/64 = 0.484 s, just short of the 0.5 s interval.
    Step(31); // 0.484 s
    EXPECT_EQ(tree->ticks, 1);
    // 33 frames in total, 33/64 = 0.516 s, which is past the first interval.
    Step(2); // 0.516 s
    EXPECT_EQ(tree->ticks, 2);
    Step(30); // 0.984 s
    EXPECT_EQ(tree->ticks, 2);
    // 66 frames in total pass the 1.0 s mark. Checking just before and just after each mark pins
    // the interval without depending on the exact frame of the tick.
    Step(3); // 1.03 s
    EXPECT_EQ(tree->ticks, 3);
}

TEST_F(YieldInstructionTest, UnsupportedUpdateTypeThrowsAndStartsNothing) {
    // A value outside the enumerators. The error leaves Run as an exception, unlike one thrown by
    // the tree, which is caught and logged.
    instruction.m_updateType = static_cast<Yield::UpdateType>(7);
    try {
        instruction.Run(Node("a", {"success"}));
        // Reached only if Run returns normally. Without it the test would pass when nothing is
        // thrown.
        FAIL() << "expected an exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "BehaviorTreeYieldInstruction: unsupported type 7!");
    }
    // The type is rejected before OnStart, so there is no started tree to end.
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(YieldInstructionTest, RunWhileRunningIsRefusedAndTheRunningTreeGoesOn) {
    instruction.Run(Node("a", {"running", "success"}));
    trace.Take();
    // The refusal is only logged; Run returns normally and b never gets its OnStart.
    instruction.Run(Node("b", {"success"}));
    EXPECT_TRUE(log->Contains("BehaviorTreeYieldInstruction: currently running! Stop or wait while will be completed!"));
    EXPECT_TRUE(trace.Take().empty());
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.tick", "a.end"}));
}

TEST_F(YieldInstructionTest, RestartWhenCompletedPausesOneWaitOrTheTimeout) {
    instruction.RestartWhenCompleted = true;
    instruction.Run(Node("a", {"success"}));
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.end"}));
    // With no timeout set, the next repetition waits for a single end of frame. It runs the same
    // tree again from OnStart.
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.end"})) << "one end-of-frame wait between repeats";

    // The instruction is between repetitions here, so Stop has to end a waiting routine rather
    // than a running tree.
    instruction.Stop();
    trace.Take();
    instruction.m_timoutBetweenRepeats = 2.0f;
    instruction.Run(Node("b", {"success"}));
    trace.Take();
    // 127/64 = 1.98 s stays below the 2 s timeout; the two frames after it reach 129/64 = 2.02 s.
    Step(127); // 1.98 s
    EXPECT_TRUE(trace.Take().empty());
    Step(2);
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick", "b.end"}));
}

TEST_F(YieldInstructionTest, ClearingRestartDuringThePauseEndsTheRoutine) {
    instruction.RestartWhenCompleted = true;
    instruction.Run(Node("a", {"failure"}));
    trace.Take();
    // The flag counts during the pause as well: clearing it now cancels the repetition that was
    // already due.
    instruction.RestartWhenCompleted = false;
    Step(3);
    EXPECT_TRUE(trace.Take().empty());
    EXPECT_EQ(instruction.Status(), NodeStatus::Failure);
    // A handle still held from the finished routine would make this Run log the "routine is alive"
    // warning.
    instruction.Run(Node("b", {"success"}));
    EXPECT_FALSE(log->Contains("routine is alive")) << "the handle was released";
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick", "b.end"}));
}

// Between repetitions Status is no longer Running, so Run is accepted although the old routine
// still waits. Run must stop that routine itself, and must not end the finished tree again.
TEST_F(YieldInstructionTest, RunDuringThePauseWarnsEndsTheOldTreeOnceAndStartsTheNewOne) {
    instruction.RestartWhenCompleted = true;
    instruction.m_timoutBetweenRepeats = 1.0f;
    instruction.Run(Node("a", {"success"}));
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.end"}));
    instruction.Run(Node("b", {"running"}));
    EXPECT_TRUE(log->Contains("routine is alive"));
    EXPECT_EQ(log->Count(::Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick"})) << "a got no second OnEnd";
    // 80 frames are 1.25 s, longer than the 1 s pause. Had the old routine survived, a would start
    // again within this window and add lines beyond b's 80 ticks.
    Step(80);
    EXPECT_EQ(trace.Take().size(), 80u) << "only b ticks; the old pause is gone";
}

// Success is also the Status of an instruction that has never run, so Stop leads back to the idle
// value whether or not a tree was running.
TEST_F(YieldInstructionTest, StopEndsTheRunningTreeAndOnAnIdleInstructionEndsNothing) {
    instruction.Stop();
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    EXPECT_TRUE(trace.Take().empty());

    instruction.Run(Node("a", {"running"}));
    trace.Take();
    instruction.Stop();
    // Stop calls OnEnd at once, without waiting for the routine's next turn.
    EXPECT_EQ(trace.Take(), (Lines{"a.end"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    Step(2);
    EXPECT_TRUE(trace.Take().empty());
}

// A runner over a fixed graph.
class FuncRunner final : public BaseRunner {
public:
    // Assigned by the test after the component is added; null until then.
    NodePtr tree;

protected:
    // Hands out the same graph on each call, so a second Execute meets the very tree that is still
    // running.
    NodePtr Tree() override { return tree; }
};

// Reads its instruction's Status in OnStart and in each tick, and may call `inTick` from its
// first tick; answers Running once, then Success.
class StatusProbe final : public Node {
public:
    StatusProbe(const BehaviorTreeRunInstruction& instruction, Trace& trace) : m_instruction(instruction), m_trace(trace) {}
    // Called only on the first tick of a run; may be left empty.
    std::function<void()> inTick;

    void OnStart() override {
        // Starting over lets one probe serve several runs, here first directly and then through
        // the runner.
        m_ticks = 0;
        m_trace.Add(std::string("start:") + NodeStatusName(m_instruction.Status()));
    }
    NodeStatus Execute() override {
        m_trace.Add(std::string("tick:") + NodeStatusName(m_instruction.Status()));
        // The count rises before the return line reads it: the first tick sees 1 and answers
        // Running, the second sees 2 and answers Success.
        if (m_ticks++ == 0 && inTick) inTick();
        return m_ticks == 1 ? NodeStatus::Running : NodeStatus::Success;
    }
    void OnEnd() override { m_trace.Add("end"); }

private:
    // Held by reference, so the instruction has to outlive the probe's last call.
    const BehaviorTreeRunInstruction& m_instruction;
    Trace& m_trace;
    int m_ticks = 0;
};

TEST_F(YieldInstructionTest, StatusReadsRunningFromTheFirstTickSoARunFromItIsRefused) {
    // Leaves a Status other than Running behind. The probe's "start:Running" then proves that Run
    // sets Status before it calls OnStart.
    instruction.Run(Node("a", {"failure"})); // Status reads Failure before the next run
    trace.Take();
    auto probe = std::make_shared<StatusProbe>(instruction, trace);
    // Run is called again from inside its own first tick, before the outer Run has returned. If
    // Status were set only after that tick, b would be accepted and replace the run in progress.
    probe->inTick = [&] { instruction.Run(Node("b", {"success"})); };
    instruction.Run(probe);
    EXPECT_EQ(trace.Take(), (Lines{"start:Running", "tick:Running"})) << "b was not run";
    EXPECT_TRUE(log->Contains("BehaviorTreeYieldInstruction: currently running!"));
    // This warning would mean that the inner Run got past the Status check and stopped the outer
    // one.
    EXPECT_FALSE(log->Contains("routine is alive")) << "the probe's run was not stopped";
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"tick:Running", "end"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);

    // The same through a runner that does not stop on repeat: its own tree executing it again
    // in the first tick is refused with the runner's warning.
    auto& runner = Object("Runner").AddComponent<FuncRunner>();
    // The runner drives the same instruction the probe reports on, so the probe's Status lines
    // stay meaningful.
    runner.m_runInstruction = instruction;
    runner.tree = probe;
    // Replaces the earlier hook. The nested call now goes through the runner, whose own check
    // answers before the instruction's.
    probe->inTick = [&] { runner.Execute(); };
    runner.Execute();
    EXPECT_EQ(trace.Take(), (Lines{"start:Running", "tick:Running"}));
    EXPECT_TRUE(log->Contains("Can't run Runner, status is : Running"));
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"tick:Running", "end"}));
}

// How many routines a run leaves running on the scheduler once Run returns.
struct RoutineCase {
    const char* name;
    std::vector<std::string> script;
    bool restart;
    // Counted on top of the routines that were already running before the first Run.
    std::size_t routines;
};

class YieldInstructionRoutineTest : public YieldInstructionTest, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(YieldInstructionRoutineTest, OnlyARunWithTicksOrRepeatsLeftStartsARoutine) {
    const RoutineCase& c = GetParam();
    instruction.RestartWhenCompleted = c.restart;
    auto tree = Node("a", c.script);
    // A baseline, so that routines belonging to the runtime itself do not matter.
    const std::size_t before = runtime.Routines().RunningCount();
    // The second pass shows that nothing is left over from the first: a leaked routine would push
    // the count above the baseline.
    for (int run = 0; run < 2; ++run) { // a reused tree too
        instruction.Run(tree);
        EXPECT_EQ(runtime.Routines().RunningCount(), before + c.routines);
        // Only these cases have something left to stop. The others get no Stop, so their count
        // must be back at the baseline by itself.
        if (c.restart || c.script.front() == "running") instruction.Stop();
    }
    EXPECT_EQ(runtime.Routines().RunningCount(), before);
}

// With restart, one routine remains although the tree has finished, because it carries the pause
// before the next repetition. The last argument turns the case name into the test name, so names
// must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, YieldInstructionRoutineTest,
    ::testing::Values(RoutineCase{"SuccessAtOnce", {"success"}, false, 0},
                      RoutineCase{"FailureAtOnce", {"failure"}, false, 0},
                      RoutineCase{"ThrowAtOnce", {"throw"}, false, 0},
                      RoutineCase{"Running", {"running"}, false, 1},
                      RoutineCase{"SuccessAtOnceWithRestart", {"success"}, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the tree throws: the trace up to the release, and whether the next Run starts afresh.
struct ThrowCase {
    const char* name;
    std::vector<std::string> script;
    bool onStart;
    bool onEnd;
    // Includes the single a.end that is expected wherever the exception comes from.
    Lines expected;
};

class YieldInstructionThrowTest : public YieldInstructionTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(YieldInstructionThrowTest, ExceptionIsLoggedTreeEndedOnceAndTheInstructionReleased) {
    const ThrowCase& c = GetParam();
    auto tree = Node("a", c.script);
    // The flags are set on the node before Run, since OnStart is called inside it.
    tree->throwOnStart = c.onStart;
    tree->throwOnEnd = c.onEnd;
    instruction.Run(tree);
    // Gives LaterTick the frame it needs to throw, and shows in the other cases that nothing ticks
    // after the exception.
    Step(2);
    EXPECT_EQ(trace.Take(), c.expected);
    // One entry in total: the exception is not logged again in later frames.
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("BehaviorTreeYieldInstruction on 'Flow' (scene 'Hosting')"));
    EXPECT_TRUE(log->Contains("RecordingNode"));
    // This holds for the OnEnd case too, where the tree had already answered Success before its
    // OnEnd threw.
    EXPECT_EQ(instruction.Status(), NodeStatus::Failure);

    instruction.Run(Node("b", {"success"}));
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick", "b.end"}));
    // No warning means that the routine handle was released along with the tree.
    EXPECT_EQ(log->Count(::Engine::LogLevel::Warning), 0u);
}

// In LaterTick the tick inside Run answers running and the one in the first frame throws, hence
// two a.tick lines before a.end. In OnStart the tree is ended without having ticked.
INSTANTIATE_TEST_SUITE_P(
    Steps, YieldInstructionThrowTest,
    ::testing::Values(ThrowCase{"FirstTick", {"throw"}, false, false, {"a.start", "a.tick", "a.end"}},
                      ThrowCase{"LaterTick", {"running", "throw"}, false, false, {"a.start", "a.tick", "a.tick", "a.end"}},
                      ThrowCase{"OnStart", {"running"}, true, false, {"a.start", "a.end"}},
                      ThrowCase{"OnEnd", {"success"}, false, true, {"a.start", "a.tick", "a.end"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YieldInstructionTest, DeactivatingTheObjectEndsTheRoutineSilentlyAndRunStaysRefusedUntilStop) {
    instruction.Run(Node("a", {"running"}));
    trace.Take();
    // Deactivation kills the routine without telling the instruction, and activating the object
    // again does not bring the routine back.
    instruction.GetGameObject().SetActive(false);
    instruction.GetGameObject().SetActive(true);
    Step(2);
    EXPECT_TRUE(trace.Take().empty()) << "no tick, no OnEnd";
    // Status keeps its last value, and this stale Running is what makes the next Run refuse.
    EXPECT_EQ(instruction.Status(), NodeStatus::Running);
    instruction.Run(Node("b", {"success"}));
    EXPECT_TRUE(trace.Take().empty());
    // Stop works from the instruction's state, not from a live routine, so the abandoned tree
    // still gets its OnEnd.
    instruction.Stop();
    EXPECT_EQ(trace.Take(), (Lines{"a.end"}));
    instruction.Run(Node("b", {"success"}));
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick", "b.end"}));
}

struct LateInstructionTest : HostingTest {
    Late& instruction = Object().AddComponent<Late>();
};

// Run enables the component and the end of the tree disables it, so an idle instruction takes no
// part in late updates.
TEST_F(LateInstructionTest, IdleInstructionIsDisabledAndTicksOnlyInLateUpdate) {
    EXPECT_FALSE(instruction.Enabled());
    instruction.Run(Node("a", {"running", "success"}));
    EXPECT_EQ(trace.Take(), (Lines{"a.start"}));
    EXPECT_TRUE(instruction.Enabled());
    EXPECT_EQ(instruction.Status(), NodeStatus::Running);
    // Three frames but only two ticks: the second answers success, and the disabled component
    // skips the third frame.
    Step(3);
    EXPECT_EQ(trace.Take(), (Lines{"a.tick", "a.tick", "a.end"}));
    EXPECT_FALSE(instruction.Enabled());
}

// Calls `hook` in its Update.
class UpdateHook final : public ::Engine::Behaviour {
public:
    // May be empty, in which case Update does nothing.
    std::function<void()> hook;

protected:
    void Update() override {
        if (hook) hook();
    }
};

TEST_F(LateInstructionTest, RunDuringUpdateTicksInThatFramesLateUpdate) {
    auto& caller = Object("Caller").AddComponent<UpdateHook>();
    // A frame with no hook set, so the caller is already updating when the hook arrives.
    Step();
    bool once = true;
    caller.hook = [&] {
        // std::exchange returns the old value and stores false, so Run is called in one frame
        // only; repeated calls would be refused and logged.
        if (std::exchange(once, false)) instruction.Run(Node("a", {"running"}));
    };
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick"})) << "the first tick in the same frame";
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.tick"}));
}

// Only the tree's own failure is dropped from Status; an exception still leaves Failure.
TEST_F(LateInstructionTest, StatusReadsSuccessAfterTheTreeFailed) {
    instruction.Run(Node("a", {"failure"}));
    Step(2);
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.end"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
}

// Run records a.start, then each of the two frames records a.tick, a.end and the a.start of the
// next repetition, seven lines in all. Status is Running because the third repetition has already
// begun.
TEST_F(LateInstructionTest, RestartStartsTheNextRepetitionAtOnceAndTicksItNextFrame) {
    instruction.m_restartWhenCompleted = true;
    instruction.Run(Node("a", {"success"}));
    Step(2);
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.end", "a.start", "a.tick", "a.end", "a.start"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Running);
}

TEST_F(LateInstructionTest, DisablingPausesAndEnablingResumes) {
    instruction.Run(Node("a", {"running"}));
    Step();
    trace.Take();
    // Disabling is a pause, not a Stop: there is no a.end, and after enabling the tree goes on
    // without another a.start.
    instruction.SetEnabled(false);
    Step(2);
    EXPECT_TRUE(trace.Take().empty());
    instruction.SetEnabled(true);
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"a.tick"}));
}

TEST_F(LateInstructionTest, RunWhileRunningIsRefusedAndStopEndsTheTree) {
    instruction.Run(Node("a", {"running"}));
    instruction.Run(Node("b", {"success"}));
    EXPECT_TRUE(log->Contains("BehaviorTreeLateUpdateInstruction: currently running! Stop or wait while will be completed!"));
    EXPECT_EQ(trace.Take(), (Lines{"a.start"}));
    instruction.Stop();
    EXPECT_EQ(trace.Take(), (Lines{"a.end"}));
    EXPECT_FALSE(instruction.Enabled());
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
}

// The second frame throws. Disabling the component is what keeps the two remaining frames from
// ticking the tree again.
TEST_F(LateInstructionTest, ExceptionFromATickDisablesAndReleasesInsteadOfRaisingEveryFrame) {
    instruction.Run(Node("a", {"running", "throw"}));
    Step(4);
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.tick", "a.tick", "a.end"}));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("BehaviorTreeLateUpdateInstruction on 'Flow'"));
    EXPECT_EQ(instruction.Status(), NodeStatus::Failure);
    EXPECT_FALSE(instruction.Enabled());
    instruction.Run(Node("b", {"success"}));
    // Needed because this instruction does not tick inside Run; without the frame only b.start
    // would be recorded.
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"b.start", "b.tick", "b.end"}));
}

TEST_F(LateInstructionTest, ExceptionFromOnStartIsCaughtInRun) {
    auto tree = Node("a", {"running"});
    tree->throwOnStart = true;
    // Returns normally: the exception is logged, the tree ended and the component left disabled.
    instruction.Run(tree);
    EXPECT_EQ(trace.Take(), (Lines{"a.start", "a.end"}));
    EXPECT_EQ(instruction.Status(), NodeStatus::Failure);
    EXPECT_FALSE(instruction.Enabled());
}

struct SelfDestroyCase {
    const char* name;
    bool late;          // BehaviorTreeLateUpdateInstruction, else BehaviorTreeYieldInstruction
    const char* at;     // the node's step that destroys the instruction's object
    const char* status; // what that step answers
    bool stop;          // the destroy comes from Stop's OnEnd
};

class SelfDestroyTest : public HostingTest, public ::testing::WithParamInterface<SelfDestroyCase> {};

// The tree destroys the scene object that carries its own instruction: the instruction
// finishes the step it is in without touching freed memory, and nothing runs afterwards.
TEST_P(SelfDestroyTest, TreeDestroyingItsInstructionsObjectEndsThere) {
    const SelfDestroyCase& c = GetParam();
    ::Engine::GameObject& object = Object("Doomed");
    ::Engine::Ref<::Engine::GameObject> doomed(object);
    ::Engine::Ref<BehaviorTreeRunInstruction> instruction =
        c.late ? ::Engine::Ref<BehaviorTreeRunInstruction>(object.AddComponent<Late>())
               : ::Engine::Ref<BehaviorTreeRunInstruction>(object.AddComponent<Yield>());
    // The last argument is true only where the object is destroyed in an OnEnd that the tree
    // reaches by itself. In the two Stop cases it is false, so that the instruction is still there
    // for the Stop below.
    instruction->Run(std::make_shared<DestroyingNode>(trace, doomed, c.at, c.status,
                                                      std::string(c.at) == "end" && !c.stop));
    // Gives the late-update instruction its first tick; the yield instruction has already ticked
    // inside Run.
    Step();
    // The reference is tested first because it turns false once the object is destroyed.
    if (c.stop && instruction) instruction->Stop();
    Step(2);
    // Exactly one line: after the destroying step no other step of the node may leave a trace.
    EXPECT_EQ(trace.Take(), (Lines{std::string("destroyed in ") + c.at}));
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(instruction);
}

// The same eight situations for both instructions. The throwing ones matter because the error has
// to be handled after the component is already gone.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelfDestroyTest,
    ::testing::Values(SelfDestroyCase{"YieldOnStart", false, "start", "running", false},
                      SelfDestroyCase{"YieldOnStartThrows", false, "start", "throw", false},
                      SelfDestroyCase{"YieldTickRunning", false, "tick", "running", false},
                      SelfDestroyCase{"YieldTickSuccess", false, "tick", "success", false},
                      SelfDestroyCase{"YieldTickThrows", false, "tick", "throw", false},
                      SelfDestroyCase{"YieldOnEnd", false, "end", "success", false},
                      SelfDestroyCase{"YieldOnEndThrows", false, "end", "throw", false},
                      SelfDestroyCase{"YieldStopThrows", false, "end", "throw", true},
                      SelfDestroyCase{"LateOnStart", true, "start", "running", false},
                      SelfDestroyCase{"LateOnStartThrows", true, "start", "throw", false},
                      SelfDestroyCase{"LateTickRunning", true, "tick", "running", false},
                      SelfDestroyCase{"LateTickSuccess", true, "tick", "success", false},
                      SelfDestroyCase{"LateTickThrows", true, "tick", "throw", false},
                      SelfDestroyCase{"LateOnEnd", true, "end", "success", false},
                      SelfDestroyCase{"LateOnEndThrows", true, "end", "throw", false},
                      SelfDestroyCase{"LateStopThrows", true, "end", "throw", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One graph is never driven by an instruction and a runner (or two instructions) at once:
// each driver takes the graph's lease, and a refused one leaves the graph and the
// running driver alone.
struct LeaseCase {
    const char* name;
    // Adds the instruction type under test to an object; lambdas without captures convert to this
    // pointer.
    BehaviorTreeRunInstruction& (*add)(::Engine::GameObject&);
    // The type name with which the refusal message is expected to begin.
    const char* kind;
};

class InstructionLeaseTest : public HostingTest, public ::testing::WithParamInterface<LeaseCase> {
protected:
    // GetParam can be used in a member initializer because GoogleTest sets the parameter before it
    // constructs the fixture.
    BehaviorTreeRunInstruction& instruction = GetParam().add(Object());
};

TEST_P(InstructionLeaseTest, ATreeDrivenByARunnerIsRefusedAndViceVersa) {
    auto tree = Node("a", {"running", "running", "success"});
    BehaviorTree::BehaviorTreeRunner runner(1000);
    ::Engine::Task<> run = runner.Run(tree);
    trace.Take();

    instruction.Run(tree);
    EXPECT_TRUE(log->Contains(std::string(GetParam().kind) + " on 'Flow': the tree"));
    EXPECT_TRUE(log->Contains("is already being driven elsewhere; the run is refused."));
    EXPECT_TRUE(trace.Take().empty()) << "no second OnStart";
    // A refused run leaves Status at its idle value, so the instruction can be used again at once.
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    runner.Stop();
    // The frame lets the stopped runner wind down; only then are the canceled task and the
    // returned lease checked.
    Step();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_FALSE(TreeDriveLease::IsDriven(tree));

    // Now the instruction drives it: a runner and a second instruction are refused.
    instruction.Run(tree);
    const Lines started = trace.Take();
    // Guards front() below, which must not be called on an empty list. Only the first line is
    // compared, because the yield instruction has also ticked by now and the late-update one has
    // not.
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front(), "a.start");
    EXPECT_TRUE(TreeDriveLease::IsDriven(tree));
    ::Engine::Task<> refused = BehaviorTree::BehaviorTreeRunner(1000).Run(tree);
    // The runner reports its refusal through a faulted task. This has to stop the test on failure,
    // since the next line rethrows the stored exception.
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(refused.Exception()), ::Engine::InvalidOperationError);
    Late& other = Object("Other").AddComponent<Late>();
    // Another component on another object is refused as well: the lease belongs to the graph, not
    // to the object or the kind of driver.
    other.Run(tree);
    EXPECT_TRUE(log->Contains("BehaviorTreeLateUpdateInstruction on 'Other': the tree"));
    EXPECT_EQ(other.Status(), NodeStatus::Success);

    // Stopped, the instruction gives the graph back.
    instruction.Stop();
    EXPECT_FALSE(TreeDriveLease::IsDriven(tree));
    // One error for each refused instruction; the runner's refusal shows up in its task instead.
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 2u);
}

TEST_P(InstructionLeaseTest, ATreeThatEndsByItselfOrThrowsIsGivenBack) {
    auto finishing = Node("a", {"running", "success"});
    instruction.Run(finishing);
    EXPECT_TRUE(TreeDriveLease::IsDriven(finishing));
    // Three frames suffice for both kinds: the yield instruction needs one after Run, the
    // late-update one needs two.
    Step(3);
    EXPECT_FALSE(TreeDriveLease::IsDriven(finishing));

    auto throwing = Node("b", {"running", "throw"});
    instruction.Run(throwing);
    Step(3);
    EXPECT_EQ(log->ExceptionCount(), 1u);
    // The lease must come back on the exception path too, or the graph could not be driven again.
    EXPECT_FALSE(TreeDriveLease::IsDriven(throwing));
}

// Each lambda returns the new component as the common base type, so both tests run unchanged for
// either instruction.
INSTANTIATE_TEST_SUITE_P(
    Instructions, InstructionLeaseTest,
    ::testing::Values(LeaseCase{"Yield",
                                [](::Engine::GameObject& o) -> BehaviorTreeRunInstruction& { return o.AddComponent<Yield>(); },
                                "BehaviorTreeYieldInstruction"},
                      LeaseCase{"Late",
                                [](::Engine::GameObject& o) -> BehaviorTreeRunInstruction& { return o.AddComponent<Late>(); },
                                "BehaviorTreeLateUpdateInstruction"}),
    [](const auto& info) { return std::string(info.param.name); });

// Leases are kept per runtime: a second runtime does not see the first one's.
TEST(TreeDriveLeasePerRuntime, TwoRuntimesNeverSeeEachOthersLeases) {
    ::Engine::ScopedLogCapture log;
    // No hosting fixture here, because the test creates its two runtimes itself and controls their
    // lifetimes.
    Trace trace;
    auto tree = std::make_shared<RecordingNode>(trace, "a", Lines{"running"});
    ::Engine::Runtime first;
    TreeDriveLease lease = TreeDriveLease::TryAcquire(tree);
    ASSERT_TRUE(lease);
    {
        ::Engine::Runtime second;
        // While the second runtime exists, lease queries go to it, and it knows nothing of the
        // first one's lease.
        EXPECT_FALSE(TreeDriveLease::IsDriven(tree));
        TreeDriveLease other = TreeDriveLease::TryAcquire(tree);
        EXPECT_TRUE(other);
        lease.Release(); // given back to the runtime that granted it
        // Still driven, because the second runtime's own lease is untouched by the release in the
        // first.
        EXPECT_TRUE(TreeDriveLease::IsDriven(tree));
    }
    // The first runtime answers again after the block, and its lease was given back inside it.
    EXPECT_FALSE(TreeDriveLease::IsDriven(tree));
    EXPECT_TRUE(TreeDriveLease::TryAcquire(tree));
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
