#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Net/WebClient.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/LobbyFeaturesAppearanceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupScene.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/SDK/SDK.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ReloadRaceSceneBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/AnalyticsTrace.h"
#include "tests/support/PlayerEye.h"
#include "tools/fakes/harness/FakeServer.h"

namespace Client::Runtime::Testing {

namespace BTE = BehaviorTree::Engine;

// Holds the analytics trace so that it exists before the application context installs the
// sender over it.
struct AnalyticsTraceHolder {
    AnalyticsTrace analytics;
};

// A headless run of the game's activities in virtual time: the game's application context
// (its analytics sender writing into `analytics`) and scene table, the real dispatcher, the
// lobby with its entry, the connectivity check pointed at a loopback site started here (it answers
// 200), the fake clock and the test's temporary persistent-data folder.
// `trace` records "+<scene>" and "-<scene>" for every activity scene loaded or unloaded.
// The player's part goes through `eye` (docs/architecture/end-to-end-runs.md): the headless
// renderer keeps each frame's draw list and the scripted input is the run's pointer.
struct EndToEndTest : AnalyticsTraceHolder, Engine::Testing::EngineTest {
    Fakes::FakeServer site;
    std::vector<std::string> trace;
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { Frame(); }};

    // The journey of the run: JourneyLevels small levels "e2e_1" ... (nine cells, colours a
    // and b, blocks of 3, a score target of 6), so that a level is won or lost in a few drops.
    static constexpr int JourneyLevels = 8;
    static constexpr int TargetScore = 6;
    static nlohmann::ordered_json JourneyLevel(int number) {
        return {{"Id", "e2e_" + std::to_string(number)},
                {"Colors", {"a", "b"}},
                {"Field",
                 {{"CellsString", {"pos:0.0", "pos:1.0", "pos:2.0", "pos:0.1", "pos:1.1", "pos:2.1", "pos:0.2", "pos:1.2", "pos:2.2"}}}},
                {"MaxBlockSize", 3},
                {"TargetScore", TargetScore},
                {"InvisibleHand", "easy"}};
    }
    void WriteJourney() const {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        nlohmann::ordered_json order = nlohmann::ordered_json::array();
        for (int number = 1; number <= JourneyLevels; ++number) {
            levels.push_back(JourneyLevel(number));
            order.push_back({{"Item1", "e2e_" + std::to_string(number)}, {"Item2", nullptr}});
        }
        std::ofstream(dataFolder.path / "LevelsConfiguration.json") << nlohmann::ordered_json{{"Levels", levels}}.dump();
        std::ofstream(dataFolder.path / "LevelsOrderConfiguration.json") << nlohmann::ordered_json{{"Levels", order}}.dump();
    }

    // `edit` changes the scene table last (a test's own "Activity_Main", say).
    // `liveOps` none: a scripted client that answers at once (the game field runs without the
    // start-up that would start a real one).
    explicit EndToEndTest(std::function<void(BTE::Assets::GameSceneTable&)> edit = {},
                          std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps = nullptr)
        : m_edit(std::move(edit)),
          m_liveOps(liveOps ? std::move(liveOps) : std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>()) {
        // One left by an earlier test of the program would read that test's freed store.
        SolVendar::SDKCore::SetGameServer(nullptr);
        WriteJourney();
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        InstallGame();
        // A new player's lives, which the start-up (not run here) would give.
        App<PlayerProfile>()->SetPlayerLives(5);
        site.Default("HEAD", "/", Fakes::Answer::Reply(200, ""));
        site.Start();
        CheckInternetConnectionCommand::CheckedUrl = site.Url("/");
    }
    // The platform's game server, made on first use over the runtime's settings store, goes with
    // the runtime (the next test would read a freed store).
    ~EndToEndTest() override {
        CheckInternetConnectionCommand::CheckedUrl = CheckInternetConnectionCommand::DefaultCheckedUrl;
        SolVendar::SDKCore::SetGameServer(nullptr);
    }

    // The runtime of the game running now: the fixture's, or the one QuitAndStartAgain made.
    Engine::Runtime& Game() noexcept { return m_next ? *m_next : runtime; }
    Engine::SceneManager& Scenes() noexcept { return Game().Scenes(); }

    // A quit and a new start of the game, once per test: the runtime shuts down (quit
    // messages, its scenes unloaded, the application context disposed) and a new runtime with
    // a new main-thread dispatcher installs a new application context over the same
    // persistent-data folder and stored settings. Nothing of the first run is reached after.
    void QuitAndStartAgain() {
        if (m_next) throw Engine::InvalidOperationError("the game was started again already");
        runtime.Shutdown();
        m_loaded.Disconnect();
        m_unloaded.Disconnect();
        m_nextDispatcher.emplace();
        Engine::RuntimeOptions options = InFolder(dataFolder.path);
        // The first runtime, which owns the store, outlives the second (a base member).
        options.settings = std::shared_ptr<Engine::ISettingsStore>(std::shared_ptr<void>(), &runtime.Settings());
        m_next = std::make_unique<Engine::Runtime>(std::move(options));
        m_nextDriver = std::make_unique<Engine::FrameDriver>(*m_next, *clock);
        m_next->SetRenderer(renderer);
        m_next->SetInputSource(input);
        InstallGame();
    }

    // The virtual length of a frame (a slow machine's window draws long frames).
    std::chrono::milliseconds frameLength{10};
    // One frame of frameLength; while a transfer is open the loopback answer gets a little real time.
    void Frame() {
        using namespace std::chrono_literals;
        Engine::WebClient& web = Game().Local<Engine::WebClient>();
        if (web.OpenCount() > 0) web.Wait(2ms);
        (m_nextDriver ? *m_nextDriver : driver).Step(1, frameLength);
    }
    // Frames until `done` holds (at most `frames`); whether it did.
    bool RunUntil(const std::function<bool()>& done, int frames = 6000) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    bool Loaded(const std::string& scene) { return Scenes().GetSceneByName(scene).IsLoaded(); }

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
    std::vector<std::string> LoadedActivities() {
        std::vector<std::string> names;
        for (const std::string& name : Dispatcher<AllLoadedActivitiesList>()->Value()) names.push_back(name);
        return names;
    }
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    // The game's input and GUI camera scenes and the dispatcher up, and the lobby in as the
    // first activity (as the start-up leaves them).
    // `onFrame` runs at every frame until the entry is over.
    void EnterLobby(const std::function<void()>& onFrame = {}) {
        for (const char* system : {BootstrapScenes::SystemInput, BootstrapScenes::SystemGuiCamera})
            Scenes().AssetCatalogue().LoadSceneAsync(system);
        Scenes().LoadSceneAsync(ActivityScenes::DispatcherScene, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] {
            return Loaded(ActivityScenes::DispatcherScene) && Loaded(BootstrapScenes::SystemInput) &&
                   Loaded(BootstrapScenes::SystemGuiCamera);
        }, 10));
        App<NextActivityIsReadyState>()->SetValue(false);
        Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
        ASSERT_TRUE(RunUntil([&] {
            if (onFrame) onFrame();
            return Loaded("Lobby") && Loaded("LobbyNavigation") && App<NextActivityIsReadyState>()->Value();
        }, 100)) << "the lobby never came up";
        ASSERT_TRUE(RunUntil([&] {
            if (onFrame) onFrame();
            return LobbyReleased();
        })) << "the lobby's entry never released navigation";
        if (!waitForLobbyFeatures) return;
        ASSERT_TRUE(RunUntil([&] {
            if (onFrame) onFrame();
            return LobbyFeaturesFinished();
        })) << "the lobby's features never came to an end";
    }
    // The object named `name` in the lobby scene; null when there is none.
    static Engine::GameObject* FindIn(Engine::Transform& at, const std::string& name) {
        if (at.GetGameObject().Name() == name) return &at.GetGameObject();
        for (int i = 0; i < at.ChildCount(); ++i)
            if (Engine::GameObject* found = FindIn(at.GetChild(i), name)) return found;
        return nullptr;
    }
    Engine::GameObject* InLobby(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName("Lobby").GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    // EnterLobby waits until the lobby's feature order has ended, unless this is false.
    bool waitForLobbyFeatures = true;
    bool LobbyFeaturesFinished() {
        const auto features = Scenes().FindObjectOfType<LobbyFeaturesAppearanceBehaviorTree>(true);
        return features && features->Finished();
    }

    // The lobby's entry is over: navigation is free and its touch blocker is down.
    bool LobbyReleased() {
        const Engine::Scene lobby = Scenes().GetSceneByName("Lobby");
        if (!lobby.IsLoaded() || !lobby.Container()) return false;
        return !lobby.Container()->Resolve<LobbyNavigationBlockState>()->Value();
    }

    // What the weekly quests popup puts before its close (its introduction, the chests it
    // presents, its animations) dealt with as a player would, where drawn; then its "Close" can
    // be tapped. Nothing without the popup.
    void SettleWeeklyQuestsPopup() {
        namespace Popup = WeeklyQuestsPopupScene;
        for (int i = 0; i < 1000 && Loaded("WeeklyQuestsPopup"); ++i) {
            Frame();
            if (eye.Shows(Popup::InfoCloseText)) {
                EXPECT_TRUE(eye.TapText(Popup::InfoCloseText));
                continue;
            }
            if (eye.Shows(Popup::ClaimText)) {
                EXPECT_TRUE(eye.TapText(Popup::ClaimText));
                continue;
            }
            Engine::Vector2 at;
            if (eye.FindTextControl(Popup::CloseText, at)) return;
        }
    }

    // Taps the lobby's Play button where its text is drawn.
    void PressPlay() {
        ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); })) << "the lobby's entry never released navigation";
        // The interface may still be fading in as the entry ends.
        ASSERT_TRUE(RunUntil([&] {
            Frame();
            return static_cast<bool>(eye.Shows("Play"));
        })) << "the Play button never appeared";
        ExpectScreenIsUsable();
        ASSERT_TRUE(eye.TapText("Play"));
    }

    // What holds on every screen: no object drawn by two cameras, and every control drawn is
    // hit-testable where it is drawn (and none hit-testable is left undrawn).
    void ExpectScreenIsUsable() {
        EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
        EXPECT_TRUE(eye.AuditControls(Scenes()));
    }

    // The player's way out of "Race", as drawn: each frame the first of its controls that leads
    // out ("Got it", "X", "Collect", "Close") that is drawn is tapped, until the scene is gone
    // and no reload of it is under way.
    bool LeaveRace(int frames = 600) {
        return RunUntil([&] {
            if (!Loaded(RaceScene::Name)) return !Scenes().FindObjectOfType<ReloadRaceSceneBehaviorTree>(true);
            for (const char* control : {"Got it", "X", "Collect", RaceScene::CloseText})
                if (eye.Shows(control) && eye.TapText(control)) break;
            return false;
        }, frames);
    }

    // What the start-up gives the competitions, which EnterLobby skips: the live-operations
    // client started over the run's scripted one until LiveOpsReadyState (its answer holds no
    // race event, so the built-in race is in force), the leaderboard save, and the race
    // dispatcher as BootstrapScenes::BuildBootstrap makes it (on its own started tree; it
    // detaches itself and runs for the rest of the test).
    void StartCompetitions() {
        MakeLiveOpsReady();
        if (auto save = Game().ApplicationContext().TryResolve<CreateLeaderboardSaveCommand>()) save->Execute(App<PlayerProfile>());
        Scenes().Registry().Register("RaceDispatcherHost", [](Engine::SceneBuildContext& context) {
            StartedTree<RaceDispatcherBehaviorTree>(context.CreateGameObject("RaceDispatcher"));
        });
        Scenes().LoadSceneAsync("RaceDispatcherHost", Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded("RaceDispatcherHost"); }, 10));
    }

    // The live-operations client started over the run's scripted one until LiveOpsReadyState.
    void MakeLiveOpsReady() {
        App<InitializeLiveOpsCommand>()->Execute();
        ASSERT_TRUE(RunUntil([&] { return App<LiveOpsReadyState>()->Value(); }, 50)) << "live operations never got ready";
    }

    // What the start-up gives the win streak and the weekly quests, which EnterLobby skips: live
    // operations ready over the run's scripted client, whose answer holds `events` (a streak
    // event, say), and the long-lived "StreakDispatcher" and "WeeklyQuestsDispatcher" loaded
    // beside the activities (their trees run for the rest of the test).
    void StartProgressRules(std::shared_ptr<const SolVendar::LiveOpsSdk::EventsCurrentResponse> events) {
        if (auto scripted = std::dynamic_pointer_cast<SolVendar::LiveOpsSdk::ScriptedLiveOps>(m_liveOps)) scripted->Events = std::move(events);
        MakeLiveOpsReady();
        for (const char* scene : {BootstrapScenes::StreakDispatcher, BootstrapScenes::WeeklyQuestsDispatcher})
            Scenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::StreakDispatcher) && Loaded(BootstrapScenes::WeeklyQuestsDispatcher); }, 10));
    }

    // Play pressed, run until the lobby is gone and the game field reported ready.
    void PlayFromLobby() {
        PressPlay();
        ASSERT_TRUE(RunUntil([&] {
            return !Loaded("Lobby") && Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value() &&
                   LoadedActivities() == std::vector<std::string>{"GameField"};
        })) << "the game field never replaced the lobby";
    }

    std::filesystem::path SavedLevelFile() const { return dataFolder.path / "saved_level.json"; }

    // The journey with `first` as level 1 (its "Id" must be "e2e_1") and the usual levels
    // after it, `count` in all. The application context has read the level files when it was
    // installed, so its level records are read again from the files written here, by the
    // game's own loader.
    // `later`, when given, edits each of the levels after the first.
    void WriteJourneyStartingWith(const nlohmann::ordered_json& first, int count = JourneyLevels,
                                  const std::function<void(nlohmann::ordered_json&)>& later = {}) const {
        ASSERT_EQ(first.value("Id", std::string()), "e2e_1") << "the journey's first level keeps the id of level 1";
        nlohmann::ordered_json levels = nlohmann::ordered_json::array({first});
        nlohmann::ordered_json order = nlohmann::ordered_json::array({{{"Item1", "e2e_1"}, {"Item2", nullptr}}});
        for (int number = 2; number <= count; ++number) {
            levels.push_back(JourneyLevel(number));
            if (later) later(levels.back());
            order.push_back({{"Item1", "e2e_" + std::to_string(number)}, {"Item2", nullptr}});
        }
        std::ofstream(dataFolder.path / "LevelsConfiguration.json") << nlohmann::ordered_json{{"Levels", levels}}.dump();
        std::ofstream(dataFolder.path / "LevelsOrderConfiguration.json") << nlohmann::ordered_json{{"Levels", order}}.dump();
        Engine::DiContainer& context = *runtime.ApplicationContextShared();
        GameConfigurationInstaller::LevelFiles files =
            GameConfigurationInstaller::LoadLevelFiles(dataFolder.path, *context.Resolve<LevelsLoadingConfiguration>());
        ASSERT_TRUE(files.Levels && files.Order) << "the journey's level files can't be read";
        *context.Resolve<LevelsConfiguration>() = std::move(*files.Levels);
        *context.Resolve<LevelsOrderConfiguration>() = std::move(*files.Order);
    }

private:
    // The game's application context (its analytics sender writing into `analytics`), offline,
    // and its scene table, in the runtime running now.
    void InstallGame() {
        ApplicationStartup::Options options;
        options.analytics = analytics.Outlets();
        options.liveOps = m_liveOps;
        ApplicationStartup::InstallApplicationContext(Game(), std::move(options));
        // Offline: the start-up's download leaves every feature configuration to its built-in copy.
        for (const auto& row : App<DownloadGameServerConfigurationsCommand>()->Rows())
            App<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
        BTE::Assets::GameSceneTable table;
        BootstrapScenes::AddBuilders(table);
        if (m_edit) m_edit(table);
        table.RegisterInto(Scenes());
        m_loaded = Scenes().SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) { Record(scene, '+'); });
        m_unloaded = Scenes().SceneUnloaded.Connect([this](Engine::Scene scene) { Record(scene, '-'); });
    }
    void Record(const Engine::Scene& scene, char sign) {
        if (BTE::Assets::CatalogueOf(scene.Name()) == BTE::Assets::SceneCatalogue::Asset)
            trace.push_back(std::string(1, sign) + scene.Name());
    }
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
