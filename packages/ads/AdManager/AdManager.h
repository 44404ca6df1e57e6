#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"
#include "engine/Json/JsonFields.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "packages/ads/AdManager/AdManagerServices.h"
#include "packages/ads/Analytics/AdStats.h"
#include "packages/ads/Config/AdsConfigManager.h"
#include "packages/ads/Providers/AdInfo.h"
#include "packages/ads/Providers/RoutineHelper.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar {
class IAppLifecycleHelper;
}
namespace SolVendar::RemoteConfig {
class RemoteConfig;
}

namespace SolVendar::Ads {

class AdProvider;

// The answer to a show request. Refused: WasShown false, and Task (when present) already
// completed with false. Shown: Task completes with true (interstitial closed, reward earned)
// or false (rewarded video closed early). The empty result has no ad information and no task.
struct AdShowResult {
    bool WasShown = false;
    std::optional<AdInfo> Info;
    Engine::Task<bool> Task;
};

// Custom analytics values handed with a show request.
using CustomAnalyticParams = std::optional<std::map<std::string, Engine::Json>>;

// The ad manager as the platform start-up needs it, with its placement rules (ConfigManager),
// statistics and the one sender of the ad analytics; its shows are still scripted.
// - The constructor makes the configuration manager (which follows the remote
//   configuration's Updated) and reads the interstitial milestones.
// - Init creates "SVDAdManager" (kept across scene loads) with its routine runner, subscribes
//   to the lifecycle's pause events and to the configuration's Updated (both for the manager's
//   life), initialises its statistics and starts the provider in the background: a failure of
//   that start is logged and never reaches Init's caller.
class AdManager {
public:
    static constexpr const char* DebugLogsPrefsKey = "SVD_AdManager_EnableDebugLogs";

    // Built-in milestones of the lifetime impression counts.
    static const std::vector<int>& LifetimeImpressionCountToSendEvent();

    AdManager() : AdManager(AdManagerServices{}) {}
    explicit AdManager(AdManagerServices services);
    virtual ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Takes what it subscribes to: the platform facade sits above this package.
    void Init(IAppLifecycleHelper& lifecycle, RemoteConfig::RemoteConfig& config);

    AdStats& Stats() noexcept { return m_stats; }
    AdsConfigManager& ConfigManager() noexcept { return *m_configManager; }
    const AdsConfig& Config() const noexcept { return m_configManager->Config(); }
    int InterstitialImpressionLifetimeCount() const { return m_stats.InterstitialImpressionLifetimeCount(); }
    int RewardedImpressionLifetimeCount() const { return m_stats.RewardedImpressionLifetimeCount(); }
    int ImpressionLifetimeCount() const { return m_stats.ImpressionLifetimeCount(); }

    // Run counters.
    int InterstitialRequestCount = 0;
    int RewardedRequestCount = 0;
    int InterstitialShowSuccessCount = 0;
    // The remote "analytics_milestones" entry "Ad_Impression_Interstitial", else the built-in list.
    std::vector<int> InterstitialImpressionCountToSendEvent;
    // The show parameters of the current show sequence of each kind.
    Analytics::ObjectPayload InterstitialAnalyticsParameters;
    Analytics::ObjectPayload RewardedVideoAnalyticsParameters;
    // None until the ad-manager's providers exist; LogEvent reads its Name and LogPrefix.
    std::shared_ptr<AdProvider> MediationProvider;

    // The one sender of the package's events: "mediation" (the provider's name, unless the
    // payload has one), "memory_available", "memory_is_low"; the echo line while
    // DebugLogsEnabled; then the platform analytics. A null payload is a new empty one.
    void LogEvent(const std::string& eventName, std::shared_ptr<Analytics::ObjectPayload> payload = nullptr);
    void LogInterstitialEvent(const std::string& eventName);
    void LogRewardedVideoEvent(const std::string& eventName);
    static Analytics::ObjectPayload& SetAdInfoAnalyticsPayload(Analytics::ObjectPayload& payload, const AdInfo& adInfo);
    Analytics::ObjectPayload& SetMemoryInfoToPayload(Analytics::ObjectPayload& payload) const;
    // UTC now as "yyyy-MM-dd HH:mm:ss".
    static std::string TimestampForCrashMetadata();

    // The impression reports: the impression event, the revenue to both sinks, the lifetime
    // count with its milestone events. A banner counts nothing and sets its crash metadata.
    void ReportInterstitialImpression(const AdInfo& adInfo, const std::string& mediation);
    void ReportRewardedImpression(const AdInfo& adInfo, const std::string& mediation);
    void ReportBannerImpression(const AdInfo& adInfo, float bannerCpmFloor);
    // Crash metadata of a show start ("interstitial" or "rewarded"), and of a completed show.
    void SetShowCrashMetadata(const std::string& adType, const AdInfo& adInfo);
    void SetSuccessfulShowCrashMetadata(const AdInfo& adInfo);

    void RegisterCustomCounter(const std::string& key, std::function<int()> valueAccessFunc) {
        m_configManager->RegisterCustomCounter(key, std::move(valueAccessFunc));
    }
    void UnregisterCustomCounter(const std::string& key) { m_configManager->UnregisterCustomCounter(key); }
    void RegisterCustomInterstitialRestriction(const std::string& analyticsKey, AdsConfigManager::RestrictionCheck check) {
        m_configManager->RegisterInterstitialRestriction(analyticsKey, std::move(check));
    }
    void UnregisterCustomInterstitialRestriction(const std::string& key) { m_configManager->UnregisterInterstitialRestriction(key); }

    // The services as the package's parts reach them (see AdManagerServices for the defaults).
    RemoteConfig::RemoteConfig* RemoteConfigService() const;
    SDKStats* StatsService() const;
    float TotalPauseTime() const;
    float LifetimeSessionLength(bool includeBackgroundTime) const;
    AdMemoryInfo MemoryInfo() const;
    Analytics::Analytics& PlatformAnalytics() const;
    void SetCrashMetadata(const std::string& key, const std::string& value) const;

    // Stored in the current runtime's settings as 1 or 0 (default false).
    bool DebugLogsEnabled() const;
    void SetDebugLogsEnabled(bool enabled);

    // The stand-in's ads: each show request is answered from the script of its placement
    // (or DefaultScript): refused (WasShown false, the task already false), or shown and
    // completed with `completed` after `after` on the engine's clock (Delay). Every call is
    // recorded in Calls.
    struct Script {
        bool refuse = false;
        bool completed = true;
        std::chrono::milliseconds after{0};
    };
    struct Call {
        std::string kind; // "interstitial", "rewarded", "show_banner", "hide_banner"
        std::string placement;
        CustomAnalyticParams custom;
    };
    virtual AdShowResult ShowInterstitial(const std::string& placement, const CustomAnalyticParams& custom = std::nullopt);
    virtual AdShowResult ShowRewardedVideo(const std::string& placement, const CustomAnalyticParams& custom = std::nullopt);
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual bool HasCachedInterstitial() const { return InterstitialReady; }
    virtual bool HasCachedRewardedVideo() const { return RewardedVideoReady; }
    bool BannerShown() const noexcept { return m_bannerShown; }

    Script DefaultScript;
    std::map<std::string, Script> Scripts;
    bool InterstitialReady = true;
    bool RewardedVideoReady = true;
    std::vector<Call> Calls;

    std::vector<std::string> InterstitialAdUnits;
    std::vector<std::string> RewardedVideoAdUnits;
    float MediationInitMaxDelay = 20.0f;
    std::map<std::string, std::string> CustomInterstitialAnalyticsParameters;
    std::map<std::string, std::string> CustomRewardedVideoAnalyticsParameters;
    std::map<std::string, int> BackToBackImpressions;

    const Engine::Ref<Engine::GameObject>& SceneObject() const noexcept { return m_object; }
    const Engine::Ref<RoutineHelper>& RoutineRunner() const noexcept { return m_runner; }
    // The background start of the provider (none before Init); it never ends faulted.
    const std::optional<Engine::Task<>>& ProviderInitialization() const noexcept { return m_providerInit; }
    int PauseEventsSeen() const noexcept { return m_pauseEvents; }
    int SettingsLoads() const noexcept { return m_settingsLoads; }
    bool StatsInitialized() const noexcept { return m_statsInitialized; }

protected:
    // The provider's start; the stand-in has none and completes at once.
    virtual Engine::Task<> InitializeProvider();
    virtual void OnApplicationPause(bool paused);
    // Re-reads the ad settings of the remote configuration (the interstitial milestones).
    virtual void LoadSettings();

private:
    void ReportImpression(const AdInfo& adInfo, const std::string& mediation, bool interstitial);
    void ReadMilestones();
    Engine::Task<> StartProvider();
    AdShowResult Show(std::string kind, const std::string& placement, const CustomAnalyticParams& custom);
    bool m_bannerShown = false;

    AdManagerServices m_services;
    AdStats m_stats;
    std::unique_ptr<AdsConfigManager> m_configManager;
    Engine::Ref<Engine::GameObject> m_object;
    Engine::Ref<RoutineHelper> m_runner;
    std::vector<Engine::Connection> m_connections;
    std::optional<Engine::Task<>> m_providerInit;
    int m_pauseEvents = 0;
    int m_settingsLoads = 0;
    bool m_statsInitialized = false;
};

} // namespace SolVendar::Ads
