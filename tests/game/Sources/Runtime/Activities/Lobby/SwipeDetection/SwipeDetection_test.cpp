/*
 * Plays scripted pointer input to the swipe detector and follows the result through two stages.
 * The detector writes a direction to the shared SwipeDirectionState, and a runner attached to that
 * state builds and runs the swipe tree with it. `written` records the first stage, `built` and
 * `runs` the second. The last test adds another tree and runner, which switch the detector's
 * object on and off through SwipeDetectionState.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeRunner.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

namespace BTE = BehaviorTree::Engine;

// The swipe tree: records the direction of every build.
class RecordingSwipeTree final : public BTE::ComponentBehaviorTree<SwipeDirection> {
public:
    std::vector<SwipeDirection> built;
    int runs = 0;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingSwipeTree>(*this); }

protected:
    // Building and running are recorded apart, so a tree that was built but not run would show as
    // `built` being longer than `runs`. The node captures `this`, so the component must outlive
    // it.
    BehaviorTree::NodePtr Build(SwipeDirection direction) override {
        built.push_back(direction);
        return std::make_shared<BehaviorTree::ActionNode>([this] { ++runs; });
    }
};

// A 1000 × 800 screen: the map's canvas under the whole screen, a popup canvas sorted above it
// over the right quarter, the detector on the map, and the swipe runner with a recording tree.
struct SwipeDetectionTest : Engine::Testing::EngineTest {
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    std::shared_ptr<SwipeDirectionState> direction = std::make_shared<SwipeDirectionState>();
    // One entry per change signal, repeats included.
    std::vector<SwipeDirection> written;
    Engine::Connection changed;
    Engine::Ref<SwipeDetection> detection;
    Engine::Ref<RecordingSwipeTree> swipeTree;

    // Makes a canvas whose image fills the part between the anchors `min` and `max`, given as
    // fractions of the canvas. With a zero size delta the image has exactly that area: {0.75, 0}
    // to {1, 1} on a width of 1000 covers x from 750 to 1000. The image is what the raycaster can
    // hit.
    static Engine::Canvas& Canvas(const std::string& name, int order, Engine::Vector2 min, Engine::Vector2 max) {
        Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(order);
        object.AddComponent<Engine::GraphicRaycaster>();
        // Refreshed before the child is laid out, as the child's anchors are relative to this
        // rect.
        canvas.RefreshRootRect();
        Engine::GameObject& area = Engine::GameObject::Create<Engine::RectTransform>(name + "Area", &object.GetTransform());
        auto& rect = dynamic_cast<Engine::RectTransform&>(area.GetTransform());
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
        rect.SetSizeDelta({0, 0});
        area.AddComponent<Engine::Image>();
        return canvas;
    }

    SwipeDetectionTest() {
        // Set before the canvases are made, since their rects depend on the screen size.
        Engine::Screen::SetSize(1000, 800);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        runtime.SetInputSource(input);
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::Canvas& map = Canvas("Map", 0, {0, 0}, {1, 1});
        Canvas("Popup", 10, {0.75f, 0}, {1, 1});
        detection = Engine::GameObject::Create("Detector").AddComponent<SwipeDetection>();
        detection->m_targetCanvas = map;
        detection->m_swipeDirection = direction;
        changed = direction->Changed.Connect([this] { written.push_back(direction->Value()); });

        Engine::GameObject& swipe = Engine::GameObject::Create("Swipe");
        swipeTree = swipe.AddComponent<RecordingSwipeTree>();
        auto& runner = swipe.AddComponent<SwipeRunner>();
        runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<SwipeDirection>>(swipeTree.Get());
        runner.m_swipeDirectionState = direction;
        runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&swipe.AddComponent<BTE::BehaviorTreeYieldInstruction>());
        swipe.SetActive(false); // enabled again with its fields set
        swipe.SetActive(true);
        driver.Step();
    }
    // The screen size is static and outlives the fixture, so it is set to 720 × 1280 for the tests
    // that follow in the same process.
    ~SwipeDetectionTest() override { Engine::Screen::SetSize(720, 1280); }

    // A step follows each input change, so press, move and release fall in separate frames. The
    // pointer goes to `from` before the press, which keeps the way from the previous swipe's end
    // out of the gesture. The two steps at the end leave time for the direction to be written and
    // the swipe tree to run.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to) {
        input->MovePointer(from);
        driver.Step();
        input->PressPointer(from);
        driver.Step();
        input->MovePointer(to);
        driver.Step();
        input->ReleasePointer(to);
        driver.Step(2);
    }
};

TEST_F(SwipeDetectionTest, ARecognisedSwipeWritesItsDirection) {
    struct Case {
        const char* name;
        Engine::Vector2 from, to;
        std::optional<SwipeDirection> direction;
    };
    // On a height of 800 the outer quarters end at y 200 and 600, so presses at 150 and 650 are
    // refused although the pointer then moves 200 px. The distance must exceed 10 px. The diagonal
    // moves 20 px along both axes, and the tie goes to the horizontal. Up means growing y: 400 to
    // 460.
    const Case cases[] = {
        {"press in the bottom quarter", {500, 150}, {300, 150}, std::nullopt},
        {"press in the top quarter", {500, 650}, {300, 650}, std::nullopt},
        {"press on the popup above the map", {900, 400}, {600, 400}, std::nullopt},
        {"10 px: not more than the minimum", {500, 400}, {510, 400}, std::nullopt},
        {"10.5 px right", {500, 400}, {510.5f, 400}, SwipeDirection::Right},
        {"10.5 px left", {500, 400}, {489.5f, 400}, SwipeDirection::Left},
        {"a diagonal counts as horizontal", {500, 400}, {480, 420}, SwipeDirection::Left},
        {"up", {500, 400}, {505, 460}, SwipeDirection::Up},
        {"down", {500, 400}, {495, 340}, SwipeDirection::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        written.clear();
        Swipe(c.from, c.to);
        if (c.direction) {
            // Exactly one write per swipe; a second one would run the swipe tree twice.
            ASSERT_EQ(written.size(), 1u);
            EXPECT_EQ(written[0], *c.direction);
        } else {
            EXPECT_TRUE(written.empty());
        }
    }
}

// The second swipe writes the Left that the state already holds. It must still signal a change, or
// the runner would miss it and the count would be 2.
TEST_F(SwipeDetectionTest, EverySwipeRunsTheSwipeTreeBuiltWithItsDirection) {
    Swipe({500, 400}, {400, 400});
    Swipe({500, 400}, {400, 400});
    Swipe({500, 400}, {600, 400});
    EXPECT_EQ(written, (std::vector<SwipeDirection>{SwipeDirection::Left, SwipeDirection::Left, SwipeDirection::Right}));
    EXPECT_EQ(swipeTree->built, written);
    EXPECT_EQ(swipeTree->runs, 3);
}

TEST_F(SwipeDetectionTest, APressKeptAcrossASwitchOffIsMeasuredFromItsStart) {
    auto state = std::make_shared<SwipeDetectionState>();
    Engine::GameObject& trees = Engine::GameObject::Create("Detection");
    auto& tree = trees.AddComponent<SwipeDetectionBehaviorTree>();
    tree.m_swipeDetection = detection;
    tree.m_swipeDetectionState = state;
    auto& runner = trees.AddComponent<SwipeDetectionRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_state = state;
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&trees.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    // Switched off and on once the fields are set, as for the swipe runner in the fixture.
    trees.SetActive(false);
    trees.SetActive(true);

    input->MovePointer({500, 400});
    driver.Step();
    input->PressPointer({500, 400});
    driver.Step();
    // Switching the state off with the pointer still down deactivates the detector in the middle
    // of the press.
    state->SetValue(false);
    driver.Step(2);
    EXPECT_FALSE(detection->GetGameObject().ActiveSelf());
    // The detector is inactive and does not see this release. Had it counted, 500 to 700 would
    // have been a swipe to the right.
    input->ReleasePointer({700, 400});
    driver.Step();
    input->MovePointer({440, 400});
    driver.Step();
    EXPECT_TRUE(written.empty());
    // Once active again, the detector finds the pointer up and finishes the kept press without a
    // new release: 440 - 500 = -60, a swipe to the left.
    state->SetValue(true);
    driver.Step(3);
    EXPECT_TRUE(detection->GetGameObject().ActiveSelf());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], SwipeDirection::Left) << "from the old start to where the pointer is now";
}

} // namespace
} // namespace Client::Runtime
