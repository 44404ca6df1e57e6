/*
 * Fires button clicks and focus changes at runner components and compares the start, tick and end
 * lines that their trees leave in the trace. The tests show when each runner listens, what a
 * repeated press does to a running tree, and how a click-waiting node adds and removes its own
 * listener. Components are put on an inactive object, wired, and only then switched on.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/IntButtonTargetRunner.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/OnApplicationLostFocusRunner.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/WaitForButtonClick.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

using Yield = BehaviorTreeYieldInstruction;

struct ButtonRunnersTest : HostingTest {
    ::Engine::Button& button = Object("Button").AddComponent<::Engine::Button>();
    ::Engine::GameObject& flow = Object();
    Yield& instruction = flow.AddComponent<Yield>();

    // The object stays inactive until a test has filled in the runner's fields. If it were active,
    // the component could wake with no button or tree set and have nothing to subscribe to or run.
    ButtonRunnersTest() { flow.SetActive(false); }
    ::Engine::Ref<BehaviorTreeRunInstruction> Instruction() { return ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction); }
};

TEST_F(ButtonRunnersTest, ButtonRunnerListensFromCreationAndAppliesTheRepeatRuleToASecondPress) {
    auto& tree = flow.AddComponent<FuncTree>();
    tree.build = [this] { return Node("t", {"running"}); };
    auto& runner = flow.AddComponent<ButtonRunner>();
    EXPECT_TRUE(runner.SubscribeAutomatically);
    runner.m_button = ::Engine::Ref<::Engine::Button>(&button);
    runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Instruction();
    flow.SetActive(true);

    button.onClick.Invoke();
    // No Step is needed: the click itself starts the tree and gives it its first tick.
    EXPECT_EQ(trace.Take(), (Lines{"t.start", "t.tick"}));
    button.onClick.Invoke();
    EXPECT_TRUE(log->Contains("Can't run Runner, status is : Running"));
    EXPECT_TRUE(trace.Take().empty());
    // The same press that was just refused with a log line now ends the running tree and starts it
    // again, so "t.end" has to come before the new "t.start".
    runner.m_stopOnRepeat = true;
    button.onClick.Invoke();
    EXPECT_EQ(trace.Take(), (Lines{"t.end", "t.start", "t.tick"}));

    ::Engine::Object::DestroyImmediate(&runner);
    EXPECT_EQ(button.onClick.ListenerCount(), 0u) << "unsubscribed when destroyed";
}

TEST_F(ButtonRunnersTest, IntButtonTargetRunnerPassesItsIntegerAndListensOnlyWhileEnabled) {
    auto& tree = flow.AddComponent<FuncTreeOf<int>>();
    // A cached tree keeps the argument it was first built with, so the cache is off to let each
    // press build from the current target. With 3 the node is named "t3".
    tree.m_disableCache = true;
    tree.build = [this](int value) { return Node(fmt::format("t{}", value), {"success"}); };
    auto& runner = flow.AddComponent<Client::Runtime::IntButtonTargetRunner>();
    runner.m_button = ::Engine::Ref<::Engine::Button>(&button);
    runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<int>>(&tree);
    runner.m_runInstruction = Instruction();
    runner.m_target = 3;
    flow.SetActive(true);

    button.onClick.Invoke();
    EXPECT_EQ(trace.Take(), (Lines{"t3.start", "t3.tick", "t3.end"}));
    // Disabling the component must remove its listener or ignore the click, and enabling it must
    // bring back exactly one reaction: three lines, not six.
    runner.SetEnabled(false);
    button.onClick.Invoke();
    EXPECT_TRUE(trace.Take().empty());
    runner.SetEnabled(true);
    button.onClick.Invoke();
    EXPECT_EQ(trace.Take().size(), 3u);
}

TEST_F(ButtonRunnersTest, LostFocusRunnerStartsWhenFocusIsLostOnly) {
    auto& tree = flow.AddComponent<FuncTree>();
    tree.build = [this] { return Node("t", {"success"}); };
    auto& runner = flow.AddComponent<OnApplicationLostFocusRunner>();
    runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Instruction();
    flow.SetActive(true);
    runtime.App().NotifyFocus(false);
    Step();
    // Start, tick and end of one run. Regaining focus below must add no lines.
    EXPECT_EQ(trace.Take().size(), 3u);
    runtime.App().NotifyFocus(true);
    Step();
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(ButtonRunnersTest, WaitForButtonClickCountsOnlyClicksBetweenOnStartAndOnEnd) {
    WaitForButtonClick wait{::Engine::Ref<::Engine::Button>(&button)};
    button.onClick.Invoke(); // before OnStart: ignored
    wait.OnStart();
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    button.onClick.Invoke();
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);
    wait.OnEnd();
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
    button.onClick.Invoke(); // after OnEnd: ignored
    wait.OnStart();
    // The click counted in the first run must not carry over, or the restarted wait would succeed
    // at once.
    EXPECT_EQ(wait.Execute(), NodeStatus::Running) << "a restarted wait needs a new click";
    {
        WaitForButtonClick dropped{::Engine::Ref<::Engine::Button>(&button)};
        dropped.OnStart();
    }
    // The one listener left belongs to the restarted wait above, which has not ended. A leak from
    // the dropped node would make it 2.
    EXPECT_EQ(button.onClick.ListenerCount(), 1u) << "a node dropped without OnEnd leaves no listener";
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
