#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Device/Device.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/Firebase/FirebaseService.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/Rewards/RewardsManager.h"
#include "packages/pushnotifications/PushNotifications/IPushNotifications.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsServices.h"

namespace Engine {
class GameObject;
}

namespace SolVendar {

class SDKSettings final {
public:
    std::string LocalFileEncryptionKey;
    // True while the level in force is above Error; a write sets the base level to Info or Error.
    bool DebugLogsEnabled() const noexcept;
    void SetDebugLogsEnabled(bool enabled) noexcept;
};

// Crash-report metadata as the engine's crash-report handler receives it, and the custom keys
// the crash-report service's stand-in (Firebase::FirebaseStandIn::Shared()) has received.
struct CrashReports final {
    using Pair = Firebase::FirebaseStandIn::KeyValue;
    static std::vector<Pair>& HandlerPairs();
    static std::vector<Pair>& ServicePairs();
};

// The holder of the platform's services, created on first read (the scene object and the
// lifecycle helper only by InitSceneObject). The writes replace a held instance.
class SDKCore final {
public:
    static RemoteConfig::RemoteConfig& RemoteConfig();
    static void SetRemoteConfig(std::shared_ptr<RemoteConfig::RemoteConfig> config);
    // Over the current runtime's settings store and ApplicationVersion; one made on demand
    // ends with that runtime (as do the client and rewards manager below).
    static SDKStats& Stats();
    static void SetStats(std::shared_ptr<SDKStats> stats);
    static DataRegulationsManager& DataRegulations();
    static void SetDataRegulations(std::shared_ptr<DataRegulationsManager> manager);
    // Over the current runtime's settings store, with no HTTP client (Init makes it).
    static GameServer::GameServer& GameServer();
    // Another client also drops the rewards manager made over the old one.
    static void SetGameServer(std::shared_ptr<GameServer::GameServer> gameServer);
    // Over GameServer(), the current runtime's settings store and RetryCooldown.
    static Rewards::RewardsManager& Rewards();
    static void SetRewards(std::shared_ptr<Rewards::RewardsManager> rewards);
    static SDKSettings& Settings();
    // Over the runtime's settings, the held remote configuration, game server, statistics,
    // analytics facade and scene object, with its own attribution-service stand-in.
    static AppsFlyerManager& AppsFlyer();
    static void SetAppsFlyer(std::shared_ptr<AppsFlyerManager> appsFlyer);
    // The shared analytics facade (made on first read; the platform layers below log into it).
    static ::SolVendar::Analytics::Analytics& Analytics();
    static void SetAnalytics(std::shared_ptr<::SolVendar::Analytics::Analytics> analytics);
    static Engine::GameObject* SceneObject() noexcept;
    static AppLifecycleHelper* LifecycleHelper() noexcept;
    static bool Initialized() noexcept;

    // The running application's version (the build's, unless the application sets another).
    static inline std::string ApplicationVersion = Engine::Device::ApplicationVersion();
    static inline float cooldownScale = 1000.0f;

    // "SolvendarSDK", kept across scene loads, with the lifecycle helper.
    static void InitSceneObject();
    // min(seconds, maxCooldown) × cooldownScale milliseconds (negative or not a number: 0);
    // ends early when cts is cancelled; always completes normally.
    static Engine::Task<> RetryCooldown(float seconds, float maxCooldown, Engine::CancellationTokenSource* cts = nullptr);
    // Sets the pair on the crash-report handler at once, and on the crash-report service once its
    // dependency check has ended. Never throws.
    static void SetCrashMetadata(const std::string& key, const std::string& value) noexcept;
    // Forgets settings, stats, remote configuration, the rewards manager and the game-server
    // client, destroys the scene object at once, cooldownScale 100, not initialized. The
    // data-regulations manager and the facade's own services stay.
    static void UnitTestCleanup();
    // The application's end: drops the held services while the runtime they use still exists
    // (work still in flight ends quietly). Nothing else.
    static void ReleaseServices();
    // What init requests tell about the device: the advertising id and then the app-set id are
    // waited for (each bounded by its helper: 10 polls, 10 s), then the device facts, language,
    // screen, session number, installed apps and memory are read. A fact that fails to read is
    // logged and stays none.
    static Engine::Task<GameServer::InitCallDeviceFacts> InitCallDeviceFacts();

    SDKCore() = delete;

private:
    friend class SDK;
    static inline bool s_initialized = false;
};

// The facade the game starts the platform through.
class SDK final {
public:
    static RemoteConfig::RemoteConfig& RemoteConfig() { return SDKCore::RemoteConfig(); }
    static SDKStats& Stats() { return SDKCore::Stats(); }
    static DataRegulationsManager& DataRegulations() { return SDKCore::DataRegulations(); }
    static GameServer::GameServer& GameServer() { return SDKCore::GameServer(); }
    static Rewards::RewardsManager& Rewards() { return SDKCore::Rewards(); }
    static SDKSettings& Settings() { return SDKCore::Settings(); }
    static ::SolVendar::Analytics::Analytics& Analytics() { return SDKCore::Analytics(); }
    static AppsFlyerManager& AppsFlyer() { return SDKCore::AppsFlyer(); }
    // The services of the neighbouring packages, made on first read and kept in SDK.
    static Ads::AdManager& Ads();
    static void SetAds(std::shared_ptr<Ads::AdManager> ads);
    static PushNotifications::IPushNotifications& PushNotifications();
    // What the push package takes from the platform: settings, identity, environment, analytics.
    static PushNotifications::PushNotificationsServices PushNotificationsServices();
    static void SetPushNotifications(std::shared_ptr<PushNotifications::IPushNotifications> push);
    static AssetBundles::AssetBundleManager& AssetBundles();
    static void SetAssetBundles(std::shared_ptr<AssetBundles::AssetBundleManager> bundles);
    static Engine::GameObject* SceneObject() noexcept { return SDKCore::SceneObject(); }
    static AppLifecycleHelper* LifecycleHelper() noexcept { return SDKCore::LifecycleHelper(); }
    static bool Initialized() noexcept { return SDKCore::Initialized(); }

    // The start-up steps in their order; each runs in its place: an exception is logged (error
    // line naming the step, then the exception entry) and the next step runs. A second call
    // only logs "[SVDSDK] Already initialized". Without a configuration the game-server client
    // reads the built-in one.
    static void Init(std::optional<GameServer::GameServerConfig> gameServerConfig = std::nullopt);
    // "debug/log_level" of the remote configuration as the log-level override.
    static void SetLogLevelFromRemoteConfig();
    // Starts the crash-metadata routine (not awaited).
    static void SetDefaultCrashMetadata();
    static void SetCrashMetadata(const std::string& key, const std::string& value) noexcept {
        SDKCore::SetCrashMetadata(key, value);
    }
    static Engine::Task<> RetryCooldown(float seconds, float maxCooldown, Engine::CancellationTokenSource* cts = nullptr) {
        return SDKCore::RetryCooldown(seconds, maxCooldown, cts);
    }

    // Called with each step's name as it starts (tests record the order; a throw counts as the
    // step's failure).
    static inline std::function<void(std::string_view)> StepStarted;

    SDK() = delete;
};

// Entry points for an in-process UI-test driver.
struct AltTesterHelper final {
    static void AltTesterReady();
    static Engine::Task<> WaitForAltTester();
    static void EnableDebugLogs();
    static void EnableAdsDebugLogs() { SDK::Ads().SetDebugLogsEnabled(true); }
    static void SetRemoteConfigOverrides(std::string_view json) { SDK::RemoteConfig().SetLocalOverrides(json); }
    // The JSON text of each analytics event logged since the previous call (keys "Name",
    // "GameType", "ScreenName", "ArgumentType", "ArgumentValue", "Subgame", "Payload"; absent
    // values null), recorded only while RecordAnalyticsEvents is in force.
    static std::vector<std::string> GetLoggedAnalyticsEvents();
    // Starts recording: wraps the analytics sink in place now (events still reach it). While
    // that wrapper is installed, later calls change nothing.
    static void RecordAnalyticsEvents();
};

} // namespace SolVendar
