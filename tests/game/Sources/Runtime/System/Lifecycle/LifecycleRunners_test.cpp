/*
 * Checks how focus, pause, quit and end-of-edit signals reach listeners and behavior trees. The
 * fixture hands out focus listeners that write into one call log and builds runner components
 * whose tree only bumps a counter, so the tests compare logs and counts. Application signals go
 * through the runtime and are followed by one driver step, while several focus tests raise the
 * change on the hub directly. The last tests cover the type check on tree factories and the
 * difference between a cached and a rebuilt tree.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"
#include "game/Sources/Runtime/System/Lifecycle/EditorOnApplicationQuitRunner.h"
#include "game/Sources/Runtime/System/Lifecycle/InputFieldEditEndRunner.h"
#include "game/Sources/Runtime/System/Lifecycle/OnApplicationPauseRunner.h"
#include "game/Sources/Runtime/System/Lifecycle/RunnerForTreeAttribute.h"
#include "game/Sources/Runtime/System/Lifecycle/SetLastActiveTimeBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace Client::Runtime {
namespace {

using namespace std::chrono_literals;
using BehaviorTree::Engine::Testing::FuncTree;
using Hub = AppLifecycleHelper;

// Listeners made by the fixture record "<name>:<focus>" and are all removed at the end, so the
// process-wide list starts empty for every test.
struct LifecycleTest : Engine::Testing::EngineTest {
    std::vector<std::string> calls;
    // Keeps a handle to each listener made, because a listener captures the fixture and would call
    // into a dead object if it stayed in the process-wide list.
    std::vector<Hub::FocusListener> made;

    ~LifecycleTest() override {
        // Some listeners were removed by their test or never subscribed, so this relies on
        // removing an absent one being harmless.
        for (const auto& listener : made) Hub::UnsubscribeOnFocusChanged(listener);
    }
    Hub::FocusListener Listener(const std::string& name, std::function<void()> extra = {}) {
        // The name and the extra step are captured by value, since the listener outlives this
        // call. The record is pushed before the extra step runs, so a listener that throws still
        // leaves its entry, as "throws:0" shows below.
        made.push_back(Hub::MakeListener([this, name, extra](bool focus) {
            calls.push_back(name + ":" + (focus ? "1" : "0"));
            if (extra) extra();
        }));
        return made.back();
    }
    void Focus(bool focus) {
        runtime.App().NotifyFocus(focus);
        driver.Step();
    }

    // Puts a tree, a run instruction and the runner on one object and links them. The links are
    // set after AddComponent, so a runner that needs its fields when it wakes must be added to an
    // inactive object. The counter is held by reference and must outlive the runner's last run.
    template <typename TRunner>
    TRunner& Runner(Engine::GameObject& object, int& runs) {
        auto& tree = object.AddComponent<FuncTree>();
        // The outer lambda builds the node and the inner one is its action, so the counter shows
        // executions and not builds.
        tree.build = [&runs] {
            return BehaviorTree::NodePtr(std::make_shared<BehaviorTree::ActionNode>([&runs] { ++runs; }));
        };
        auto& instruction = object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        auto& runner = object.AddComponent<TRunner>();
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
        return runner;
    }
};

TEST_F(LifecycleTest, FocusListenersRunLowestPriorityFirstThroughTheComponent) {
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    Engine::GameObject& hubObject = Engine::GameObject::Create("Hub", &parent.GetTransform());
    // Focus goes through the runtime, so this test needs the component; the tests that call
    // RaiseFocusChanged need none.
    hubObject.AddComponent<Hub>();
    EXPECT_EQ(hubObject.Parent(), nullptr) << "detached when it wakes";
    EXPECT_TRUE(hubObject.SurvivesSceneUnload());

    // Subscribed as 5, 1, 3, so neither the order of subscription nor its reverse could give the
    // expected 1, 3, 5.
    Hub::SubscribeOnFocusChanged(Listener("p5"), 5);
    Hub::SubscribeOnFocusChanged(Listener("p1"), 1);
    Hub::SubscribeOnFocusChanged(Listener("p3"), 3);
    Focus(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p1:0", "p3:0", "p5:0"}));
}

TEST_F(LifecycleTest, UnsubscribeRemovesEveryEntryOfThatListenerOnly) {
    auto twice = Listener("twice");
    // The same listener is entered at 1 and 3 with another at 2 between them: the entries are not
    // merged, and each keeps its own place in the walk.
    Hub::SubscribeOnFocusChanged(twice, 1);
    Hub::SubscribeOnFocusChanged(Listener("other"), 2);
    Hub::SubscribeOnFocusChanged(twice, 3);
    Hub::RaiseFocusChanged(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice:1", "other:1", "twice:1"}));
    calls.clear();
    Hub::UnsubscribeOnFocusChanged(twice);
    Hub::RaiseFocusChanged(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"other:1"}));
}

TEST_F(LifecycleTest, ChangingTheListDuringTheWalkIsRefusedAndCorruptsNothing) {
    auto late = Listener("late");
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Declared before the table because the unsubscribe row refers to it; each pass assigns it
    // before the walk that uses it.
    Hub::FocusListener self;
    const Case cases[] = {
        {"subscribe", [&] { Hub::SubscribeOnFocusChanged(late, 0); }},
        {"unsubscribe", [&] { Hub::UnsubscribeOnFocusChanged(self); }},
    };
    for (const Case& c : cases) {
        calls.clear();
        self = Listener(c.what, c.change);
        Hub::SubscribeOnFocusChanged(self, 1);
        // This one has the later priority, so its absence from the log shows that the refusal
        // ended the walk.
        Hub::SubscribeOnFocusChanged(Listener("after"), 2);
        EXPECT_THROW(Hub::RaiseFocusChanged(false), Engine::InvalidOperationError) << c.what;
        EXPECT_EQ(calls, (std::vector<std::string>{std::string(c.what) + ":0"})) << c.what;
        for (const auto& listener : made) Hub::UnsubscribeOnFocusChanged(listener);
        // A second walk must succeed although the first was left by an exception, so the hub has
        // to end its walking state on that path too.
        Hub::SubscribeOnFocusChanged(Listener("fresh"), 1);
        calls.clear();
        Hub::RaiseFocusChanged(true);
        EXPECT_EQ(calls, (std::vector<std::string>{"fresh:1"})) << c.what << ": the list works after the refusal";
        for (const auto& listener : made) Hub::UnsubscribeOnFocusChanged(listener);
    }
}

TEST_F(LifecycleTest, AThrowingListenerStopsTheWalkAndPassesTheErrorOn) {
    Hub::SubscribeOnFocusChanged(Listener("first"), 1);
    Hub::SubscribeOnFocusChanged(Listener("throws", [] { throw std::runtime_error("listener failed"); }), 2);
    Hub::SubscribeOnFocusChanged(Listener("never"), 3);
    EXPECT_THROW(Hub::RaiseFocusChanged(false), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:0", "throws:0"}));
    // Would throw here if the hub still held the walk to be running.
    Hub::SubscribeOnFocusChanged(Listener("afterwards"), 4);  // the walk is over
}

TEST_F(LifecycleTest, PauseRunnerRunsOnlyForItsFlags) {
    struct Case {
        bool onPause, onResume;
        int afterPause, afterResume;
    };
    // The counts add up over both signals: with both flags set the pause gives 1 and the resume 2,
    // while with only the pause flag the count stays at 1.
    const Case cases[] = {{false, true, 0, 1}, {true, false, 1, 1}, {true, true, 1, 2}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        int runs = 0;
        auto& runner = Runner<OnApplicationPauseRunner>(Engine::GameObject::Create("Pause"), runs);
        runner.m_runOnPause = c.onPause;
        runner.m_runOnResume = c.onResume;
        runtime.App().NotifyPause(true);
        driver.Step();
        EXPECT_EQ(runs, c.afterPause) << c.onPause << c.onResume;
        runtime.App().NotifyPause(false);
        driver.Step();
        EXPECT_EQ(runs, c.afterResume) << c.onPause << c.onResume;
        // A runner left alive would react to the next row's signals and write to this row's
        // counter, which is gone by then.
        Engine::Object::DestroyImmediate(&runner.GetGameObject());
    }
}

TEST_F(LifecycleTest, EditorQuitRunnerRunsAtQuitOnlyInDebugBuilds) {
    int runs = 0;
    auto& runner = Runner<EditorOnApplicationQuitRunner>(Engine::GameObject::Create("Quit"), runs);
    // A run by hand works in any build and gives 1; quitting adds another only where RunsAtQuit is
    // true.
    runner.Execute();
    EXPECT_EQ(runs, 1);
    runtime.App().Quit();
    driver.Step();
    EXPECT_EQ(runs, EditorOnApplicationQuitRunner::RunsAtQuit ? 2 : 1);
}

TEST_F(LifecycleTest, EditEndRunnerRunsAtEachEndOfEditUntilDestroyed) {
    int runs = 0;
    Engine::GameObject& fieldObject = Engine::GameObject::Create("Field");
    auto& field = fieldObject.AddComponent<Engine::TextInputField>();
    Engine::GameObject& runnerObject = Engine::GameObject::Create("Runner");
    // Kept inactive so that the input field is linked before the runner wakes. The end of edit
    // raised before waking is therefore not counted.
    runnerObject.SetActive(false);
    auto& runner = Runner<InputFieldEditEndRunner>(runnerObject, runs);
    runner.m_inputField = Engine::Ref<Engine::TextInputField>(&field);
    field.onEndEdit.Invoke("before wake");
    runnerObject.SetActive(true);
    field.onEndEdit.Invoke("one");
    field.onEndEdit.Invoke("two");
    EXPECT_EQ(runs, 2);
    Engine::Object::DestroyImmediate(&runnerObject);
    // The field outlives the runner, so destroying the runner must also end its subscription.
    field.onEndEdit.Invoke("after destroy");
    EXPECT_EQ(runs, 2);
}

struct NotATree {};
// Only the type matters to the attribute, so the null node is never run.
class ATree final : public BehaviorTree::IBehaviorTreeExecutable<> {
public:
    BehaviorTree::NodePtr Execute() override { return nullptr; }
};

TEST(RunnerForTreeAttribute, AcceptsTreeFactoriesAndNamesTheTypeOtherwise) {
    EXPECT_EQ(RunnerForTreeAttribute::For<ATree>().TreeType(), std::type_index(typeid(ATree)));
    EXPECT_NO_THROW(RunnerForTreeAttribute::For<SetLastActiveTimeBehaviorTree>());
    struct Case {
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {[] { RunnerForTreeAttribute::For<int>(); }, "int is not a behavior tree"},
        {[] { RunnerForTreeAttribute::For<NotATree>(); },
         "Client::Runtime::(anonymous namespace)::NotATree is not a behavior tree"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << c.message;
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(LifecycleTest, LastActiveTimeTreeRebuiltPerRunStampsEachRun) {
    for (const bool rebuild : {true, false}) {
        auto profile = std::make_shared<PlayerProfile>("Player");
        auto& tree = Engine::GameObject::Create("Stamp").AddComponent<SetLastActiveTimeBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_disableCache = rebuild;
        std::vector<Engine::DateTime> stamps;
        for (int run = 0; run < 2; ++run) {
            BehaviorTree::NodePtr node = tree.Execute();
            node->OnStart();
            node->Execute();
            stamps.push_back(profile->LastActiveTime());
            // With 5 s between the runs, a rebuilt tree stamps 5 s later, while a cached one
            // writes the first run's time again and the difference is zero.
            clock->Advance(5s);
        }
        EXPECT_EQ(stamps[0] != stamps[1], rebuild) << "rebuild " << rebuild;
        EXPECT_EQ(stamps[1] - stamps[0], rebuild ? Engine::TimeSpan::FromSeconds(5) : Engine::TimeSpan());
    }
}

} // namespace
} // namespace Client::Runtime
