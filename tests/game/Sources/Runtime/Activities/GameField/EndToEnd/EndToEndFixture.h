#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/AnalyticsTrace.h"
#include "tests/support/PlayerEye.h"
#include "tools/fakes/harness/FakeServer.h"

namespace SolVendar::LiveOpsSdk {
class LiveOps;
struct EventsCurrentResponse;
} // namespace SolVendar::LiveOpsSdk

namespace Client::Runtime::Testing {

namespace BTE = BehaviorTree::Engine;

// Holds the analytics trace so that it exists before the application context installs the
// sender over it.
struct AnalyticsTraceHolder {
    AnalyticsTrace analytics;
};

// Holds the loopback site so that it outlives the runtime: the runtime's web client closes its
// kept-alive connections first, and the site stops at once instead of waiting them out.
struct LoopbackSiteHolder {
    Fakes::FakeServer site;
};

// A headless run of the game's activities in virtual time: the game's application context
// (its analytics sender writing into `analytics`) and scene table, the real dispatcher, the
// lobby with its entry, the connectivity check pointed at a loopback site started here (it answers
// 200), the fake clock and the test's temporary persistent-data folder.
// `trace` records "+<scene>" and "-<scene>" for every activity scene loaded or unloaded.
// The player's part goes through `eye` (docs/architecture/end-to-end-runs.md): the headless
// renderer keeps each frame's draw list and the scripted input is the run's pointer.
struct EndToEndTest : LoopbackSiteHolder, AnalyticsTraceHolder, Engine::Testing::EngineTest {
    std::vector<std::string> trace;
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { Frame(); }};

    // The journey of the run: JourneyLevels small levels "e2e_1" ... (nine cells, colours a
    // and b, blocks of 3, a score target of 6), so that a level is won or lost in a few drops.
    static constexpr int JourneyLevels = 8;
    static constexpr int TargetScore = 6;
    static nlohmann::ordered_json JourneyLevel(int number);
    void WriteJourney() const;

    // `edit` changes the scene table last (a test's own "Activity_Main", say).
    // `liveOps` none: a scripted client that answers at once (the game field runs without the
    // start-up that would start a real one).
    explicit EndToEndTest(std::function<void(BTE::Assets::GameSceneTable&)> edit = {},
                          std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps = nullptr);
    // The platform's game server, made on first use over the runtime's settings store, goes with
    // the runtime (the next test would read a freed store).
    ~EndToEndTest() override;

    // The runtime of the game running now: the fixture's, or the one QuitAndStartAgain made.
    Engine::Runtime& Game() noexcept { return m_next ? *m_next : runtime; }
    Engine::SceneManager& Scenes() noexcept { return Game().Scenes(); }

    // A quit and a new start of the game, once per test: the runtime shuts down (quit
    // messages, its scenes unloaded, the application context disposed) and a new runtime with
    // a new main-thread dispatcher installs a new application context over the same
    // persistent-data folder and stored settings. Nothing of the first run is reached after.
    void QuitAndStartAgain();

    // The virtual length of a frame (a slow machine's window draws long frames).
    std::chrono::milliseconds frameLength{10};
    // One frame of frameLength; while a transfer is open the loopback answer gets a little real time.
    void Frame();
    // Frames until `done` holds (at most `frames`); whether it did.
    bool RunUntil(const std::function<bool()>& done, int frames = 6000);
    bool Loaded(const std::string& scene);

    template <typename T>
    std::shared_ptr<T> App() {
        return Game().ApplicationContext().Resolve<T>();
    }
    template <typename T>
    std::shared_ptr<T> Dispatcher() {
        auto container = Scenes().GetSceneByName(ActivityScenes::DispatcherScene).Container();
        if (!container) throw Engine::InvalidOperationError("the dispatcher scene has no context");
        return container->Resolve<T>();
    }
    std::vector<std::string> LoadedActivities();
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    // The game's input and GUI camera scenes and the dispatcher up, and the lobby in as the
    // first activity (as the start-up leaves them).
    // `onFrame` runs at every frame until the entry is over.
    void EnterLobby(const std::function<void()>& onFrame = {});
    // The object named `name` in the lobby scene; null when there is none.
    static Engine::GameObject* FindIn(Engine::Transform& at, const std::string& name);
    Engine::GameObject* InLobby(const std::string& name);
    // EnterLobby waits until the lobby's feature order has ended, unless this is false.
    bool waitForLobbyFeatures = true;
    bool LobbyFeaturesFinished();

    // The lobby's entry is over: navigation is free and its touch blocker is down.
    bool LobbyReleased();

    // What the weekly quests popup puts before its close (its introduction, the chests it
    // presents, its animations) dealt with as a player would, where drawn; then its "Close" can
    // be tapped. Nothing without the popup.
    void SettleWeeklyQuestsPopup();

    // The lobby as a player can use it: its entry over and its Play button drawn. The entry
    // waits on the fake service's answers, which a loaded machine delays by many frames.
    void AwaitLobby();
    // Taps the lobby's Play button where its text is drawn.
    void PressPlay();

    // What holds on every screen: no object drawn by two cameras, and every control drawn is
    // hit-testable where it is drawn (and none hit-testable is left undrawn).
    void ExpectScreenIsUsable();

    // The player's way out of "Race", as drawn: each frame the first of its controls that leads
    // out ("Got it", "X", "Collect", "Close") that is drawn is tapped, until the scene is gone
    // and no reload of it is under way.
    bool LeaveRace(int frames = 600);

    // What the start-up gives the competitions, which EnterLobby skips: the live-operations
    // client started over the run's scripted one until LiveOpsReadyState (its answer holds no
    // race event, so the built-in race is in force), the leaderboard save, and the race
    // dispatcher as BootstrapScenes::BuildBootstrap makes it (on its own started tree; it
    // detaches itself and runs for the rest of the test).
    void StartCompetitions();

    // The live-operations client started over the run's scripted one until LiveOpsReadyState.
    void MakeLiveOpsReady();

    // What the start-up gives the win streak and the weekly quests, which EnterLobby skips: live
    // operations ready over the run's scripted client, whose answer holds `events` (a streak
    // event, say), and the long-lived "StreakDispatcher" and "WeeklyQuestsDispatcher" loaded
    // beside the activities (their trees run for the rest of the test).
    void StartProgressRules(std::shared_ptr<const SolVendar::LiveOpsSdk::EventsCurrentResponse> events);

    // Play pressed, run until the lobby is gone and the game field reported ready.
    void PlayFromLobby();

    std::filesystem::path SavedLevelFile() const;

    // The journey with `first` as level 1 (its "Id" must be "e2e_1") and the usual levels
    // after it, `count` in all. The application context has read the level files when it was
    // installed, so its level records are read again from the files written here, by the
    // game's own loader.
    // `later`, when given, edits each of the levels after the first.
    void WriteJourneyStartingWith(const nlohmann::ordered_json& first, int count = JourneyLevels,
                                  const std::function<void(nlohmann::ordered_json&)>& later = {}) const;

private:
    // The game's application context (its analytics sender writing into `analytics`), offline,
    // and its scene table, in the runtime running now.
    void InstallGame();
    void Record(const Engine::Scene& scene, char sign);
    std::function<void(BTE::Assets::GameSceneTable&)> m_edit;
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    // The second run (QuitAndStartAgain); its dispatcher outlives it.
    std::optional<Engine::ScopedMainThreadDispatcher> m_nextDispatcher;
    std::unique_ptr<Engine::Runtime> m_next;
    std::unique_ptr<Engine::FrameDriver> m_nextDriver;
    Engine::Connection m_loaded;
    Engine::Connection m_unloaded;
};

} // namespace Client::Runtime::Testing
