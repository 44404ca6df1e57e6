/*
 * Checks the order in which leaving a level swaps the game field for the lobby. Scene changes,
 * effects, the join-race notice and the ad banner all write to one trace, so a single list
 * comparison covers the whole sequence. A test calls PlayALevel, which loads the activities,
 * builds the exit tree and empties the trace, then StartExit, then Run to step frames. The effects
 * end only when told to, which shows the steps the exit waits for and those it does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherTest.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

// An effect that notes its start in a trace and plays until the test ends it.
class HeldEffect final : public Effects::Effect<> {
public:
    // Borrowed from the fixture and dereferenced by PlayAsync, so it has to be set before the
    // effect is played.
    std::vector<std::string>* trace = nullptr;
    std::string name;

    Engine::Task<> PlayAsync() override {
        trace->push_back("play:" + name);
        // A completion source can be completed once, so every play starts with a new one.
        m_play = {};
        m_playing = true;
        return m_play.Task();
    }
    void Complete() override {
        m_playing = false;
        // The Try form lets Complete be called with no play pending or a second time without an
        // error.
        m_play.TrySetResult();
    }
    bool IsPlaying() const override { return m_playing; }
    float Duration() const override { return 0.0f; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HeldEffect>(*this); }

private:
    Engine::TaskCompletionSource<void> m_play;
    bool m_playing = false;
};

// Its hide is complete on return, so the exit is never held up by a banner and the trace shows
// just when it was asked.
struct TracedJoinRaceNotice final : IJoinRaceNotice {
    std::vector<std::string>* trace = nullptr;
    Engine::Task<> HideAsync() override {
        trace->push_back("hide:joinRace");
        return Engine::Task<>::CompletedTask();
    }
};

// The real dispatcher with stand-in activity scenes; the exit tree is added to the loaded
// "Activity_Main" and injected from its context. `trace` also gets "banner:hidden" after the
// frame in which the banner was hidden.
struct ExitToLobbyTest : ActivityDispatcherTest {
    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = std::make_shared<Engine::Testing::ScriptedAdManager>();
    Engine::Ref<ExitToLobbyBehaviorTree> exit;
    Engine::Ref<HeldEffect> levelHide;
    Engine::Ref<HeldEffect> warningHide;
    Engine::Ref<BackgroundView> background;
    Engine::Ref<Engine::Camera> guiCamera;
    // How many ad calls have been looked at. It lives across Run calls so that a hidden banner
    // enters the trace once.
    std::size_t seenAdCalls = 0;

    // The ad manager is set on the SDK as a whole, not on this fixture, so the destructor takes it
    // out again before the next test.
    ExitToLobbyTest() { SolVendar::SDK::SetAds(ads); }
    ~ExitToLobbyTest() override { SolVendar::SDK::SetAds(nullptr); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            // Ad calls are read after the step, so "banner:hidden" stands behind everything else
            // that the same frame wrote.
            for (; seenAdCalls < ads->Calls.size(); ++seenAdCalls)
                if (ads->Calls[seenAdCalls].kind == "hide_banner") trace.push_back("banner:hidden");
        }
    }
    // The lobby, then the game field with the lobby still loaded.
    void PlayALevel() {
        StartDispatcher();
        Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
        Run(20);
        Dispatcher<ILoadNextActivityCommand>()->Execute("GameField");
        Run(20);
        ASSERT_TRUE(App<NextActivityIsReadyState>()->Value());

        Engine::Scene game = scenes.GetSceneByName("Activity_Main");
        // New objects go into the active scene. The exit tree and its effects must belong to the
        // level, so that scene is made active before they are created.
        scenes.SetActiveScene(game);
        Engine::GameObject& object = Engine::GameObject::Create("ExitToLobby");
        levelHide = object.AddComponent<HeldEffect>();
        levelHide->trace = &trace;
        levelHide->name = "levelHide";
        warningHide = object.AddComponent<HeldEffect>();
        warningHide->trace = &trace;
        warningHide->name = "warningHide";
        scenes.SetActiveScene(projectContext); // the background and the GUI camera outlive the level
        Engine::GameObject& backgroundObject = Engine::GameObject::Create("Background");
        background = backgroundObject.AddComponent<BackgroundView>();
        background->m_canvas = backgroundObject.AddComponent<Engine::Canvas>();
        guiCamera = Engine::GameObject::Create("GUICamera").AddComponent<Engine::Camera>();
        scenes.SetActiveScene(game);
        exit = Context("Activity_Main").InstantiateComponent<ExitToLobbyBehaviorTree>(object);
        exit->m_hideEffect = Engine::Ref<Effects::Effect<>>(levelHide.Get());
        exit->m_hideWarningEffect = Engine::Ref<Effects::Effect<>>(warningHide.Get());
        auto notice = std::make_shared<TracedJoinRaceNotice>();
        notice->trace = &trace;
        exit->m_joinRaceNotice = notice;
        exit->m_backgroundView = background;
        exit->m_guiCamera = guiCamera;
        scenes.SetActiveScene(projectContext);
        // Drops the entries made by loading the two activities, so the test compares the exit's
        // steps alone.
        TakeTrace();
    }
    void StartExit() {
        auto& instruction = exit->GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>();
        instruction.Run(exit->Execute());
    }
};

TEST_F(ExitToLobbyTest, TheExitWaitsForTheOldLobbyThenSwitchesInOrder) {
    PlayALevel();
    // Raised by hand as a marker: the exit lowers it once it moves on, so a flag that is still up
    // proves it is waiting for the old lobby.
    App<AdBreakSceneLoadingBlocked>()->SetValue(true);
    Dispatcher<IUnloadActivityCommand>()->Execute("Lobby"); // the lobby of the level's start is still unloading
    StartExit();
    EXPECT_TRUE(App<AdBreakSceneLoadingBlocked>()->Value()) << "waits while the old lobby is listed";
    EXPECT_TRUE(TakeTrace().empty());

    Run(30);
    EXPECT_FALSE(App<AdBreakSceneLoadingBlocked>()->Value());
    // The old lobby is gone before the new one loads. The warning's hide effect is never completed
    // here, yet the later steps follow, so the exit starts it without waiting for it.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"-Lobby", "-LobbyNavigation", "play:warningHide", "changed:Lobby", "+Lobby", "+LobbyNavigation",
                                                     "play:levelHide", "hide:joinRace"}));
    EXPECT_TRUE(App<NextActivityIsReadyState>()->Value());
    EXPECT_EQ(LoadedActivities(), (std::vector<std::string>{"GameField", "Lobby"})) << "the level stays until its hide effect ends";
    EXPECT_FALSE(background->RenderingCamera()->Value());

    // The hide effect of the level is the one the exit waits for. Its end releases the last steps,
    // the ad banner first and then the level's scene.
    levelHide->Complete();
    Run(30);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"banner:hidden", "-Activity_Main"}));
    EXPECT_EQ(LoadedActivities(), (std::vector<std::string>{"Lobby"}));
    // The background ends up on the GUI camera, which lives in the project context and so remains
    // after the level's scene has gone.
    EXPECT_EQ(background->m_canvas->WorldCamera(), guiCamera);
}

} // namespace
} // namespace Client::Runtime::Testing
