/*
 * Runs the loading screen in virtual time and checks its progress bar, its closing and the two
 * analytics events it sends. Open binds the shared states, registers a builder for the scene and
 * loads it; the builder wires the tree to its canvas, bar and fade, and leaves references to them
 * in the fixture. The tests then flip the ready state and step frames, comparing the fill with the
 * speed of each stage. The last test needs no scene: it injects a bare component and inspects the
 * events it builds.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/InitCallSucceeded.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "packages/platform/Analytics/Event.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

struct Sent {
    std::string name;
    std::string payload;
};

// The loading screen in a scene of its own, over application states the test holds, with the
// analytics events recorded as name and payload JSON.
struct LoaderTest : Engine::Testing::EngineTest {
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();
    std::shared_ptr<InitCallSucceeded> initCall = std::make_shared<InitCallSucceeded>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::vector<Sent> sent;
    // Empty until Open has built the scene. They test false once their object is destroyed, which
    // is how the tests see that the screen is gone.
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::TextLabel> label;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::GameObject> loader;
    Engine::Ref<LoaderBehaviorTree> tree;

    struct States final : Engine::IInstaller {
        LoaderTest* test;
        void InstallBindings(Engine::DiContainer& container) override {
            container.BindInstance(test->ready);
            container.BindInstance(test->initCall);
            container.BindInstance(test->profile);
            Analytics::AnalyticsOutlets outlets;
            // Only the name and the payload are kept. An event without a payload is recorded as
            // the text "null", so reading it needs no special case.
            outlets.LogEvent = [t = test](const std::string& name, const auto&, const auto&, const auto&, const auto&, auto payload) {
                t->sent.push_back({name, payload ? SolVendar::Analytics::ToJson(*payload).dump() : "null"});
            };
            outlets.SendAttributionEvent = [](const std::string&, const auto&) {};
            container.BindInstance(std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets));
        }
    };

    // The application's services are installed and the scene registered before the load, which
    // finds the builder by name. A test that needs a state set from the very first pass must set
    // it before calling this.
    void Open() {
        States states;
        states.test = this;
        runtime.InstallApplication(states);
        runtime.Scenes().Registry().Register("Loading", [this](Engine::SceneBuildContext& context) {
            Engine::GameObject& canvasObject = context.CreateGameObject("Canvas");
            auto& group = canvasObject.AddComponent<Engine::CanvasGroup>();
            auto& fade = canvasObject.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
            fade.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
            fade.m_from = 1.0f;
            fade.m_to = 0.0f;
            // Sets how long the screen outlives a full bar: 0.3 s, which the waits in the tests
            // are chosen around.
            fade.SetDuration(0.3f);
            auto& image = context.CreateGameObject("Fill", &canvasObject.GetTransform()).AddComponent<Engine::Image>();
            image.SetType(Engine::Image::Type::Filled);
            // The expected fills are counted from 0, so the bar has to start empty.
            image.SetFillAmount(0.0f);
            auto& text = context.CreateGameObject("Label", &canvasObject.GetTransform()).AddComponent<Engine::TextLabel>();
            // Created apart from the canvas and not under it, so destroying the canvas does not
            // remove it; the first test checks that both go.
            Engine::GameObject& object = context.CreateGameObject("Loader");
            auto& progress = object.AddComponent<UpdateLoaderProgressBarCommand>();
            progress.m_fillImage = Engine::Ref<Engine::Image>(&image);
            progress.m_percentLabel = Engine::Ref<Engine::TextLabel>(&text);
            auto& loaderTree = StartedTree<LoaderBehaviorTree>(object);
            loaderTree.m_canvas = Engine::Ref<Engine::GameObject>(&canvasObject);
            loaderTree.m_fadeOut = Engine::Ref<Effects::Effect<>>(&fade);
            loaderTree.m_progress = Engine::Ref<UpdateLoaderProgressBarCommand>(&progress);
            loaderTree.m_fillImage = Engine::Ref<Engine::Image>(&image);
            fill = Engine::Ref<Engine::Image>(&image);
            label = Engine::Ref<Engine::TextLabel>(&text);
            canvas = Engine::Ref<Engine::GameObject>(&canvasObject);
            loader = Engine::Ref<Engine::GameObject>(&object);
            tree = Engine::Ref<LoaderBehaviorTree>(&loaderTree);
        });
        // A failure here leaves only Open, not the test that called it. The ASSERT macros also
        // require the function around them to return void.
        ASSERT_TRUE(runtime.Scenes().LoadSceneAsync("Loading", Engine::LoadSceneMode::Additive));
        // These two frames already count as running time, so a test's own waits start up to 0.02 s
        // into the first stage.
        driver.Step(2, 10ms);
    }
    // Virtual time in frames of 10 ms.
    void Seconds(double seconds) { driver.Step(static_cast<int>(seconds * 100 + 0.5), 10ms); }
    float Fill() { return fill->FillAmount(); }
};

TEST_F(LoaderTest, FillsInThreeStagesAndEndsAfterTheActivityIsReady) {
    Open();
    // About 0.55 s at 0.5 per second gives a fill near 0.28, just short of the stage's end.
    Seconds(0.55);
    EXPECT_GT(Fill(), 0.1f);
    EXPECT_LT(Fill(), 0.29f) << "0.5 per second: 0.3 takes 0.6 s";
    EXPECT_EQ(label->GetText(), std::to_string(static_cast<int>(Fill() * 100.0f))) << "the label follows the fill";
    Seconds(0.07);
    EXPECT_NEAR(Fill(), 0.3f, 0.01f) << "0.3 after 0.6 s";
    // Some 5 s at 0.1 per second add about 0.5 to the 0.3, so the bar stands near 0.8. At the
    // first stage's speed it would long have reached 0.9.
    Seconds(5.0);
    EXPECT_LT(Fill(), 0.89f) << "0.1 per second: the way to 0.9 takes 6 s";
    Seconds(1.1);
    EXPECT_NEAR(Fill(), 0.9f, 0.001f) << "the bar waits at 0.9 for the activity";
    EXPECT_EQ(label->GetText(), "90");
    // Neither event may go out while the bar still waits for the activity.
    EXPECT_TRUE(sent.empty());

    ready->SetValue(true);
    // 0.15 s at 0.5 per second add 0.075 to the 0.9, which leaves the bar near 0.975.
    Seconds(0.15);
    EXPECT_LT(Fill(), 1.0f) << "0.5 per second: the last 0.1 takes 0.2 s";
    Seconds(0.1);
    ASSERT_EQ(Fill(), 1.0f);
    // Stops the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "App_Start");
    EXPECT_EQ(sent[1].name, "Currency_Balance");
    EXPECT_TRUE(canvas && loader) << "both stay while the fade-out plays";
    // Longer than the 0.3 s fade, so the canvas and the loader must be gone by its end.
    Seconds(0.5);
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(loader);
    EXPECT_EQ(sent.size(), 2u);
}

// Ready before the bar reached 0.3: the wait of the first stage passes at once, and the
// tween to 0.9 is replaced in the same tick by the one to 1, so the bar runs from its start to
// 1 at 0.5 per second.
TEST_F(LoaderTest, AnActivityReadyBeforeTheFirstStageRunsTheBarToOneAtTheDefaultSpeed) {
    ready->SetValue(true);
    Open();
    Seconds(0.6);
    EXPECT_NEAR(Fill(), 0.3f, 0.015f);
    // 1.8 s in all at 0.5 per second make 0.9. Had the slow second stage run, the bar would be
    // near 0.42.
    Seconds(1.2);
    EXPECT_NEAR(Fill(), 0.9f, 0.015f) << "0.5 per second, not 0.1";
    EXPECT_LT(Fill(), 1.0f);
    // The bar is full after 2 s, so this ends about 0.1 s into the fade. A wait beyond the fade
    // would read the fill through a reference to a destroyed image.
    Seconds(0.3);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(sent.size(), 2u);
}

// The two start events as built when the bar is full.
TEST_F(LoaderTest, TheStartEventsCarryTheProfileAndTheInitCallOutcome) {
    struct Case {
        const char* name;
        int sessions;
        int level;
        bool initCall;
        std::optional<Engine::TimeSpan> infiniteLivesLeft;
        bool firstStartup;
        const char* infiniteLives; // nullptr: absent
    };
    // The rows cover a due time that is a day past, still ahead, and just over; only the one ahead
    // puts a value in the event. It reads as days, then hours, minutes and seconds: 1.02:03:04.
    const std::vector<Case> cases = {
        {"first start, offline", 1, 0, false, std::nullopt, true, nullptr},
        {"returning, online, 1 d 2 h 3 min 4 s left", 4, 3, true,
         Engine::TimeSpan::FromDays(1) + Engine::TimeSpan::FromHours(2) + Engine::TimeSpan::FromMinutes(3) + Engine::TimeSpan::FromSeconds(4),
         false, "1.02:03:04"},
        {"infinite lives ended", 4, 3, true, Engine::TimeSpan::FromSeconds(-5), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SessionsCount = c.sessions;
        profile->SetCurrentLevel(c.level);
        initCall->SetValue(c.initCall);
        profile->SetInfiniteLivesDueTime(c.infiniteLivesLeft ? Engine::DateTime::UtcNow() + *c.infiniteLivesLeft
                                                             : Engine::DateTime::UtcNow() - Engine::TimeSpan::FromDays(1));
        // Created without a scene object or frames, since building the two events takes only the
        // injected services.
        LoaderBehaviorTree component;
        Analytics::AnalyticsEventData start = [&] {
            // The container ends with the lambda, but CurrencyBalanceEvent is called on the
            // component afterwards, so the injected services must not depend on the container
            // staying alive.
            Engine::DiContainer container;
            container.BindInstance(ready);
            container.BindInstance(initCall);
            container.BindInstance(profile);
            container.BindInstance(std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(Analytics::AnalyticsOutlets{}));
            container.Inject(component);
            return component.AppStartEvent();
        }();
        const Engine::Json payload = start.ToJson()["Payload"];
        EXPECT_EQ(start.GameType, "Journey");
        EXPECT_EQ(payload["first_startup"], c.firstStartup);
        // The round is counted from 1 and the profile's level from 0: level 3 is reported as 4,
        // and a first start as 1.
        EXPECT_EQ(payload["game_round_id"], c.level + 1);
        // The flag is the inverse of the state: an init call that has not succeeded is reported as
        // a timeout.
        EXPECT_EQ(payload["timeout"], !c.initCall);
        EXPECT_EQ(payload["api_left"], 0);
        const Analytics::AnalyticsEventData balance = component.CurrencyBalanceEvent();
        const Engine::Json values = balance.ToJson()["Payload"];
        EXPECT_EQ(balance.ArgumentType, "coins");
        EXPECT_EQ(values["level"], c.level + 1);
        // Without infinite lives the key must be missing altogether; a null or empty value would
        // fail the check.
        if (c.infiniteLives)
            EXPECT_EQ(values["infinite_lives"], c.infiniteLives);
        else
            EXPECT_FALSE(values.contains("infinite_lives"));
    }
}

} // namespace
} // namespace Client::Runtime::Testing
