/*
 * Drives the internet check against a loopback HTTP site, then follows a failed check through to
 * the popup it opens. The fixture points the static checked address at its site and puts the
 * default back afterwards. Check() starts the command and alternates short real waits on the web
 * client with virtual-time steps until the task ends or a limit is hit. The popup tests put the
 * loss into the shared ConnectionLostState, step the driver so that the runner's tree shows the
 * popup, and close it again through the close tree or the button.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "game/Sources/Runtime/System/Connection/CheckConnectionDispatcherScene.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostPopupTrees.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostRunner.h"
#include "game/Sources/Runtime/System/Connection/InternetReachabilityInstaller.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"
#include "tools/fakes/harness/FakeServer.h"

namespace Client::Runtime::Testing {
namespace {

namespace BTE = BehaviorTree::Engine;

// An answer that closes its connection, so that stopping the site never waits for a kept one.
Fakes::Answer Closing(Fakes::Answer answer) {
    answer.headers.emplace_back("Connection", "close");
    return answer;
}

// A loopback site started by the test; the check points at it.
struct ConnectivityTest : PlatformNodesTest {
    Fakes::FakeServer site;
    // The route handler takes its own copy of this pointer, so the gate stays alive for a handler
    // that is still waiting when the fixture goes away.
    std::shared_ptr<HeldAnswer> held = std::make_shared<HeldAnswer>();

    ConnectivityTest() {
        site.Start();
        // The address is static and outlives the fixture, which is why the destructor has to
        // restore it for later tests.
        CheckInternetConnectionCommand::CheckedUrl = site.Url("/");
    }
    ~ConnectivityTest() override {
        // The destructor body runs before the site member is destroyed, so a handler blocked in
        // WaitForRelease can return before the site shuts down.
        held->Release();
        CheckInternetConnectionCommand::CheckedUrl = CheckInternetConnectionCommand::DefaultCheckedUrl;
    }

    // The check's answer and the virtual milliseconds it took; none when it had not ended
    // after `virtualMs`.
    struct Outcome {
        std::optional<bool> connected;
        double tookMs = 0;
    };
    // The default of 1500 virtual ms lies beyond the 1000 ms at which an unanswered check is
    // expected to give false, so the check's own bound ends the wait first.
    Outcome Check(double virtualMs = 1500) {
        const double started = VirtualMs();
        Engine::Task<bool> task = CheckInternetConnectionCommand().Execute(Engine::CancellationToken::None());
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        // Real time for the loopback answer, virtual time in small steps for the bound.
        const auto end = std::chrono::steady_clock::now() + 5s;
        // The real-time limit of 5 s only keeps a hung check from blocking the run; the outcome
        // then has no answer and the tests' has_value assertion fails.
        while (!task.IsCompleted() && VirtualMs() - started < virtualMs && std::chrono::steady_clock::now() < end) {
            web.Wait(2ms);
            driver.Step(1, 10ms);
        }
        Outcome outcome;
        // Time moves in steps of 10 ms, so the measured duration can overshoot the true end by
        // about one step; the 20 ms tolerance at the bound allows for that.
        outcome.tookMs = VirtualMs() - started;
        if (task.IsCompleted()) outcome.connected = task.Result();
        return outcome;
    }
};

TEST_F(ConnectivityTest, TheAnswerOfTheSiteDecides) {
    struct Case {
        const char* name;
        Fakes::Answer answer;
        bool connected;
    };
    const std::vector<Case> cases{
        {"200", Closing(Fakes::Answer::Reply(200, "")), true},
        {"a redirect to an answer", Closing(Fakes::Answer::Redirect(302, "/ok")), true},
        {"404", Closing(Fakes::Answer::Reply(404, "")), false},
        {"500", Closing(Fakes::Answer::Reply(500, "")), false},
    };
    // The redirect case ends here: the 302 from "/" leads to a 204, which counts as connected just
    // like a 200.
    site.Default("HEAD", "/ok", Closing(Fakes::Answer::Reply(204, "")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.Script("HEAD", "/", c.answer);
        const Outcome outcome = Check();
        ASSERT_TRUE(outcome.connected.has_value());
        EXPECT_EQ(*outcome.connected, c.connected);
        // Finishing below 1000 ms shows that the answer decided, and not the time bound, which
        // would also give false for the 404 and 500 cases.
        EXPECT_LT(outcome.tookMs, 1000);
    }
    // Four cases make four requests to "/", so a 404 or 500 is not asked again; the redirect's
    // second request goes to "/ok" and is not counted here.
    EXPECT_EQ(site.Count("/"), cases.size());
}

TEST_F(ConnectivityTest, ALateAnswerIsFalseAtTheBound) {
    // The handler blocks until the fixture's destructor releases it, so no answer arrives while
    // the check runs.
    site.Route("HEAD", "/", [held = held](const Fakes::RecordedRequest&) {
        held->WaitForRelease();
        return Fakes::Answer::Reply(200, "");
    });
    const Outcome outcome = Check(1500);
    ASSERT_TRUE(outcome.connected.has_value());
    EXPECT_FALSE(*outcome.connected);
    EXPECT_NEAR(outcome.tookMs, 1000, 20);
}

TEST_F(ConnectivityTest, AClosedPortIsFalse) {
    site.Stop(); // the checked address keeps the port that no longer listens
    const Outcome outcome = Check();
    ASSERT_TRUE(outcome.connected.has_value());
    EXPECT_FALSE(*outcome.connected);
}

TEST_F(ConnectivityTest, WithoutReachabilityItIsFalseWithoutARequest) {
    Engine::ScopedDeviceFacts facts;
    facts.reachability = Engine::NetworkReachability::NotReachable;
    Engine::Task<bool> task = CheckInternetConnectionCommand().Execute(Engine::CancellationToken::None());
    // No driver step comes before this, so the task must already be complete when Execute returns.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(site.Requests().size(), 0u);
}

TEST_F(ConnectivityTest, AnAddressThatCannotBeAskedEndsTheTaskWithAnError) {
    CheckInternetConnectionCommand::CheckedUrl = "http://example.invalid/";
    Engine::Task<bool> task = CheckInternetConnectionCommand().Execute(Engine::CancellationToken::None());
    ASSERT_TRUE(task.IsCompleted());
    // A refused address is kept apart from a lost connection: the error comes out of Result()
    // instead of the value false.
    EXPECT_THROW(task.Result(), Engine::InvalidOperationError);
}

// The popup object with its show tree on the runner and its close tree, in a scene whose
// context has the installer's bindings.
TEST_F(ConnectivityTest, TwoFailedChecksShowThePopupTwiceAlthoughItWasClosedBetween) {
    InternetReachabilityInstaller installer;
    runtime.InstallApplication(installer);
    auto state = runtime.ApplicationContext().Resolve<ConnectionLostState>();
    auto check = runtime.ApplicationContext().Resolve<ICheckInternetConnectionCommand>();
    // Confirms that the installer bound the real command, so the rounds below do go through the
    // loopback site.
    ASSERT_NE(std::dynamic_pointer_cast<CheckInternetConnectionCommand>(check), nullptr);

    Engine::Scene scene = runtime.Scenes().CreateScene("CheckConnection");
    runtime.Scenes().SetActiveScene(scene);
    Engine::GameObject& popup = Engine::GameObject::Create("ConnectionLostPopup");
    popup.SetActive(false);
    Engine::GameObject& dispatcher = Engine::GameObject::Create("ConnectionLost");
    // The object stays inactive while its components are added and wired, so they wake up with
    // their references already set.
    dispatcher.SetActive(false);
    auto& show = dispatcher.AddComponent<ShowConnectionLostBehaviorTree>();
    show.m_popup = Engine::Ref<Engine::GameObject>(&popup);
    auto& instruction = dispatcher.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = dispatcher.AddComponent<ConnectionLostRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&show);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    // This must be the same instance that the loop sets, or the runner would never hear of the
    // loss.
    runner.m_connectionLostState = state;
    auto& close = dispatcher.AddComponent<CloseConnectionLostPopupTree>();
    close.m_popup = Engine::Ref<Engine::GameObject>(&popup);
    dispatcher.SetActive(true);
    driver.Step(2, 1ms);

    site.Default("HEAD", "/", Closing(Fakes::Answer::Reply(503, "")));
    int shown = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Engine::Task<bool> task = check->Execute(Engine::CancellationToken::None());
        ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
        // The loop itself never sets the state back to false, so the second round depends on a
        // repeated true reaching the runner again.
        if (!task.Result()) state->SetValue(true);
        driver.Step(2, 1ms);
        if (popup.ActiveSelf()) ++shown;
        // The close tree has no runner here, so its node is built and ticked by hand, with OnStart
        // before Execute.
        auto closeNode = close.Execute();
        closeNode->OnStart();
        closeNode->Execute();
        EXPECT_FALSE(popup.ActiveSelf());
    }
    EXPECT_EQ(shown, 2);
}

// Needs no site: the loss is set directly on the state, and the scene builder supplies the wiring
// that the previous test did by hand.
TEST_F(PlatformNodesTest, TheDispatcherSceneShowsThePopupAtEveryLossAndItsButtonClosesIt) {
    InternetReachabilityInstaller installer;
    runtime.InstallApplication(installer);
    auto state = runtime.ApplicationContext().Resolve<ConnectionLostState>();
    BehaviorTree::Engine::Assets::GameSceneTable table;
    CheckConnectionDispatcherScene::AddBuilder(table);
    table.RegisterInto(runtime.Scenes());
    runtime.Scenes().LoadSceneAsync(CheckConnectionDispatcherScene::SceneName, Engine::LoadSceneMode::Additive);
    driver.Step(2, 1ms);
    Engine::Scene scene = runtime.Scenes().GetSceneByName(CheckConnectionDispatcherScene::SceneName);
    Engine::GameObject* popup = nullptr;
    for (const auto& root : scene.GetRootGameObjects())
        if (root->Name() == "ConnectionLostPopup") popup = root.Get();
    ASSERT_NE(popup, nullptr);
    Engine::Ref<Engine::Button> closeButton;
    // The argument true includes inactive objects; the popup is still hidden at this point, so its
    // button would not be found otherwise.
    for (const Engine::Ref<Engine::Button>& button : popup->GetComponentsInChildren<Engine::Button>(true))
        if (button->GetGameObject().Name() == "CloseButton") closeButton = button;
    ASSERT_TRUE(closeButton);
    EXPECT_FALSE(popup->ActiveSelf());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        state->SetValue(true);
        driver.Step(2, 1ms);
        EXPECT_TRUE(popup->ActiveSelf());
        closeButton->onClick.Invoke();
        driver.Step(2, 1ms);
        EXPECT_FALSE(popup->ActiveSelf());
    }
}

} // namespace
} // namespace Client::Runtime::Testing
