/*
 * Runs the frame-rate reporter on a hand-stepped engine and reads back the events it gives to a
 * recording sender. The fixture binds that sender and the current activity into the application
 * before it makes the boot scene active, so a test can create the dispatcher through the
 * container. The driver supplies both the number and the length of frames, so the expected rates
 * are plain arithmetic. The tests cover when a sample is reported, where the dispatcher's object
 * ends up and which screen name a report carries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsFpsDispatcher.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

using std::chrono::milliseconds;

// The application's sender (recording) and current activity; a boot scene whose object, a
// child of another, gets the dispatcher.
struct FpsTest : Engine::Testing::EngineTest {
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    std::shared_ptr<CurrentActivityState> activity = std::make_shared<CurrentActivityState>();
    Engine::SceneManager& scenes = runtime.Scenes();

    struct Bindings final : Engine::IInstaller {
        FpsTest* test = nullptr;
        void InstallBindings(Engine::DiContainer& container) override {
            container.Bind<SendGenericAnalyticsEventCommand>().FromInstance(std::static_pointer_cast<SendGenericAnalyticsEventCommand>(test->sender));
            container.Bind<ICurrentActivityState>().FromInstance(std::static_pointer_cast<ICurrentActivityState>(test->activity));
        }
    };

    FpsTest() {
        Bindings bindings;
        bindings.test = this;
        runtime.InstallApplication(bindings);
        scenes.SetActiveScene(scenes.CreateScene("Boot"));
        driver.Step();
    }

    // Makes a new parent and child on each call. The child starts under a parent so that a test
    // can see it being detached. The component belongs to its object, so the returned reference
    // must not be used after that object is destroyed.
    AnalyticsFpsDispatcher& Dispatcher() {
        Engine::GameObject& parent = Engine::GameObject::Create("Bootstrap");
        Engine::GameObject& object = Engine::GameObject::Create("Fps");
        object.GetTransform().SetParent(&parent.GetTransform());
        return runtime.ApplicationContext().InstantiateComponent<AnalyticsFpsDispatcher>(object);
    }
    void Open(const std::vector<std::string>& names) {
        for (const std::string& name : names) scenes.CreateScene(name);
    }
    // Checks the constant parts of each sent event on the way and collects the rates in sending
    // order. An event whose fps entry is absent, null or not a float adds nothing, so it shows up
    // as a wrong count in the caller.
    std::vector<float> Reported() {
        std::vector<float> fps;
        for (const AnalyticsEventData& data : sender->sent) {
            EXPECT_EQ(data.EventName(), "Game_Event");
            EXPECT_FALSE(data.ArgumentType);
            EXPECT_FALSE(data.AttributionEventsNames());
            const auto* value = data.Payload ? data.Payload->Find("fps") : nullptr;
            if (value && *value && (*value)->As<float>()) fps.push_back(*(*value)->As<float>());
        }
        return fps;
    }
};

TEST_F(FpsTest, ASampleBelowTheMinimumReportsItsRate) {
    struct Case {
        const char* what;
        milliseconds frame;
        int frames;
        std::vector<float> reported;
    };
    // The rate is frames over elapsed time: 100 frames of 80 ms take 8 s, which gives 12.5. At 50
    // ms the rate is 20 and nothing is sent, so the minimum lies between the two. 200 frames of
    // 100 ms give two reports of 10, since counting starts again after each 100 frames.
    const Case cases[] = {
        {"100 frames in 8 s", milliseconds(80), 100, {12.5f}},
        {"99 frames in 8 s: the sample is not over", milliseconds(80), 99, {}},
        {"100 frames in 5 s", milliseconds(50), 100, {}},
        {"two slow samples", milliseconds(100), 200, {10.0f, 10.0f}},
        {"frames of no length", milliseconds(0), 100, {}},
    };
    for (const Case& c : cases) {
        sender->sent.clear();
        AnalyticsFpsDispatcher& dispatcher = Dispatcher();
        driver.Step(c.frames, c.frame);
        const std::vector<float> fps = Reported();
        ASSERT_EQ(fps.size(), c.reported.size()) << c.what;
        for (std::size_t i = 0; i < fps.size(); ++i) EXPECT_NEAR(fps[i], c.reported[i], 1e-3f) << c.what;
        // The object survives scene unloads, so a dispatcher left over from one case would go on
        // sampling in the next. The extra step gives the destruction a frame to take effect.
        Engine::Object::Destroy(&dispatcher.GetGameObject());
        driver.Step(1, milliseconds(16));
        sender->sent.clear();
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(FpsTest, TheDispatcherLeavesItsParentAndOutlivesItsScene) {
    AnalyticsFpsDispatcher& dispatcher = Dispatcher();
    // Checked with no step since creation, so the detaching has to happen while the component is
    // being instantiated.
    EXPECT_EQ(dispatcher.GetGameObject().Parent(), nullptr);
    EXPECT_TRUE(dispatcher.GetGameObject().SurvivesSceneUnload());
    activity->SetValue("Lobby");
    driver.Step(100, milliseconds(100));
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].ScreenName, "Lobby");
}

TEST_F(FpsTest, TheScreenIsTheActivityUnlessAPopupSceneIsOpen) {
    struct Case {
        std::optional<std::string> activity;
        std::vector<std::string> scenes;
        const char* screen;
    };
    const Case cases[] = {
        {"Lobby", {"Lobby", "LobbyNavigation"}, "Lobby"},
        {"Lobby", {"Lobby", "LobbyNavigation", "StreakPopup"}, "Streak_Popup"},
        {"GameField", {"Activity_Main"}, "Game_Screen"},
        {std::nullopt, {}, "Game_Screen"},
        {"Lobby", {"Lobby", "DailyRewardsPopup"}, "Daily_Rewards"},
        {"Lobby", {"Lobby", "WeeklyQuestsPopup"}, "Weekly_Quests_Popup"},
        {"Lobby", {"Lobby", "Activity_Leaderboard"}, "League"},
        {"GameField", {"Activity_Main", "Race"}, "Race"},
        {"Lobby", {"WeeklyQuestsPopup", "Race"}, "Weekly_Quests_Popup"},
    };
    AnalyticsFpsDispatcher& dispatcher = Dispatcher();
    for (const Case& c : cases) {
        // Counting down keeps the remaining indexes right when an unload shortens the list. The
        // boot scene stays open throughout.
        for (int i = scenes.SceneCount() - 1; i >= 0; --i)
            if (scenes.GetSceneAt(i).Name() != "Boot") scenes.UnloadSceneAsync(scenes.GetSceneAt(i));
        driver.Step(1, milliseconds(1));
        ASSERT_EQ(scenes.SceneCount(), 1);
        activity->SetValue(c.activity);
        Open(c.scenes);
        EXPECT_EQ(dispatcher.CurrentScreen(), c.screen) << c.activity.value_or("(none)") << " + " << c.scenes.size() << " scenes";
    }
    // and the report names it
    sender->sent.clear();
    // The nine cases above already stepped one frame of 1 ms each, so the sample fills after 91 of
    // these 99 frames: 100 frames in 9.109 s, about 11 per second. The 8 frames left over are too
    // few for a second report.
    driver.Step(99, milliseconds(100));
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].ScreenName, "Weekly_Quests_Popup");
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
