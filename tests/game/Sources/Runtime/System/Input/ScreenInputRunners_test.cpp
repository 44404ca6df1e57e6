/*
 * Checks the runners that start a behaviour tree on touches, on presses outside given areas and on
 * changes of the active scene. Runner() puts a tree, a run instruction and the runner on one
 * object, and each run of the tree adds one to a counter the test passes in. Tests change the
 * scripted touches, step a frame and compare the counters, which are running totals and never
 * reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Input/ScriptedInputSource.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Input/ActiveSceneChangedRunner.h"
#include "game/Sources/Runtime/System/Input/DisableMultitouch.h"
#include "game/Sources/Runtime/System/Input/PressOutsideUIAreaRunner.h"
#include "game/Sources/Runtime/System/Input/MoveOnScreenRunner.h"
#include "game/Sources/Runtime/System/Input/TapOnScreenRunner.h"
#include "game/Sources/Runtime/System/Input/UntapOnScreenRunner.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/Ui/UiTest.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::Engine::Testing::FuncTree;

// An 800x600 screen with an overlay canvas, scripted touches, and runners whose trees count
// their runs.
struct ScreenInput : Engine::Testing::UiTest {
    std::shared_ptr<Engine::ScriptedInputSource> touches = std::make_shared<Engine::ScriptedInputSource>();

    // Counters live as long as the runtime: runners may still fire while it is torn down.
    int taps = 0, moves = 0, untaps = 0, sceneRuns = 0;

    ScreenInput() { runtime.SetInputSource(touches); }

    template <typename TRunner>
    TRunner& Runner(Engine::GameObject& object, int& runs) {
        // On an active object AddComponent wakes the runner before the fields below are set. A
        // test whose runner reads fields in Awake therefore passes an inactive object and
        // activates it later.
        auto& tree = object.AddComponent<FuncTree>();
        // The counter is captured by reference, so the test reads the total directly from its own
        // variable.
        tree.build = [&runs] {
            return BehaviorTree::NodePtr(std::make_shared<BehaviorTree::ActionNode>([&runs] { ++runs; }));
        };
        auto& instruction = object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        auto& runner = object.AddComponent<TRunner>();
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
        return runner;
    }
    void Frame() { driver.Step(); }
};

TEST_F(ScreenInput, EachTouchRunnerFiresOnItsPhaseOnly) {
    Runner<TapOnScreenRunner>(Engine::GameObject::Create("Tap"), taps);
    Runner<MoveOnScreenRunner>(Engine::GameObject::Create("Move"), moves);
    Runner<UntapOnScreenRunner>(Engine::GameObject::Create("Untap"), untaps);
    struct Step {
        const char* what;
        int taps, moves, untaps;
    };
    // The numbers are totals after each frame, not changes: in the "ended" row, 1, 1, 1 means only
    // the untap runner fired in that frame.
    const Step script[] = {
        {"began", 1, 0, 0},      {"moved", 1, 1, 0},     {"stationary", 1, 1, 0},
        {"ended", 1, 1, 1},      {"no touch", 1, 1, 1},
    };
    // "stationary" and "no touch" change nothing in the source; a frame without movement, and one
    // after the end, are enough to produce them.
    for (const Step& step : script) {
        const std::string what = step.what;
        if (what == "began") touches->BeginTouch(0, {10, 10});
        if (what == "moved") touches->MoveTouch(0, {20, 20});
        if (what == "ended") touches->EndTouch(0, {20, 20});
        Frame();
        EXPECT_EQ(taps, step.taps) << what;
        EXPECT_EQ(moves, step.moves) << what;
        EXPECT_EQ(untaps, step.untaps) << what;
    }
}

TEST_F(ScreenInput, OnlyTheFirstTouchCountsAndMultitouchOffHidesTheSecond) {
    Engine::GameObject& object = Engine::GameObject::Create("Tap");
    Runner<TapOnScreenRunner>(object, taps);
    touches->BeginTouch(0, {10, 10});
    Frame();
    touches->BeginTouch(1, {30, 30});
    Frame();
    EXPECT_EQ(taps, 1) << "a second finger beginning is not the first touch";
    EXPECT_EQ(Engine::Input::Current().TouchCount(), 2);

    // Adding the component to an active object switches multitouch off at once, without a frame in
    // between.
    object.AddComponent<DisableMultitouch>();
    EXPECT_FALSE(Engine::Input::Current().MultiTouchEnabled());
    touches->BeginTouch(2, {40, 40});
    Frame();
    // Three fingers are down by now, but only the first is reported; it began long ago, so the tap
    // count stays at 1.
    EXPECT_EQ(Engine::Input::Current().TouchCount(), 1);
    EXPECT_EQ(taps, 1);
}

// Offsets run from the parent's centre. The panel's centre is (400, 300), so Area is centred on
// 400 - 300 = 100 and 300 - 200 = 100. Both areas lie outside the panel's own rectangle, so only
// the target list can make a press there count as inside.
struct PressOutside : ScreenInput {
    int runs = 0, hostRuns = 0, lateRuns = 0;
    Engine::RectTransform& panel = Element("Panel", {0, 0}, {400, 300}); // spans x 200..600, y 150..450
    Engine::RectTransform& area = Element("Area", {-300, -200}, {100, 100}, &panel); // x 50..150, y 50..150 of the screen
    Engine::RectTransform& other = Element("Other", {300, 200}, {100, 100}, &panel); // x 650..750, y 450..550
    PressOutsideUIAreaRunner* runner = nullptr;

    PressOutside() {
        auto& r = Runner<PressOutsideUIAreaRunner>(panel.GetGameObject(), runs);
        r.m_targetUIAreas = {Engine::Ref<Engine::RectTransform>(&area), Engine::Ref<Engine::RectTransform>(&other)};
        runner = &r;
    }
    // Beginning and ending in separate frames leaves no finger down, so the next press again
    // begins as the first touch.
    void Press(Engine::Vector2 at) {
        touches->BeginTouch(0, at);
        Frame();
        touches->EndTouch(0, at);
        Frame();
    }
};

TEST_F(PressOutside, FiresForAPressOutsideEveryActiveArea) {
    // The canvas is found among the parents when asked: here it was looked up at Awake.
    ASSERT_FALSE(runner->m_parentCanvas) << "m_findCanvasInParent is off by default";
    runner->m_parentCanvas = Engine::Ref<Engine::Canvas>(canvas);
    // The centre of the first area; (700, 500) below is the centre of the second, and (400, 300)
    // lies in neither.
    Press({100, 100});
    EXPECT_EQ(runs, 0) << "inside the first area";
    Press({700, 500});
    EXPECT_EQ(runs, 0) << "inside the second area";
    Press({400, 300});
    EXPECT_EQ(runs, 1) << "outside both";
}

TEST_F(PressOutside, AreaFlagsDecideWhatCountsAsInside) {
    runner->m_parentCanvas = Engine::Ref<Engine::Canvas>(canvas);
    // The first area's own flag cleared: a press on it is outside.
    area.GetGameObject().SetActive(false);
    // The second area is still active, so the runner keeps working and treats this point as
    // outside.
    Press({100, 100});
    EXPECT_EQ(runs, 1);
    // Every area inactive: nothing fires anywhere.
    other.GetGameObject().SetActive(false);
    // The point is outside both rectangles and would have fired before, but with no active area
    // left the runner stays silent.
    Press({400, 300});
    EXPECT_EQ(runs, 1);
}

TEST_F(PressOutside, AnAreaUnderAnInactiveParentStillCountsAsInsideByItsOwnFlag) {
    // The area's own flag is what makes a press inside; being active in the hierarchy only
    // decides whether any area is there at all.
    runner->m_parentCanvas = Engine::Ref<Engine::Canvas>(canvas);
    Engine::GameObject& holder = Engine::GameObject::Create<Engine::RectTransform>("Holder", &panel);
    area.GetGameObject().GetTransform().SetParent(&holder.GetTransform());
    // Area keeps its own flag but is now inactive in the hierarchy, which separates the two
    // conditions.
    holder.SetActive(false);
    Press({100, 100});
    EXPECT_EQ(runs, 0) << "inside an area whose own flag is set";
    Press({400, 300});
    EXPECT_EQ(runs, 1) << "the other area is active in the hierarchy";
}

TEST_F(PressOutside, ADisabledRaycasterOrAnInactiveCanvasSuppressesIt) {
    Engine::GameObject& host = Engine::GameObject::Create("Host", &panel);
    // This runner wakes without the look-up and is given no canvas, so it serves as the
    // counterpart to the one on "Late".
    auto& found = Runner<PressOutsideUIAreaRunner>(host, hostRuns);
    found.m_targetUIAreas = {Engine::Ref<Engine::RectTransform>(&area)};
    // Built with the look-up switched on: a fresh runner on a fresh object awakens now.
    Engine::GameObject& late = Engine::GameObject::Create("Late", &panel);
    // The look-up happens in Awake, so the flag has to be set while the object is still inactive.
    late.SetActive(false);
    auto& lookedUp = Runner<PressOutsideUIAreaRunner>(late, lateRuns);
    lookedUp.m_findCanvasInParent = true;
    lookedUp.m_targetUIAreas = {Engine::Ref<Engine::RectTransform>(&area)};
    late.SetActive(true); // Awake now: the canvas and its raycaster are found
    ASSERT_EQ(lookedUp.m_parentCanvas.Get(), canvas);
    ASSERT_TRUE(lookedUp.m_graphicRaycaster);

    Press({400, 300});
    // Establishes that this press fires, so the unchanged count after each switch below is due to
    // that switch.
    EXPECT_EQ(lateRuns, 1);
    EXPECT_EQ(hostRuns, 0) << "no canvas, nothing fires";

    lookedUp.m_graphicRaycaster->SetEnabled(false);
    Press({400, 300});
    EXPECT_EQ(lateRuns, 1);
    // Enabled again before the canvas goes off, so the last press tests the inactive canvas alone.
    lookedUp.m_graphicRaycaster->SetEnabled(true);
    canvas->GetGameObject().SetActive(false);
    Press({400, 300});
    EXPECT_EQ(lateRuns, 1);
}

TEST_F(ScreenInput, ActiveSceneRunnerHearsChangesOnlyWhileEnabled) {
    Engine::GameObject& object = Engine::GameObject::Create("Scenes");
    auto& runner = Runner<ActiveSceneChangedRunner>(object, sceneRuns);
    const Engine::Scene a = runtime.Scenes().CreateScene("A");
    const Engine::Scene b = runtime.Scenes().CreateScene("B");
    runtime.Scenes().SetActiveScene(a);
    // No frame is stepped in this test: the tree runs during the scene change itself.
    EXPECT_EQ(sceneRuns, 1);
    runner.SetEnabled(false);
    runtime.Scenes().SetActiveScene(b);
    runner.SetEnabled(true);
    EXPECT_EQ(sceneRuns, 1) << "the change missed while disabled is not replayed";
    // B is active by now, so going back to A is a real change and the re-enabled runner hears it.
    runtime.Scenes().SetActiveScene(a);
    EXPECT_EQ(sceneRuns, 2);
}

} // namespace
} // namespace Client::Runtime
