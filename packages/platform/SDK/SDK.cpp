/*
 * Creates, wires, starts and drops the platform's services, which sit in two process-wide holders:
 * one for the core services, one for ads, push notifications and asset bundles. Getters build a
 * service on first read, and setters swap the held pointer, so a null makes the next read of a
 * lazily built service construct a fresh one. Services reach each other mainly through callbacks
 * that call these getters at the time of use, which keeps replacements visible and avoids building
 * everything up front. SDK::Init runs the start-up steps in a fixed order and lets later steps
 * proceed when one fails. Services built over a runtime's settings store are also recorded in a
 * tie object that drops them when that runtime ends.
 */
#include "packages/platform/SDK/SDK.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Audio/AudioOutputRestart.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Device/Device.h"
#include "engine/Net/WebClient.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/Clock.h"
#include "packages/platform/AnalyticsExtensions/AnalyticsExtensions.h"
#include "packages/platform/Analytics/AltTesterTracker.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/AppsFlyer/AppsFlyerAnalyticsTracker.h"
#include "packages/platform/Firebase/FirebaseAnalyticsTracker.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Plugins/Plugins.h"
#include "packages/platform/Storage/Storage.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"

namespace SolVendar {

namespace {

// The scene object and lifecycle helper are plain pointers because the engine's scene owns them;
// the other members share ownership with whoever set them.
struct Holder {
    std::shared_ptr<RemoteConfig::RemoteConfig> remoteConfig;
    std::shared_ptr<SDKStats> stats;
    std::shared_ptr<DataRegulationsManager> dataRegulations;
    std::shared_ptr<GameServer::GameServer> gameServer;
    std::shared_ptr<SDKSettings> settings;
    std::shared_ptr<Rewards::RewardsManager> rewards;
    std::shared_ptr<AppsFlyerManager> appsFlyer;
    Engine::GameObject* sceneObject = nullptr;
    AppLifecycleHelper* lifecycleHelper = nullptr;
};
Holder& Core() {
    static Holder holder;
    return holder;
}

// The services made on demand over a runtime's settings store end with that runtime: the
// next runtime of the process makes its own instead of reading a freed store.
struct RuntimeTie {
    // Weak references, so the tie never prolongs a service's life; once a service has been
    // replaced and released, lock() gives null and the destructor skips it.
    std::weak_ptr<GameServer::GameServer> gameServer;
    std::weak_ptr<SDKStats> stats;
    std::weak_ptr<Rewards::RewardsManager> rewards;

    ~RuntimeTie() {
        // Only what is still this runtime's goes; a service set from outside stays.
        Holder& core = Core();
        // Rewards are handled ahead of the client because the manager keeps a reference to it and
        // disconnects from it on destruction.
        if (auto made = rewards.lock(); made && made == core.rewards) core.rewards.reset();
        if (auto made = gameServer.lock(); made && made == core.gameServer) {
            core.rewards.reset(); // made over the client
            core.gameServer.reset();
        }
        if (auto made = stats.lock(); made && made == core.stats) core.stats.reset();
    }
};

RuntimeTie& TieToCurrentRuntime() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The web client is made before the tie, so it outlives the client's requests (it joins the
    // frame loop, so only on the main thread).
    if (Engine::MainThreadDispatcher::Current().IsMainThread()) runtime.Local<Engine::WebClient>();
    return *runtime.Locals().Get<RuntimeTie>();
}

// The facade's own services (the neighbouring packages').
struct FacadeServices {
    std::shared_ptr<Ads::AdManager> ads;
    std::shared_ptr<PushNotifications::IPushNotifications> pushNotifications;
    std::shared_ptr<AssetBundles::AssetBundleManager> assetBundles;
};
FacadeServices& Facade() {
    static FacadeServices services;
    return services;
}

// A null logger means the line is dropped.
void Info(std::string_view line) {
    if (auto* logger = Solvendar::Logging::Logs().Info()) logger->Log(line);
}

// The advertising id comes last since it is the only value that has to be awaited; the other
// entries are in place before the coroutine suspends. The disk-space figures go to the crash
// handler's list alone, whereas SetCrashMetadata also forwards its pair to the crash-report
// service.
Engine::Task<> CrashMetadataRoutine() {
    SDKCore::SetCrashMetadata("external_id", SDK::GameServer().ExternalId());
    SDKCore::SetCrashMetadata("idfv", Engine::Device::Identifier(Engine::Runtime::Current().Settings()));
    CrashReports::HandlerPairs().push_back({"total_disk_space", FileSystem::GetTotalDiskSpacePretty()});
    CrashReports::HandlerPairs().push_back({"free_disk_space", FileSystem::GetFreeDiskSpacePretty()});
    const std::string idfa = co_await IDFAHelper::GetAsync();
    SDKCore::SetCrashMetadata("idfa", idfa);
}

// Key and value are taken by value because the caller's strings may be gone by the time the
// dependency check completes. The result of the check is not looked at: the key is set whether it
// yields true or false.
Engine::Task<> SetFirebaseCrashlyticsMetadata(std::string key, std::string value) {
    const Engine::Task<bool> checked = ::SolVendar::Analytics::FirebaseAnalyticsTracker::CheckDependenciesTCS().Task();
    co_await checked;
    Firebase::IFirebaseService::Instance().SetCustomKey(key, value);
}

// One signal for the process. Once completed it stays completed, so a wait that begins after the
// driver reported ready ends at once.
Engine::TaskCompletionSource<bool>& AltTesterReadySignal() {
    static Engine::TaskCompletionSource<bool> ready;
    return ready;
}

// One fact of an init request: a failure to read it is logged and leaves it none.
template <typename T, typename Read>
std::optional<T> Fact(const char* name, Read read) {
    // Turning a failed read into an empty optional lets the caller choose between a fallback
    // through value_or and passing the absence on.
    try {
        return read();
    } catch (...) {
        std::string context = "[SVDSDK] Reading the device fact ";
        context.append(name);
        Engine::Log::Exception(std::current_exception(), context);
        return std::nullopt;
    }
}

} // namespace

bool SDKSettings::DebugLogsEnabled() const noexcept {
    // Relies on the numeric order of LogLevel, in which the more verbose levels have the higher
    // values.
    return static_cast<int>(Logger::GetLogLevel()) > static_cast<int>(LogLevel::Error);
}
void SDKSettings::SetDebugLogsEnabled(bool enabled) noexcept { Logger::SetLogLevel(enabled ? LogLevel::Info : LogLevel::Error); }

// The list only grows: setting the same key twice leaves two entries, the later one behind the
// earlier.
std::vector<CrashReports::Pair>& CrashReports::HandlerPairs() {
    static std::vector<Pair> pairs;
    return pairs;
}
std::vector<CrashReports::Pair>& CrashReports::ServicePairs() { return Firebase::FirebaseStandIn::Shared().customKeys; }

// The configuration is built without a runtime's settings store, so unlike the statistics, client
// and rewards manager it is not tied to the current runtime.
RemoteConfig::RemoteConfig& SDKCore::RemoteConfig() {
    if (!Core().remoteConfig) Core().remoteConfig = std::make_shared<RemoteConfig::RemoteConfig>();
    return *Core().remoteConfig;
}
void SDKCore::SetRemoteConfig(std::shared_ptr<RemoteConfig::RemoteConfig> config) { Core().remoteConfig = std::move(config); }

SDKStats& SDKCore::Stats() {
    if (!Core().stats) {
        Core().stats = std::make_shared<SDKStats>(Engine::Runtime::Current().Settings(), ApplicationVersion);
        // Only an instance made here is tied; one passed to SetStats is left alone when the
        // runtime ends.
        TieToCurrentRuntime().stats = Core().stats;
    }
    return *Core().stats;
}
void SDKCore::SetStats(std::shared_ptr<SDKStats> stats) { Core().stats = std::move(stats); }

DataRegulationsManager& SDKCore::DataRegulations() {
    if (!Core().dataRegulations)
        Core().dataRegulations = std::make_shared<DataRegulationsManager>();
    return *Core().dataRegulations;
}
void SDKCore::SetDataRegulations(std::shared_ptr<DataRegulationsManager> manager) {
    Core().dataRegulations = std::move(manager);
}

GameServer::GameServer& SDKCore::GameServer() {
    if (!Core().gameServer) {
        Core().gameServer = std::make_shared<GameServer::GameServer>(Engine::Runtime::Current().Settings());
        Core().gameServer->ApplicationVersion = ApplicationVersion;
        // The facts are gathered when the client asks for them, not when it is built, since
        // reading them involves waiting and touches other services.
        Core().gameServer->deviceFacts = [] { return InitCallDeviceFacts(); };
        TieToCurrentRuntime().gameServer = Core().gameServer;
    }
    return *Core().gameServer;
}
void SDKCore::SetGameServer(std::shared_ptr<GameServer::GameServer> gameServer) {
    // A rewards manager made over the old client must not outlive it.
    if (gameServer != Core().gameServer) Core().rewards.reset();
    Core().gameServer = std::move(gameServer);
}

// Builds the facts in two parts: the two awaited ids first, each in its own try block so that a
// failure of one does not stop the other, then the immediate reads. Reads wrapped in Fact are
// isolated in the same way; the unwrapped ones would pass an exception on to the awaiting caller.
Engine::Task<GameServer::InitCallDeviceFacts> SDKCore::InitCallDeviceFacts() {
    GameServer::InitCallDeviceFacts facts;
    try {
        facts.advertisingId = co_await IDFAHelper::GetAsync();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[SVDSDK] Reading the device fact idfa");
        // When the awaited read fails, the value the helper can give without waiting is used
        // instead.
        facts.advertisingId = IDFAHelper::Get();
    }
    try {
        facts.setAppId = co_await SetAppIdPlugin::RequestSetAppId();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[SVDSDK] Reading the device fact set_app_id");
    }
    facts.operatingSystem = Engine::Device::OperatingSystem();
    facts.languageCode = LanguageCode::Get();
    facts.deviceId = Fact<std::string>("idfv", [] { return Engine::Device::Identifier(Engine::Runtime::Current().Settings()); });
    facts.deviceModel = Engine::Device::Model();
    facts.screen.Width = Engine::Screen::Width();
    facts.screen.Height = Engine::Screen::Height();
    // If the lookup that takes the remote configuration throws, the engine's own dpi is sent. The
    // fallback is an ordinary argument, so it is evaluated even when the first read succeeds.
    facts.screen.Dpi = Fact<float>("dpi", [] { return SVDScreen::dpi(RemoteConfig()); }).value_or(Engine::Screen::Dpi());
    // Reads through Stats(), which builds the statistics if nothing has yet. A failure is sent as
    // session 0, so the server cannot tell it from a real 0.
    facts.sessionNumber = Fact<int>("session_id", [] { return Stats().SessionCount(); }).value_or(0);
    // No fallback here: a failed read stays an empty optional, which keeps it distinct from an
    // empty list of apps.
    facts.installedApps = Fact<std::vector<std::string>>("installed_applications", [] { return CrossPromoHelper::InstalledApps(); });
    facts.installMode = Engine::Device::InstallerName();
    facts.ramCapacityMb = Fact<std::int64_t>("ram_capacity", [] { return MemoryPlugin::GetMemoryInfo().TotalMemoryMb(); }).value_or(0);
    // Converted to universal time first, so the text does not depend on the device's time zone.
    facts.installDate = Fact<std::string>("installed_at", [] { return Stats().InstallDate().ToUniversalTime().ToRoundTripString(); });
    co_return facts;
}

Rewards::RewardsManager& SDKCore::Rewards() {
    if (!Core().rewards) {
        // GameServer() builds the client if needed, and the manager keeps a plain reference to it.
        // That is why SetGameServer and the clean-up functions drop the manager before they let
        // the client go.
        Core().rewards = std::make_shared<Rewards::RewardsManager>(GameServer(), Engine::Runtime::Current().Settings(),
                                                                   &SDKCore::RetryCooldown);
        TieToCurrentRuntime().rewards = Core().rewards;
    }
    return *Core().rewards;
}
void SDKCore::SetRewards(std::shared_ptr<Rewards::RewardsManager> rewards) { Core().rewards = std::move(rewards); }

SDKSettings& SDKCore::Settings() {
    if (!Core().settings) Core().settings = std::make_shared<SDKSettings>();
    return *Core().settings;
}

// Every dependency is handed over as a callback, so the manager follows later SetGameServer or
// SetStats calls instead of holding on to the instance that existed when it was made.
AppsFlyerManager& SDKCore::AppsFlyer() {
    if (!Core().appsFlyer) {
        AppsFlyerServices services;
        services.sdk = std::make_shared<AppsFlyerStandIn>();
        services.remoteConfig = []() -> RemoteConfig::RemoteConfig& { return SDKCore::RemoteConfig(); };
        services.gameServer = []() -> GameServer::GameServer& { return SDKCore::GameServer(); };
        services.stats = []() -> SDKStats& { return SDKCore::Stats(); };
        services.analytics = []() -> ::SolVendar::Analytics::Analytics& { return SDKCore::Analytics(); };
        // Yields null until InitSceneObject has run, and again after UnitTestCleanup.
        services.persistentObject = [] { return SDKCore::SceneObject(); };
        Core().appsFlyer = std::make_shared<AppsFlyerManager>(std::move(services));
    }
    return *Core().appsFlyer;
}
void SDKCore::SetAppsFlyer(std::shared_ptr<AppsFlyerManager> appsFlyer) { Core().appsFlyer = std::move(appsFlyer); }

::SolVendar::Analytics::Analytics& SDKCore::Analytics() { return ::SolVendar::Analytics::Analytics::Shared(); }
void SDKCore::SetAnalytics(std::shared_ptr<::SolVendar::Analytics::Analytics> analytics) {
    ::SolVendar::Analytics::Analytics::SetShared(std::move(analytics));
}

// Unlike the service getters, this one and the next create nothing: both return null before
// InitSceneObject.
Engine::GameObject* SDKCore::SceneObject() noexcept { return Core().sceneObject; }
AppLifecycleHelper* SDKCore::LifecycleHelper() noexcept { return Core().lifecycleHelper; }
bool SDKCore::Initialized() noexcept { return s_initialized; }

void SDKCore::InitSceneObject() {
    Engine::GameObject& object = Engine::GameObject::Create("SolvendarSDK");
    // Must survive scene changes, because the holder keeps raw pointers to the object and its
    // helper that would otherwise dangle after the next load.
    Engine::GameObject::DontDestroyOnLoad(object);
    // The holder is filled only after the component exists, so an exception while adding it leaves
    // both pointers as they were.
    Core().lifecycleHelper = &object.AddComponent<AppLifecycleHelper>();
    Core().sceneObject = &object;
}

Engine::Task<> SDKCore::RetryCooldown(float seconds, float maxCooldown, Engine::CancellationTokenSource* cts) {
    // With the initial scale of 1000, 20 s under a cap of 180 s gives 20000 ms; with the scale of
    // 100 set by UnitTestCleanup the same call gives 2000 ms. The cap applies to the seconds,
    // before scaling.
    const double delay = static_cast<double>(std::min(seconds, maxCooldown)) * cooldownScale;
    // Not a number or negative waits 0; the fraction is dropped.
    const std::int64_t ms = delay > 0 ? static_cast<std::int64_t>(std::min(delay, 2147483647.0)) : 0;
    // Without a source the wait cannot be cancelled and runs its full length.
    Engine::CancellationToken token = Engine::CancellationToken::None();
    if (cts != nullptr) token = cts->Token();
    try {
        co_await Engine::Delay(std::chrono::milliseconds(ms), token);
    } catch (...) {
        // A cancelled or failed wait still ends the cooldown normally.
    }
}

void SDKCore::SetCrashMetadata(const std::string& key, const std::string& value) noexcept {
    try {
        // The handler's list is written synchronously, so the pair is there even if the service's
        // dependency check has not completed. The catch keeps exceptions, for instance from a
        // failed allocation, from leaving a noexcept function, which would terminate the process.
        CrashReports::HandlerPairs().push_back({key, value});
        SetFirebaseCrashlyticsMetadata(key, value).Forget();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "SetCrashMetadata");
    }
}

void SDKCore::UnitTestCleanup() {
    Core().settings.reset();
    Core().stats.reset();
    Core().remoteConfig.reset();
    Core().rewards.reset(); // before the client it calls
    ::SolVendar::Analytics::Analytics::SetShared(nullptr);
    Core().appsFlyer.reset();
    Core().gameServer.reset();
    // Destroyed at once rather than at the end of the frame, and before the pointers are cleared,
    // so a following InitSceneObject does not coexist with the old object.
    if (Core().sceneObject) Engine::Object::DestroyImmediate(Core().sceneObject);
    Core().sceneObject = nullptr;
    Core().lifecycleHelper = nullptr;
    cooldownScale = 100.0f;
    // Lets SDK::Init run again in the same process.
    s_initialized = false;
}

// The order follows the dependencies: the neighbouring packages' services go first because their
// callbacks lead into the core ones, then the rewards manager, which refers to the client, and the
// analytics side before the client and statistics it reads. The scene object and the initialized
// flag are not touched.
void SDKCore::ReleaseServices() {
    Facade() = {};
    Core().rewards.reset();
    // The facade's trackers hold loops on the runtime's clock and the client.
    ::SolVendar::Analytics::Analytics::SetShared(nullptr);
    Core().appsFlyer.reset();
    Core().gameServer.reset();
    Core().stats.reset();
    Core().remoteConfig.reset();
    Core().dataRegulations.reset();
    Core().settings.reset();
}

Ads::AdManager& SDK::Ads() {
    if (!Facade().ads) {
        // The callbacks are resolved on each use, so ads can be built before the other services
        // exist. The pointers they return are borrowed from the holders and should not be kept
        // past a replacement.
        Ads::AdManagerServices services;
        services.remoteConfig = []() -> RemoteConfig::RemoteConfig* { return &SDKCore::RemoteConfig(); };
        services.stats = []() -> SDKStats* { return &SDKCore::Stats(); };
        services.totalPauseTime = [] {
            const AppLifecycleHelper* lifecycle = SDKCore::LifecycleHelper();
            // Before the scene object exists there is no helper, and the pause time counts as 0.
            return lifecycle ? lifecycle->TotalPauseTime() : 0.0f;
        };
        services.memoryInfo = [] {
            const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
            return Ads::AdMemoryInfo{memory.AvailableMemoryMb(), memory.IsLowMemory};
        };
        services.analytics = []() -> ::SolVendar::Analytics::Analytics& { return SDKCore::Analytics(); };
        services.setCrashMetadata = [](const std::string& key, const std::string& value) { SDKCore::SetCrashMetadata(key, value); };
        services.attributionRevenue = [](const std::string& provider, const std::string& network, const std::string& adUnit,
                                         const std::string& format, double revenue) {
            SDKCore::AppsFlyer().SendAdRevenue(provider, network, adUnit, format, revenue);
        };
        services.analyticsRevenue = &::SolVendar::Analytics::FirebaseAnalyticsTracker::SendAdRevenue;
        services.lifecycle = []() -> IAppLifecycleHelper* { return SDKCore::LifecycleHelper(); };
        // Three outcomes: no value while no consent status is stored, otherwise true or false as
        // stored. Returning a bare false would mix up an unanswered question with a refusal.
        services.storedGDPRConsent = []() -> std::optional<bool> {
            const DataRegulationsManager& regulations = SDKCore::DataRegulations();
            if (!regulations.HasGDPRConsentStatus()) return std::nullopt;
            return regulations.GDPRConsentStatus();
        };
        // The event belongs to the manager held at the time of the call; replacing that manager
        // with SetDataRegulations does not carry subscriptions over.
        services.gdprConsentChanged = []() -> Engine::Event<bool>* { return &SDKCore::DataRegulations().GDPRConsentStatusChanged; };
        services.advertisingIdRefreshed = []() -> Engine::Event<>* { return &IDFAHelper::ForceRefreshed(); };
        services.restartAudioOutput = [] { Engine::AudioOutputRestart::Request(); };
        Facade().ads = std::make_shared<Ads::AdManager>(std::move(services));
    }
    return *Facade().ads;
}
void SDK::SetAds(std::shared_ptr<Ads::AdManager> ads) { Facade().ads = std::move(ads); }

PushNotifications::PushNotificationsServices SDK::PushNotificationsServices() {
    PushNotifications::PushNotificationsServices services;
    services.settings = []() -> Engine::ISettingsStore& { return Engine::Runtime::Current().Settings(); };
    services.appId = [] {
        const std::optional<GameServer::GameServerConfig>& config = GameServer().Config();
        // Gives an empty string until the client has a configuration, so a caller that reads the
        // id early has to be ready to ask again.
        return config ? config->AppId(Engine::Runtime::Current().Settings()) : std::string();
    };
    services.installId = [] { return GameServer().InstallId(); };
    services.buildVariant = [] { return GameServer().BuildVariant; };
    services.environment = [] {
        std::optional<GameServer::GameServerConfig> config = GameServer().Config();
        // Falls back to the built-in configuration when the client has none yet, so the
        // environment can be known before GameServer().Init. Staging is the answer only when
        // neither is available.
        if (!config) config = GameServer::GameServerConfig::LoadDefault();
        if (!config) return GameServer::ServerEnvironment::Staging;
        return static_cast<GameServer::ServerEnvironment>(config->Environment(Engine::Runtime::Current().Settings()));
    };
    services.analytics = []() -> ::SolVendar::Analytics::Analytics& { return SDKCore::Analytics(); };
    return services;
}

// The service bundle is assembled once, on the first read; since its members are callbacks, they
// still see current values later.
PushNotifications::IPushNotifications& SDK::PushNotifications() {
    if (!Facade().pushNotifications)
        Facade().pushNotifications = PushNotifications::PushNotificationsFactory::Create(PushNotificationsServices());
    return *Facade().pushNotifications;
}
void SDK::SetPushNotifications(std::shared_ptr<PushNotifications::IPushNotifications> push) {
    Facade().pushNotifications = std::move(push);
}

AssetBundles::AssetBundleManager& SDK::AssetBundles() {
    if (!Facade().assetBundles) Facade().assetBundles = std::make_shared<AssetBundles::AssetBundleManager>();
    return *Facade().assetBundles;
}
void SDK::SetAssetBundles(std::shared_ptr<AssetBundles::AssetBundleManager> bundles) {
    Facade().assetBundles = std::move(bundles);
}

void SDK::SetLogLevelFromRemoteConfig() {
    const std::optional<std::string> level = RemoteConfig().GetString("debug/log_level");
    // An absent and an empty entry both leave the current log level alone.
    if (!level || level->empty()) return;
    Logger::ApplyRemoteLogLevel(*level);
    std::string line = "[SVDSDK] Custom log level \"";
    line.append(*level).append("\"");
    Info(line);
}

void SDK::SetDefaultCrashMetadata() { CrashMetadataRoutine().Forget(); }

// The order of the steps carries the dependencies: the scene object supplies the lifecycle helper
// used by storage, analytics and the game-server client, and the client is initialized before the
// crash metadata reads its external id. Because each step stands alone, later ones must cope with
// what a failed step did not provide.
void SDK::Init(std::optional<GameServer::GameServerConfig> gameServerConfig) {
    if (SDKCore::s_initialized) {
        if (auto* logger = Solvendar::Logging::Logs().Error()) logger->Log("[SVDSDK] Already initialized");
        return;
    }
    // Steps run synchronously in place. StepStarted is called inside the try block, so if it
    // throws, the step itself is skipped.
    const auto run = [](std::string_view name, const std::function<void()>& step) {
        try {
            if (StepStarted) StepStarted(name);
            step();
        } catch (...) {
            if (auto* logger = Solvendar::Logging::Logs().Error()) {
                std::string line = "[SVDSDK] Init step ";
                line.append(name).append(" failed");
                logger->Log(line);
            }
            Engine::Log::Exception(std::current_exception());
        }
    };
    // Runs ahead of the first info line so that a remotely configured level already governs it.
    run("RemoteLogLevel", [] { SetLogLevelFromRemoteConfig(); });
    Info("[SVDSDK] Init");
    // Set before the remaining steps and never taken back on failure: a call to Init from within
    // one of them, or a retry after a failed one, only logs the error line.
    SDKCore::s_initialized = true;
    run("SceneObject", [] { SDKCore::InitSceneObject(); });
    run("Storage", [] {
        // The helper is null if the scene object step failed; storage is then left uninitialized
        // and the step ends without an error.
        if (AppLifecycleHelper* lifecycle = SDKCore::LifecycleHelper()) Storage::Init(*lifecycle);
    });
    run("Stats", [] { Stats().Init(); });
    run("Analytics", [] {
        ::SolVendar::Analytics::Analytics& analytics = Analytics();
        // Settings, lifecycle and the callbacks must be in place before analytics.Init() at the
        // end of this step. The settings are held by address, so they are valid only as long as
        // this runtime.
        analytics.Services.settings = &Engine::Runtime::Current().Settings();
        analytics.Services.lifecycle = SDKCore::LifecycleHelper();
        analytics.Services.remoteConfig = [] { return &SDKCore::RemoteConfig(); };
        analytics.Services.gameServer = []() -> GameServer::GameServer* { return &SDKCore::GameServer(); };
        analytics.Services.memoryInfo = [] {
            const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
            return ::SolVendar::Analytics::AnalyticsServices::Memory{memory.TotalMemoryMb(), memory.AvailableMemoryMb(), memory.IsLowMemory};
        };
        analytics.Services.appVersion = SDKCore::ApplicationVersion;
        // A factory instead of ready trackers: they are constructed when the facade calls it, and
        // the attribution manager only when its tracker asks for it.
        analytics.Services.outsideTrackers = [] {
            return ::SolVendar::Analytics::Analytics::Trackers{
                std::make_shared<::SolVendar::Analytics::FirebaseAnalyticsTracker>(),
                std::make_shared<::SolVendar::Analytics::AppsFlyerAnalyticsTracker>([]() -> AppsFlyerManager& { return SDKCore::AppsFlyer(); })};
        };
        analytics.Init();
    });
    run("GameServerApiLevel", [] { GameServer().ApiLevel = 4; });
    // Capturing the parameter by reference and moving from it is fine because run calls the step
    // before Init returns; nothing after this step uses the configuration.
    run("GameServer", [&gameServerConfig] {
        GameServer::GameServerHooks hooks;
        hooks.lifecycle = SDKCore::LifecycleHelper();
        hooks.advertisingIdRefreshed = &IDFAHelper::ForceRefreshed();
        hooks.remoteConfig = []() -> RemoteConfig::RemoteConfig& { return SDK::RemoteConfig(); };
        GameServer().Init(std::move(gameServerConfig), std::move(hooks));
    });
    run("Ads", [] { Ads().Init(); });
    // May come after the client's start, because registering also covers an init call that has
    // already succeeded.
    run("Rewards", [] { Rewards().Init(); });
    run("PushNotifications", [] { PushNotifications().Init(); });
    // Takes the client and remote configuration as references, building them if an earlier step
    // did not.
    run("AssetBundles", [] { AssetBundles().Init(GameServer(), RemoteConfig()); });
    run("StartupAnalytics", [] { ::SolVendar::Analytics::AnalyticsExtensions::LogStartupEvents(Analytics(), Stats()); });
    run("CrashMetadata", [] { SetDefaultCrashMetadata(); });
}

// TrySetResult lets the driver report ready more than once; repeats have no effect.
void AltTesterHelper::AltTesterReady() { AltTesterReadySignal().TrySetResult(true); }

Engine::Task<> AltTesterHelper::WaitForAltTester() {
    // Taken before the wait from the monotonic clock, so wall-clock changes do not distort the
    // logged time. If the signal was already set, the figure is close to 0 ms.
    const auto start = Engine::Clock::Get().Monotonic();
    co_await AltTesterReadySignal().Task();
    const double ms = std::chrono::duration<double, std::milli>(Engine::Clock::Get().Monotonic() - start).count();
    std::string line = "[SVDSDK] WaitForAltTester waited ";
    line.append(Engine::Strings::ToString(ms)).append(" ms");
    Engine::Log::Info("{}", line);
}

void AltTesterHelper::EnableDebugLogs() { Logger::SetLogLevel(LogLevel::Info); }

std::vector<std::string> AltTesterHelper::GetLoggedAnalyticsEvents() { return ::SolVendar::Analytics::AltTesterTracker::GetLoggedEvents(); }

void AltTesterHelper::RecordAnalyticsEvents() {
    // One recorder per facade: while the shared facade has it, later calls change nothing.
    static std::weak_ptr<::SolVendar::Analytics::Analytics> recorded;
    const std::shared_ptr<::SolVendar::Analytics::Analytics> current = ::SolVendar::Analytics::Analytics::SharedPointer();
    // A weak pointer is remembered so this check does not keep an old facade alive. After
    // SetAnalytics or a clean-up the current facade differs from the remembered one, and the new
    // one gets its own recorder.
    if (recorded.lock() == current) return;
    recorded = current;
    current->AddTracker(std::make_shared<::SolVendar::Analytics::AltTesterTracker>());
}

} // namespace SolVendar
