#include "engine/App/Clipboard.h"
#include "engine/Render/SdlClipboard.h"
#include <chrono>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/hexgame/Cli/BootScene.h"
#include "apps/hexgame/Cli/CommandLine.h"
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdsDriver.h"
#include "game/Sources/Runtime/System/SDK/ConsentFormPanel.h"
#include "engine/App/AppShell.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Di/DiContainer.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Net/WebRequest.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/LevelPreview.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ScriptedStackDrag.h"
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Audio/SystemAudioScene.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/LiveOps/Store/StoreScript.h"
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"
#include "packages/behaviortree/Extensions/File/FileBT.h"
#include "packages/liveops/Config/ILiveOpsProxy.h"
#include "packages/liveops/Config/LiveOpsConfig.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "packages/pushnotifications/PushNotifications/PushTokenService.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/Queue/Stat.h"
#include "packages/platform/Display/SdlNativeDialogs.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/SDK/SDK.h"

namespace {

using Engine::AppShell::kExitFailure;
using Engine::AppShell::kExitOk;
using Engine::AppShell::kExitUsage;

std::chrono::steady_clock::time_point& MainStart() {
    static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    return start;
}

// The game's frame: portrait 9:16, the largest that fits 90 % of the usable display height,
// resizable, letterboxed to keep the shape.
Engine::SdlWindowOptions GameWindow() {
    Engine::SdlWindowOptions options;
    options.width = 720; // the shape; the size comes from the display
    options.height = 1280;
    options.fitToDisplay = true;
    options.aspect = 9.0f / 16.0f;
    options.resizable = true;
    return options;
}

// The development override of the game server: the built-in configuration pointed at the
// URL, served in place of the resource for the run (the start-up's platform step reads it).
void OverrideGameServer(const Hexgame::CommandLine& command, Engine::Runtime& runtime, Engine::ScopedResourceCatalogue& resources) {
    const std::optional<std::string> url = Hexgame::GameServerUrl(command);
    if (!url) return;
    std::optional<SolVendar::GameServer::GameServerConfig> config = SolVendar::GameServer::GameServerConfig::LoadDefault();
    if (!config) return;
    config->SetServerUrl(runtime.Settings(), *url);
    resources.Set("GameServerConfig", config->ToJson().dump());
}

// The development override of the live-operations service: the built-in configuration with
// the address of the environment in force (the proxy's, from "GameServerConfig") pointed at
// the URL, served in place of the resource for the run; nothing is stored.
void OverrideLiveOps(const Hexgame::CommandLine& command, Engine::ScopedResourceCatalogue& resources) {
    const std::optional<std::string> url = Hexgame::LiveOpsUrl(command);
    if (!url) return;
    using SolVendar::LiveOpsSdk::LiveOpsConfig;
    using SolVendar::LiveOpsSdk::LiveOpsEnvironment;
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    if (const std::optional<std::string> text = Engine::Resources::LoadText(LiveOpsConfig::ResourceName)) {
        nlohmann::ordered_json read = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (read.is_object()) config = std::move(read);
    }
    const char* key = "stagingSettings";
    switch (SolVendar::LiveOpsSdk::PlatformLiveOpsProxy().Environment()) {
    case LiveOpsEnvironment::Production: key = "productionSettings"; break;
    case LiveOpsEnvironment::Development: key = "developmentSettings"; break;
    case LiveOpsEnvironment::Staging: break;
    }
    config[key] = nlohmann::ordered_json::object({{"ServerUrl", *url}});
    resources.Set(std::string(LiveOpsConfig::ResourceName), config.dump());
}

// The development override of the push-token service: both hosts of the built-in resource
// pointed at the URL for the run; nothing is stored.
void OverridePushTokenService(const Hexgame::CommandLine& command, Engine::ScopedResourceCatalogue& resources) {
    const std::optional<std::string> url = Hexgame::PushTokenUrl(command);
    if (!url) return;
    const nlohmann::ordered_json hosts = {{"productionHost", *url}, {"stagingHost", *url}};
    resources.Set(SolVendar::PushNotifications::PushTokenService::ResourceName, hosts.dump());
}

void OverrideReachability(const Hexgame::CommandLine& command, Engine::ScopedDeviceFacts& facts) {
    const std::optional<std::string> reachability = Hexgame::Reachability(command);
    if (!reachability) return;
    if (*reachability == "none")
        facts.reachability = Engine::NetworkReachability::NotReachable;
    else if (*reachability == "carrier")
        facts.reachability = Engine::NetworkReachability::Carrier;
    else
        facts.reachability = Engine::NetworkReachability::LocalNetwork;
}

// What --boot-report prints: the scenes opened and every analytics record the platform's own
// tracker queued ({"name", "payload"}), in queue order; the platform's diagnostic records and
// the events of the first frames (the session's start, the start-up events) included.
struct BootTrace {
    std::vector<std::string> scenes;
    Engine::Connection loaded;
    nlohmann::ordered_json events = nlohmann::ordered_json::array();

    // Before the platform starts: its facade tells of each record from the first on.
    void HookEvents() {
        SolVendar::Analytics::Analytics::Shared().Services.recordQueued = [this](const SolVendar::Analytics::Stat& record) {
            nlohmann::ordered_json event;
            event["name"] = record.Name;
            event["payload"] = record.Payload ? nlohmann::ordered_json(*record.Payload) : nlohmann::ordered_json();
            events.push_back(std::move(event));
        };
    }
};

// Loads the audio scene, which lives for the whole run and installs the player, the switches
// and the haptics into the application context; the player once the scene is awake (empty
// when the load does not complete).
Engine::Ref<Client::Runtime::PlayOneShotEffect> LoadAudio(Engine::Runtime& runtime) {
    Client::Runtime::SystemAudioScene::Register(runtime.Scenes().Registry());
    const auto load = runtime.Scenes().LoadSceneAsync(Client::Runtime::SystemAudioScene::Name, Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 10 && load && !load->IsDone(); ++i) runtime.Run(1);
    if (!load || !load->IsDone()) {
        Engine::Log::Error("The audio scene {} did not load; the level plays without sound",
                           Client::Runtime::SystemAudioScene::Name);
        return {};
    }
    return runtime.Scenes().FindObjectOfType<Client::Runtime::PlayOneShotEffect>();
}

// What the sound-effect channel was asked for, oldest first: "sound Effect PlayOneShot <id>".
void PrintSounds(Engine::Ref<Client::Runtime::PlayOneShotEffect> player) {
    if (!player) return;
    for (const std::string& call : player->m_audioSourceEffect->Calls()) std::printf("sound Effect %s\n", call.c_str());
}

void PrintMarks(const Client::Runtime::LevelPreview::Preview& preview) {
    for (const auto& mark : Client::Runtime::LevelPreview::Marks(preview))
        std::printf("cell %d,%d at %d,%d top '%s' #%02x%02x%02x\n", mark.cell.X, mark.cell.Y, mark.x, mark.y,
                    mark.symbol.c_str(), mark.r, mark.g, mark.b);
}

// --screenshot with --show-level or --play-level: the last of the run's frames (--frames,
// default 3) written; without a window none, with a message.
void ShootLastFrame(const Hexgame::CommandLine& command, Engine::Runtime& runtime, Engine::SdlRenderer* window, long& frames) {
    if (!command.screenshot) return;
    if (!command.frames) frames = 3;
    if (!window) {
        std::fprintf(stderr, "hexgame: --screenshot needs a window; none is written\n");
        return;
    }
    if (frames > 1) runtime.Run(frames - 1);
    window->RequestScreenshot(*command.screenshot);
    frames = 1;
}

// --play-level: the audio scene, then the game-field scene ("Activity_Main") over the level,
// outside a player's game, with its start-up and start sounds; with --scripted-drag one drop
// is made through scripted pointer input (the window's input is not used then).
struct PlayedLevel {
    std::unique_ptr<Client::Runtime::LevelPreview::Preview> preview;
    std::shared_ptr<Client::Runtime::GameFieldPlay> play;
};

int PlayLevel(const Hexgame::CommandLine& command, Engine::Runtime& runtime, Engine::SdlRenderer* window, long& frames,
              PlayedLevel& played) {
    using namespace Client::Runtime;
    std::string error;
    const std::shared_ptr<LevelConfiguration> found = LevelPreview::FindLevel(*command.playLevelFile, *command.playLevelId, error);
    if (!found) {
        std::fprintf(stderr, "hexgame: %s\n", error.c_str());
        return kExitFailure;
    }
    // Played as the game plays it: the generic settings fill what the level leaves open.
    std::shared_ptr<LevelConfiguration> level = LevelPreview::AsPlayed(*found);
    const Engine::Ref<PlayOneShotEffect> player = LoadAudio(runtime);
    auto& scenes = Engine::SceneManager::Current();
    // The level's player, never saved: the application's services made over a profile find it.
    if (!runtime.ApplicationContext().HasBinding<PlayerProfile>())
        runtime.ApplicationContext().Bind<PlayerProfile>().FromInstance(std::make_shared<PlayerProfile>("Player"));
    GameFieldScene::Options options = GameFieldScene::Options::ForTool(
        level, std::make_shared<GameConfiguration>(), LevelPlaySetup::HandContext(level, LevelPlaySetup::HandRecords::Load()));
    scenes.Registry().Register(GameFieldScene::Name, GameFieldScene::Builder(std::move(options)));
    scenes.LoadSceneAsync(GameFieldScene::Name, Engine::LoadSceneMode::Additive);
    Engine::Ref<GameFieldSceneRoot> root;
    for (int i = 0; i < 10 && !root; ++i) {
        runtime.Run(1);
        root = scenes.FindObjectOfType<GameFieldSceneRoot>();
    }
    if (!root || !root->Play) {
        std::fprintf(stderr, "hexgame: the game-field scene did not load\n");
        return kExitFailure;
    }
    std::unique_ptr<LevelPreview::Preview>& preview = played.preview;
    preview = std::make_unique<LevelPreview::Preview>(LevelPreview::Preview{root->Board, level});
    played.play = root->Play;
    GameFieldPlay* play = played.play.get();
    // The scene's start-up plays the start sounds and shows the hand; the hand takes drags
    // once the level has appeared (about two seconds).
    for (int i = 0; i < 1200 && !play->Appeared->Value(); ++i) runtime.Run(1);
    // As a player waits for the goal popup to go before playing or looking at the board.
    const Engine::Ref<Engine::GameObject>& goal = root->Parts.GoalView;
    for (int i = 0; i < 1200 && goal && goal->ActiveInHierarchy(); ++i) runtime.Run(1);
    PrintSounds(player);
    if (command.scriptedDrag) {
        auto input = std::make_shared<Engine::ScriptedInputSource>();
        runtime.SetInputSource(input);
        const auto step = [&runtime] { runtime.Run(1); };
        for (int i = 0; i < 600 && !play->Idle(); ++i) step();
        ScriptedStackDrag drag(*play, *input, step);
        const Hexgame::CommandLine::Drag& d = *command.scriptedDrag;
        const FieldCoordinates cell{d.x, d.y};
        const bool picked = drag.Drop(d.slot, cell);
        for (int i = 0; i < 600 && !play->Idle(); ++i) step();
        Engine::Ref<CellView> view = preview->board.fieldView->GetCell(cell);
        std::printf("dropped slot %d on %d,%d: %s, %d chips there, %d moves\n", d.slot, d.x, d.y,
                    picked ? "picked up" : "nothing picked up", view ? view->ChipsStackView()->ChipsCount() : 0,
                    play->Moves->Value());
    }
    ShootLastFrame(command, runtime, window, frames);
    PrintMarks(*preview);
    return kExitOk;
}

// --boot-report: frames until the first activity is ready (at most --frames, else 3000), the
// times taken then; the frames go on until the loading screen is gone (at most as many again),
// then the report; 1 when no activity became ready.
int BootReport(const Hexgame::CommandLine& command, Engine::Runtime& runtime, BootTrace& trace) {
    const long bound = command.frames.value_or(3000);
    auto ready = runtime.ApplicationContext().Resolve<Client::Runtime::NextActivityIsReadyState>();
    auto current = runtime.ApplicationContext().Resolve<Client::Runtime::CurrentActivityState>();
    long frames = 0;
    while (frames < bound && !ready->Value()) {
        frames += runtime.Run(1);
    }
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - MainStart()).count();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const bool isReady = ready->Value();
    bool loaderGone = false;
    if (isReady) {
        for (long after = 0; after < bound; ++after) {
            loaderGone = !runtime.Scenes().FindObjectOfType<Client::Runtime::LoaderBehaviorTree>(true);
            if (loaderGone) break;
            runtime.Run(1);
        }
    }
    nlohmann::ordered_json report;
    report["activity"] = isReady ? current->Value().value_or("") : std::string();
    report["ready"] = isReady;
    report["wall_ms"] = wallMs;
    report["cpu_ms"] = cpuMs;
    report["frames"] = frames;
    report["scenes"] = trace.scenes;
    report["events"] = trace.events;
    report["loading_screen_gone"] = loaderGone;
    std::printf("%s\n", report.dump().c_str());
    std::fflush(stdout);
    SolVendar::SDKCore::ReleaseServices();
    Engine::AppShell::ShutDown(runtime);
    return isReady ? kExitOk : kExitFailure;
}

// --screenshot on a plain start: frames until the first activity is ready and the loading
// screen is gone (at most --frames, else 3000), then the next frame is written; false, with
// the reason, when that does not happen within the bound.
bool ShotOfFirstActivity(const Hexgame::CommandLine& command, Engine::Runtime& runtime, Engine::SdlRenderer& window) {
    const long bound = command.frames.value_or(3000);
    auto ready = runtime.ApplicationContext().Resolve<Client::Runtime::NextActivityIsReadyState>();
    const auto shown = [&] {
        return ready->Value() && !runtime.Scenes().FindObjectOfType<Client::Runtime::LoaderBehaviorTree>(true);
    };
    for (long frame = 0; frame < bound && !shown(); ++frame) runtime.Run(1);
    if (!shown()) {
        std::fprintf(stderr, "hexgame: no activity was shown within %ld frames; no screenshot is written\n", bound);
        return false;
    }
    window.RequestScreenshot(*command.screenshot);
    return true;
}

int Run(const Hexgame::CommandLine& command, const std::vector<std::string_view>& arguments) {
    Engine::ScopedResourceCatalogue resources;
    Engine::ScopedDeviceFacts deviceFacts;
    const Engine::DataFolders folders = Engine::DataFolders::Resolve(arguments);
    Engine::DataFolders::EnsureExists(folders.persistentData);
    // Trees may delete files only inside the persistent-data folder.
    BehaviorTree::BT::FileBT::SetAllowedRoot(folders.persistentData);
    // A window when a display exists and --headless is not given; then the loop runs until
    // the window closes unless --frames limits it.
    std::shared_ptr<Engine::SdlRenderer> window;
    if (!command.headless && Engine::SdlWindow::DisplayAvailable()) window = Engine::SdlRenderer::Create(GameWindow());
    long frames = command.FramesToRun(window != nullptr);
    Engine::Runtime runtime(Engine::AppShell::Options(folders, window == nullptr));
    if (window) runtime.Local<Engine::Clipboard>().SetBackend(std::make_shared<Engine::SdlClipboard>());
    // The level tools install what they use; the start-up installs the application context.
    const bool boot = !command.showLevelFile && !command.playLevelFile;
    Client::Runtime::SharedStateInstaller sharedStates;
    Client::Runtime::Analytics::AnalyticsInstaller analytics;
    Client::Runtime::SoftCurrencyInstaller softCurrency; // the game field registers its coins counter
    if (!boot) {
        runtime.InstallApplication(sharedStates);
        runtime.InstallApplication(analytics);
        runtime.InstallApplication(softCurrency);
    }
    if (window) {
        runtime.SetRenderer(window);
        runtime.SetInputSource(window->InputSource());
        SolVendar::NativePopups::SetDialogs(std::make_shared<SolVendar::SdlNativeDialogs>());
    }
    runtime.App().SetTargetFrameRate(60);
    std::unique_ptr<Client::Runtime::LevelPreview::Preview> preview;
    PlayedLevel played;
    if (command.showLevelFile) {
        std::string error;
        preview = Client::Runtime::LevelPreview::Open(*command.showLevelFile, *command.showLevelId, error);
        if (!preview) {
            std::fprintf(stderr, "hexgame: %s\n", error.c_str());
            return kExitFailure;
        }
        ShootLastFrame(command, runtime, window.get(), frames);
        PrintMarks(*preview);
    } else if (command.playLevelFile) {
        const int status = PlayLevel(command, runtime, window.get(), frames, played);
        if (status != kExitOk) return status;
    } else {
        if (const auto file = Hexgame::StoreScriptFile(command)) {
            std::optional<Client::Runtime::StoreScript> script = Client::Runtime::StoreScript::Load(*file);
            if (!script) {
                std::fprintf(stderr, "hexgame: the store script %s is unreadable or invalid\n", file->c_str());
                return kExitUsage;
            }
            runtime.ApplicationContext().Bind<Client::Runtime::StoreScript>().FromInstance(
                std::make_shared<Client::Runtime::StoreScript>(std::move(*script)));
        }
        Hexgame::OpenBootScene(runtime);
        Client::Runtime::ConsentFormPanel::InstallStandIn(Hexgame::ConsentRequired(command), window != nullptr);
        SolVendar::JSON::SetApplicationIdentifier(Engine::Device::ApplicationIdentifier());
        OverrideGameServer(command, runtime, resources);
        OverrideLiveOps(command, resources);
        OverridePushTokenService(command, resources);
        OverrideReachability(command, deviceFacts);
        BootTrace trace;
        if (command.bootReport) trace.HookEvents();
        trace.loaded = runtime.Scenes().SceneLoaded.Connect(
            [&trace](Engine::Scene scene, Engine::LoadSceneMode) { trace.scenes.push_back(scene.Name()); });
        Client::Runtime::ApplicationStartup::Options startup;
        if (command.liveOpsDebug) {
            auto client = std::make_shared<SolVendar::LiveOpsSdk::LiveOpsClient>();
            client->SetDebugLogsEnabled(true);
            startup.liveOps = std::move(client);
        }
        if (!Client::Runtime::ApplicationStartup::Start(runtime, std::move(startup))) {
            std::fprintf(stderr, "hexgame: the start-up scene could not be loaded\n");
            return kExitFailure;
        }
        if (const std::optional<std::string> testAds = Hexgame::TestAds(command))
            Client::Runtime::TestAdsDriver::Start(*testAds == "fill");
        if (command.bootReport) return BootReport(command, runtime, trace);
        if (command.screenshot) {
            if (!window) {
                std::fprintf(stderr, "hexgame: --screenshot needs a window; none is written\n");
                return kExitFailure;
            }
            if (!ShotOfFirstActivity(command, runtime, *window)) return kExitFailure;
            frames = 1;
        }
    }

    return Engine::AppShell::RunToEnd(runtime, frames, "hexgame", window != nullptr, &SolVendar::SDKCore::ReleaseServices);
}

// A development URL the engine would not fetch: the error and the usage printed.
bool Refused(const std::optional<std::string>& url, const char* service) {
    std::string why;
    if (!url || Engine::IsAllowedWebUrl(*url, &why)) return false;
    std::fprintf(stderr, "hexgame: the %s URL '%s' is refused: %s\n\n%s", service, url->c_str(), why.c_str(), Hexgame::UsageText().c_str());
    return true;
}

} // namespace

// The game's executable: the frame loop with the persistent-data folder and its settings
// store, in a window or headless. `hexgame --help` lists the options.
int main(int argc, char** argv) {
    MainStart();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Hexgame::ParsedCommandLine parsed = Hexgame::ParseCommandLine(arguments);
    return Engine::AppShell::Main("hexgame", parsed.error, parsed.options.help, Hexgame::UsageText(), [&] {
        if (Refused(Hexgame::LiveOpsUrl(parsed.options), "live-operations") ||
            Refused(Hexgame::PushTokenUrl(parsed.options), "push-token"))
            return int{kExitUsage};
        return Run(parsed.options, arguments);
    });
}
