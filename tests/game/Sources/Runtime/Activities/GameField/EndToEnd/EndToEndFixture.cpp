/*
 * Installs the game on a headless runtime with its own data folder and drives it frame by frame,
 * as a player would, from the lobby into the game field. Construction writes the level files,
 * installs the game and points the connection check at a local fake server. The waiting helpers
 * are built on RunUntil, which advances the game through Frame and asks a condition between
 * frames. EnterLobby comes first, since PressPlay and PlayFromLobby need a loaded lobby.
 * QuitAndStartAgain replaces the runtime but keeps the folder and the settings store, so a test
 * can look at what survives a restart.
 */
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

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

// The id ties a level to its entry in the order file: number 3 gives "e2e_3", the text the order's
// "Item1" must hold. The field is a full three by three block in two colours.
nlohmann::ordered_json EndToEndTest::JourneyLevel(int number) {
    return {{"Id", "e2e_" + std::to_string(number)},
            {"Colors", {"a", "b"}},
            {"Field",
             {{"CellsString", {"pos:0.0", "pos:1.0", "pos:2.0", "pos:0.1", "pos:1.1", "pos:2.1", "pos:0.2", "pos:1.2", "pos:2.2"}}}},
            {"MaxBlockSize", 3},
            {"TargetScore", TargetScore},
            {"InvisibleHand", "easy"}};
}

// Both files are built in one loop, so each level has exactly one order entry with the same id,
// and the order follows the numbers.
void EndToEndTest::WriteJourney() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    nlohmann::ordered_json order = nlohmann::ordered_json::array();
    for (int number = 1; number <= JourneyLevels; ++number) {
        levels.push_back(JourneyLevel(number));
        order.push_back({{"Item1", "e2e_" + std::to_string(number)}, {"Item2", nullptr}});
    }
    std::ofstream(dataFolder.path / "LevelsConfiguration.json") << nlohmann::ordered_json{{"Levels", levels}}.dump();
    std::ofstream(dataFolder.path / "LevelsOrderConfiguration.json") << nlohmann::ordered_json{{"Levels", order}}.dump();
}

// A null liveOps is replaced by a scripted one. The edit function is stored rather than called
// here, because InstallGame applies it on each start of the game, the second one included.
EndToEndTest::EndToEndTest(std::function<void(BTE::Assets::GameSceneTable&)> edit,
                           std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps)
    : m_edit(std::move(edit)),
      m_liveOps(liveOps ? std::move(liveOps) : std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>()) {
    // One left by an earlier test of the program would read that test's freed store.
    SolVendar::SDKCore::SetGameServer(nullptr);
    // The files have to be in the data folder before InstallGame sets up the game's configuration.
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

// CheckedUrl and the game server are shared by the whole program, so both are put back; otherwise
// the next test would ask a site that is gone.
EndToEndTest::~EndToEndTest() {
    CheckInternetConnectionCommand::CheckedUrl = CheckInternetConnectionCommand::DefaultCheckedUrl;
    SolVendar::SDKCore::SetGameServer(nullptr);
}

// Works once per test: a second call throws, because only one further runtime is kept. The first
// runtime is shut down but not destroyed, as its settings store is still in use.
void EndToEndTest::QuitAndStartAgain() {
    if (m_next) throw Engine::InvalidOperationError("the game was started again already");
    runtime.Shutdown();
    // InstallGame connects the same two members to the second runtime's scenes, so the first
    // runtime's connections end here.
    m_loaded.Disconnect();
    m_unloaded.Disconnect();
    m_nextDispatcher.emplace();
    // The same folder lets the second start find the files the first one left. The settings
    // pointer set below has an empty owner, so it refers to the store without ever deleting it.
    Engine::RuntimeOptions options = InFolder(dataFolder.path);
    // The first runtime, which owns the store, outlives the second (a base member).
    options.settings = std::shared_ptr<Engine::ISettingsStore>(std::shared_ptr<void>(), &runtime.Settings());
    m_next = std::make_unique<Engine::Runtime>(std::move(options));
    m_nextDriver = std::make_unique<Engine::FrameDriver>(*m_next, *clock);
    m_next->SetRenderer(renderer);
    m_next->SetInputSource(input);
    InstallGame();
}

// Steps the second runtime's driver once there is one, and the first one's until then. Open web
// requests need real time, which the fixed frame length doesn't give them, so they are waited for
// briefly before the step.
void EndToEndTest::Frame() {
    using namespace std::chrono_literals;
    Engine::WebClient& web = Game().Local<Engine::WebClient>();
    if (web.OpenCount() > 0) web.Wait(2ms);
    (m_nextDriver ? *m_nextDriver : driver).Step(1, frameLength);
}

// The condition is asked before each frame and once more at the end: with 10 frames and a
// condition that stays false, it runs 11 times. One that is true at once costs no frame but is
// still asked twice, so conditions that tap or step frames must bear being repeated after success.
bool EndToEndTest::RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
}

bool EndToEndTest::Loaded(const std::string& scene) { return Scenes().GetSceneByName(scene).IsLoaded(); }

std::vector<std::string> EndToEndTest::LoadedActivities() {
    std::vector<std::string> names;
    for (const std::string& name : Dispatcher<AllLoadedActivitiesList>()->Value()) names.push_back(name);
    return names;
}

// Loads the input, camera and dispatcher scenes, asks the dispatcher for the lobby, then waits in
// stages: loaded, navigation released, features finished. onFrame runs before each check of these
// stages, so a caller can answer popups that would otherwise hold the lobby up.
void EndToEndTest::EnterLobby(const std::function<void()>& onFrame) {
    for (const char* system : {BootstrapScenes::SystemInput, BootstrapScenes::SystemGuiCamera})
        Scenes().AssetCatalogue().LoadSceneAsync(system);
    Scenes().LoadSceneAsync(ActivityScenes::DispatcherScene, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] {
        return Loaded(ActivityScenes::DispatcherScene) && Loaded(BootstrapScenes::SystemInput) &&
               Loaded(BootstrapScenes::SystemGuiCamera);
    }, 10));
    // Cleared before the request, so that a value left true earlier can't pass for the lobby being
    // ready.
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
    // With the flag off, the method returns while the lobby's features may still be running, for
    // tests that want to watch or answer them.
    if (!waitForLobbyFeatures) return;
    ASSERT_TRUE(RunUntil([&] {
        if (onFrame) onFrame();
        return LobbyFeaturesFinished();
    })) << "the lobby's features never came to an end";
}

// Searches depth first, the object itself before its children, and returns the first match, so of
// two objects with one name the earlier branch wins. Inactive objects are found too; callers that
// care must check ActiveInHierarchy.
Engine::GameObject* EndToEndTest::FindIn(Engine::Transform& at, const std::string& name) {
    if (at.GetGameObject().Name() == name) return &at.GetGameObject();
    for (int i = 0; i < at.ChildCount(); ++i)
        if (Engine::GameObject* found = FindIn(at.GetChild(i), name)) return found;
    return nullptr;
}

Engine::GameObject* EndToEndTest::InLobby(const std::string& name) {
    for (const auto& root : Scenes().GetSceneByName("Lobby").GetRootGameObjects())
        if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
    return nullptr;
}

// Also false while the tree isn't found, so waiting on it can begin before the tree exists.
bool EndToEndTest::LobbyFeaturesFinished() {
    const auto features = Scenes().FindObjectOfType<LobbyFeaturesAppearanceBehaviorTree>(true);
    return features && features->Finished();
}

// The block state belongs to the lobby scene's own container, which is why the scene and its
// container are checked before resolving. Navigation counts as released when the state's value is
// false.
bool EndToEndTest::LobbyReleased() {
    const Engine::Scene lobby = Scenes().GetSceneByName("Lobby");
    if (!lobby.IsLoaded() || !lobby.Container()) return false;
    return !lobby.Container()->Resolve<LobbyNavigationBlockState>()->Value();
}

// Brings the popup to the point where its close control can be found, and leaves the closing to
// the caller. Each pass steps one frame and taps at most one thing, the info before a claim, so
// the next look sees what the tap changed. It gives up silently after 1000 passes.
void EndToEndTest::SettleWeeklyQuestsPopup() {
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

// The second wait steps a frame inside its condition, so a failed check costs two frames. As
// RunUntil asks again after success, Play must still be shown one frame after it was first seen.
void EndToEndTest::AwaitLobby() {
    ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); })) << "the lobby's entry never released navigation";
    // The interface may still be fading in as the entry ends.
    ASSERT_TRUE(RunUntil([&] {
        Frame();
        return static_cast<bool>(eye.Shows("Play"));
    })) << "the Play button never appeared";
}

void EndToEndTest::PressPlay() {
    // A failed ASSERT only leaves the function it stands in; this wrapper makes a failure in
    // AwaitLobby end PressPlay as well.
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());
    ExpectScreenIsUsable();
    // By its object: the daily challenge's button may draw "Play" too.
    Engine::GameObject* play = InLobby(LobbyScene::PlayButtonName);
    ASSERT_TRUE(play) << "the lobby has no Play button";
    ASSERT_TRUE(eye.TapObject(*play));
}

void EndToEndTest::ExpectScreenIsUsable() {
    EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
    EXPECT_TRUE(eye.AuditControls(Scenes()));
}

// The condition itself does the work: while the race is loaded it taps the first listed control
// that is shown and accepts the tap, at most one per check, and reports false.
bool EndToEndTest::LeaveRace(int frames) {
    return RunUntil([&] {
        // A missing race scene isn't enough, since it may be about to be loaded again: the reload
        // tree must be gone too.
        if (!Loaded(RaceScene::Name)) return !Scenes().FindObjectOfType<ReloadRaceSceneBehaviorTree>(true);
        for (const char* control : {"Got it", "X", "Collect", RaceScene::CloseText})
            if (eye.Shows(control) && eye.TapText(control)) break;
        return false;
    }, frames);
}

// Gets live operations ready, creates the leaderboard save where its command is installed, then
// runs the race dispatcher in a small scene made for it. The scene is registered before it is
// loaded because loading goes by name.
void EndToEndTest::StartCompetitions() {
    MakeLiveOpsReady();
    if (auto save = Game().ApplicationContext().TryResolve<CreateLeaderboardSaveCommand>()) save->Execute(App<PlayerProfile>());
    Scenes().Registry().Register("RaceDispatcherHost", [](Engine::SceneBuildContext& context) {
        StartedTree<RaceDispatcherBehaviorTree>(context.CreateGameObject("RaceDispatcher"));
    });
    Scenes().LoadSceneAsync("RaceDispatcherHost", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return Loaded("RaceDispatcherHost"); }, 10));
}

void EndToEndTest::MakeLiveOpsReady() {
    App<InitializeLiveOpsCommand>()->Execute();
    ASSERT_TRUE(RunUntil([&] { return App<LiveOpsReadyState>()->Value(); }, 50)) << "live operations never got ready";
}

// The events reach the game only through a scripted live-operations object; with another kind
// given to the constructor they are ignored. They are set before the initialization, so that it
// already finds them.
void EndToEndTest::StartProgressRules(std::shared_ptr<const SolVendar::LiveOpsSdk::EventsCurrentResponse> events) {
    if (auto scripted = std::dynamic_pointer_cast<SolVendar::LiveOpsSdk::ScriptedLiveOps>(m_liveOps)) scripted->Events = std::move(events);
    MakeLiveOpsReady();
    for (const char* scene : {BootstrapScenes::StreakDispatcher, BootstrapScenes::WeeklyQuestsDispatcher})
        Scenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::StreakDispatcher) && Loaded(BootstrapScenes::WeeklyQuestsDispatcher); }, 10));
}

void EndToEndTest::PlayFromLobby() {
    PressPlay();
    // The exact list rules out a leftover: the wait goes on while any activity besides the game
    // field is still listed, even with the scenes already swapped.
    ASSERT_TRUE(RunUntil([&] {
        return !Loaded("Lobby") && Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value() &&
               LoadedActivities() == std::vector<std::string>{"GameField"};
    })) << "the game field never replaced the lobby";
}

std::filesystem::path EndToEndTest::SavedLevelFile() const { return dataFolder.path / "saved_level.json"; }

// Count includes the given first level: 23 writes "e2e_1" to "e2e_23", and 1 writes the first
// alone. The later function may change each generated level but never sees the first.
void EndToEndTest::WriteJourneyStartingWith(const nlohmann::ordered_json& first, int count,
                                        const std::function<void(nlohmann::ordered_json&)>& later) const {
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
    // The game is already installed, so new files alone would not change its levels. They are read
    // back with the game's own loader and assigned into the existing configuration objects, which
    // keeps references to those objects valid. This is the first runtime's context, so call it
    // before QuitAndStartAgain.
    Engine::DiContainer& context = *runtime.ApplicationContextShared();
    GameConfigurationInstaller::LevelFiles files =
        GameConfigurationInstaller::LoadLevelFiles(dataFolder.path, *context.Resolve<LevelsLoadingConfiguration>());
    ASSERT_TRUE(files.Levels && files.Order) << "the journey's level files can't be read";
    *context.Resolve<LevelsConfiguration>() = std::move(*files.Levels);
    *context.Resolve<LevelsOrderConfiguration>() = std::move(*files.Order);
}

// Shared by the constructor and the restart. The application context comes first, because the App
// lookups after it resolve from that context.
void EndToEndTest::InstallGame() {
    ApplicationStartup::Options options;
    options.analytics = analytics.Outlets();
    options.liveOps = m_liveOps;
    ApplicationStartup::InstallApplicationContext(Game(), std::move(options));
    // Offline: the start-up's download leaves every feature configuration to its built-in copy.
    for (const auto& row : App<DownloadGameServerConfigurationsCommand>()->Rows())
        App<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
    BTE::Assets::GameSceneTable table;
    BootstrapScenes::AddBuilders(table);
    // Applied after the built-in builders and before registration, so a test's edit sees the full
    // table and its changes reach the scene registry.
    if (m_edit) m_edit(table);
    table.RegisterInto(Scenes());
    m_loaded = Scenes().SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) { Record(scene, '+'); });
    m_unloaded = Scenes().SceneUnloaded.Connect([this](Engine::Scene scene) { Record(scene, '-'); });
}

// Adds "+" and the name on loading, "-" and the name on unloading, in the order the signals
// arrive. Scenes outside the Asset catalogue leave no entry, so expected traces must not list
// them.
void EndToEndTest::Record(const Engine::Scene& scene, char sign) {
    if (BTE::Assets::CatalogueOf(scene.Name()) == BTE::Assets::SceneCatalogue::Asset)
        trace.push_back(std::string(1, sign) + scene.Name());
}

} // namespace Client::Runtime::Testing
