/*
 * Drives a behaviour tree from a scripted pointer click, through the scene, the button and the
 * runner, to the counters that the tree raises. The fixture registers a scene builder, the test
 * loads the scene by name, and the builder hands the created tree back through a fixture pointer.
 * From then on the test queues pointer input, steps the runtime, and reads the counters to see how
 * far the tree got.
 */
#include <gtest/gtest.h>

#include <memory>

#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

// The tree of the demo: counts the run, waits one tick, counts again.
class ClickFlowTree final : public ComponentBehaviorTree<> {
public:
    // Raised before the wait and `finished` after it, so the two counters tell a tree that was
    // only started from one that ran to its end.
    int started = 0;
    int finished = 0;

protected:
    NodePtr Build() override {
        auto self = ::Engine::Ref<ClickFlowTree>(this);
        return std::make_shared<Sequence>(NodeList{
            std::make_shared<ActionNode>([self] { ++self->started; }),
            std::make_shared<RecordingWait>(),
            std::make_shared<ActionNode>([self] { ++self->finished; }),
        });
    }

private:
    // Running on its first tick of an activation, Success on the next.
    class RecordingWait final : public BehaviorTree::Node {
    public:
        // The node object is used again for the next run, so without this reset the second run
        // would skip the wait.
        void OnStart() override { m_ticked = false; }
        // The exchange returns the old flag and leaves true behind: the first tick sees false and
        // gives Running, the second sees true and gives Success.
        NodeStatus Execute() override { return std::exchange(m_ticked, true) ? NodeStatus::Success : NodeStatus::Running; }

    private:
        bool m_ticked = false;
    };
};

// A scene as its builder sets it up: a canvas with a button, an event system, and the flow
// object with its tree, instruction and button runner, linked field by field.
struct DemoSceneTest : HostingTest {
    std::shared_ptr<::Engine::ScriptedInputSource> input = std::make_shared<::Engine::ScriptedInputSource>();
    // Null until the scene builder has run; the test borrows the component and does not delete it.
    ClickFlowTree* tree = nullptr;

    // Only registers the builder. The objects come into being when the test loads "ClickDemo".
    DemoSceneTest() {
        ::Engine::Screen::SetSize(800, 600);
        runtime.SetInputSource(input);
        runtime.Scenes().Registry().Register("ClickDemo", [this](::Engine::SceneBuildContext& context) {
            ::Engine::GameObject& canvasObject = context.CreateGameObject<::Engine::RectTransform>("Canvas");
            auto& canvas = canvasObject.AddComponent<::Engine::Canvas>();
            canvasObject.AddComponent<::Engine::GraphicRaycaster>();
            canvas.RefreshRootRect();
            context.CreateGameObject("EventSystem").AddComponent<::Engine::EventSystem>();

            ::Engine::GameObject& buttonObject =
                context.CreateGameObject<::Engine::RectTransform>("Play", &canvasObject.GetTransform());
            auto& rect = dynamic_cast<::Engine::RectTransform&>(buttonObject.GetTransform());
            rect.SetSizeDelta({200, 100});
            buttonObject.AddComponent<::Engine::Image>();
            auto& button = buttonObject.AddComponent<::Engine::Button>();

            ::Engine::GameObject& flow = context.CreateGameObject("PlayFlow");
            tree = &flow.AddComponent<ClickFlowTree>();
            auto& instruction = flow.AddComponent<BehaviorTreeYieldInstruction>();
            auto& runner = flow.AddComponent<ButtonRunner>();
            runner.m_button = ::Engine::Ref<::Engine::Button>(&button);
            runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(tree);
            runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
        });
    }
    // The screen size is static and outlives the fixture, so it is set to 720 by 1280 for whatever
    // runs afterwards.
    ~DemoSceneTest() override { ::Engine::Screen::SetSize(720, 1280); }
};

TEST_F(DemoSceneTest, ScriptedClickOnTheButtonRunsTheTreeEndToEnd) {
    runtime.Scenes().LoadSceneAsync("ClickDemo");
    Step(2);
    // Stops here if the builder did not run, because the lines below dereference the pointer.
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->started, 0);

    // The middle of the 800 by 600 screen, which lies on the button.
    input->PressPointer({400, 300});
    input->ReleasePointer({400, 300});
    // More than one step is needed, since the wait holds the sequence in Running for a tick.
    Step(3);
    EXPECT_EQ(tree->started, 1);
    EXPECT_EQ(tree->finished, 1);

    input->PressPointer({50, 50}); // outside the button
    input->ReleasePointer({50, 50});
    Step(3);
    EXPECT_EQ(tree->started, 1);

    input->PressPointer({400, 300});
    input->ReleasePointer({400, 300});
    Step(3);
    EXPECT_EQ(tree->finished, 2) << "the cached graph runs again";
    // Covers the whole test, from the scene load to the last click.
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
