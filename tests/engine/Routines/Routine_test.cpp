/*
 * Tests coroutines that are started on a behaviour and resumed as the driver steps frames. They
 * write lines into a shared Trace, and each Take() empties it, so a Take() whose result is dropped
 * just clears what came before. DestroyMarker locals add a line when a coroutine frame is torn
 * down, which shows the moment a routine ends even when it is stopped from outside.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Scenes/TraceBehaviour.h"

namespace Engine::Testing {
namespace {

using namespace std::chrono_literals;

// Members are built in this order: the scene must exist before the object for the object to belong
// to it, which the unloading test relies on.
struct RoutineTest : TracedEngineTest {
    Scene scene = runtime.Scenes().CreateScene("Test");
    GameObject& object = GameObject::Create("Host");
    TraceBehaviour& host = object.AddComponent<TraceBehaviour>();

    // The tests compare the trace whole, so the host's own frame lines are switched off.
    RoutineTest() { host.traceFrames = false; }
};

// name and wait are taken by value because the coroutine frame outlives the call and keeps its own
// copies; trace is a reference and must outlive the routine.
Routine Mark(Trace& trace, std::string name, Wait wait, int times = 1) {
    trace.Add(name + " begins");
    for (int i = 0; i < times; ++i) {
        co_await wait;
        trace.Add(name + " resumed");
    }
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    RoutineHandle handle = host.StartCoroutine(Mark(trace, "r", Wait::NextFrame()));
    EXPECT_EQ(trace.Take(), (Lines{"r begins"}));
    EXPECT_TRUE(handle.IsRunning());
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"r resumed"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    runtime.Time().SetTimeScale(0.5f);
    host.StartCoroutine(Mark(trace, "scaled", Wait::Seconds(1.0f)));
    host.StartCoroutine(Mark(trace, "real", Wait::SecondsRealtime(1.0f)));
    trace.Take();
    // Each 100 ms step adds 0.1 s of real time but 0.05 s of scaled time, so one second is reached
    // on step 10 and step 20.
    driver.Step(9, 100ms);
    EXPECT_TRUE(trace.Take().empty());
    driver.Step(1, 100ms);
    EXPECT_EQ(trace.Take(), (Lines{"real resumed"}));
    driver.Step(9, 100ms);
    EXPECT_TRUE(trace.Take().empty());
    driver.Step(1, 100ms);
    EXPECT_EQ(trace.Take(), (Lines{"scaled resumed"}));
}

TEST_F(RoutineTest, AZeroWaitStillWaitsForTheNextFrame) {
    host.StartCoroutine(Mark(trace, "r", Wait::Seconds(0.0f)));
    trace.Take();
    EXPECT_TRUE(trace.Take().empty());
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"r resumed"}));
}

TEST_F(RoutineTest, AStoredWaitCanBeAwaitedRepeatedly) {
    const Wait interval = Wait::Seconds(0.5f);
    host.StartCoroutine(Mark(trace, "r", interval, 3));
    trace.Take();
    // Fifteen frames of 100 ms hold three waits of 0.5 s, with resumes at about 0.5, 1.0 and 1.5
    // s.
    driver.StepFor(1500ms, 100ms);
    EXPECT_EQ(trace.Take(), (Lines{"r resumed", "r resumed", "r resumed"}));
}

TEST_F(RoutineTest, EndOfFrameWaitedDuringTheEndOfFrameMeansTheNextFrame) {
    runtime.SetRenderer(std::make_shared<TraceRenderer>(trace));
    host.StartCoroutine(Mark(trace, "r", Wait::EndOfFrame(), 2));
    trace.Take();
    driver.Step();
    // The second wait begins inside the end-of-frame phase; serving it in that same phase would
    // show "r resumed" twice here.
    EXPECT_EQ(trace.Take(), (Lines{"render", "r resumed"}));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"render", "r resumed"}));
}

Routine Child(Trace& trace, bool fail) {
    trace.Add("child begins");
    co_await Wait::NextFrame();
    // Thrown after the wait, so it surfaces while the driver steps, not inside StartCoroutine.
    if (fail) throw InvalidOperationError("child failed");
    trace.Add("child ends");
}

Routine Parent(Trace& trace, bool fail) {
    DestroyMarker marker{&trace, "parent frame gone"};
    trace.Add("parent begins");
    co_await Child(trace, fail);
    trace.Add("parent goes on");
}

TEST_F(RoutineTest, AnInlineRoutineRunsInsideItsCaller) {
    host.StartCoroutine(Parent(trace, false));
    EXPECT_EQ(trace.Take(), (Lines{"parent begins", "child begins"}));
    driver.Step();
    // The child's end and the caller's continuation fall in one step; awaiting an inline routine
    // costs no extra frame.
    EXPECT_EQ(trace.Take(), (Lines{"child ends", "parent goes on", "parent frame gone"}));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    host.StartCoroutine(Parent(trace, true));
    trace.Take();
    driver.Step();
    // The error passes through the co_await in Parent, which unwinds its frame, and is logged once
    // rather than leaving Step().
    EXPECT_EQ(trace.Take(), (Lines{"parent frame gone"})) << "the caller does not go on";
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("child failed"));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

Routine WaitFor(Trace& trace, RoutineHandle other) {
    co_await other;
    trace.Add("waiter goes on");
}

TEST_F(RoutineTest, WaitingForAnotherRoutine) {
    RoutineHandle worker = host.StartCoroutine(Mark(trace, "worker", Wait::NextFrame(), 2));
    host.StartCoroutine(WaitFor(trace, worker));
    trace.Take();
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"worker resumed"}));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"worker resumed", "waiter goes on"})) << "resumed when the other ends";

    host.StartCoroutine(WaitFor(trace, worker));
    EXPECT_EQ(trace.Take(), (Lines{"waiter goes on"})) << "an ended routine does not block";

    // The 100 second wait cannot run out here, so the waiter's release must come from the stop.
    RoutineHandle stopped = host.StartCoroutine(Mark(trace, "stopped", Wait::Seconds(100.0f)));
    host.StartCoroutine(WaitFor(trace, stopped));
    trace.Take();
    host.StopCoroutine(stopped);
    EXPECT_TRUE(trace.Take().empty());
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"waiter goes on"})) << "a stopped routine releases its waiters next frame";
}

Routine Forever(Trace& trace, std::string name) {
    DestroyMarker marker{&trace, name + " ended"};
    // The loop has no exit, so the marker's line proves the frame was destroyed from outside.
    for (;;) co_await Wait::NextFrame();
}

TEST_F(RoutineTest, StopEndsRoutinesByHandleOrAll) {
    RoutineHandle first = host.StartCoroutine(Forever(trace, "first"));
    host.StartCoroutine(Forever(trace, "second"));
    host.StopCoroutine(first);
    // No step in between: stopping destroys the frame at once.
    EXPECT_EQ(trace.Take(), (Lines{"first ended"}));
    EXPECT_FALSE(first.IsRunning());
    host.StopAllCoroutines();
    EXPECT_EQ(trace.Take(), (Lines{"second ended"}));

    auto& other = GameObject::Create("Other").AddComponent<TraceBehaviour>();
    RoutineHandle foreign = other.StartCoroutine(Forever(trace, "foreign"));
    host.StopCoroutine(foreign);
    EXPECT_TRUE(foreign.IsRunning()) << "a behaviour stops only its own routines";
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutinesDestroyingEndsThem) {
    host.StartCoroutine(Forever(trace, "r"));
    host.SetEnabled(false);
    driver.Step();
    EXPECT_EQ(runtime.Routines().RunningCount(), 1u);
    DestroyImmediate(Ref<TraceBehaviour>(host));
    EXPECT_EQ(trace.Take(), (Lines{"r ended"}));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

Routine DestroysItsObject(Trace& trace, Ref<GameObject> object) {
    DestroyMarker marker{&trace, "frame gone"};
    co_await Wait::NextFrame();
    // The routine is running on the very frame this destroy would end, so the frame lives on until
    // the next co_await, where it is dropped instead of being resumed later.
    DestroyImmediate(object);
    trace.Add("still running after the destroy");
    co_await Wait::NextFrame();
    trace.Add("never");
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    host.StartCoroutine(DestroysItsObject(trace, Ref<GameObject>(object)));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"still running after the destroy", "frame gone"}));
    driver.Step();
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object.SetActive(false);
    RoutineHandle handle = host.StartCoroutine(Forever(trace, "r"));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log->Contains("inactive"));
    // Forever was already called to make the argument, so a routine's body must not start before
    // it is accepted; otherwise the marker would have left a line.
    EXPECT_TRUE(trace.Take().empty()) << "its body never ran";
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, UnloadingTheSceneEndsItsRoutines) {
    host.StartCoroutine(Forever(trace, "r"));
    runtime.Scenes().UnloadSceneAsync(scene);
    // The unload is asynchronous and gets its frame here.
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"r ended"}));
}

} // namespace
} // namespace Engine::Testing
