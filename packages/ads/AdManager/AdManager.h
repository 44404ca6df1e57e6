#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"
#include "engine/Routines/Routine.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/DateTime.h"
#include "packages/ads/AdManager/AdData.h"
#include "packages/ads/AdManager/AdManagerServices.h"
#include "packages/ads/AdManager/IAdSlotLoader.h"
#include "packages/ads/Analytics/AdStats.h"
#include "packages/ads/Config/AdsConfigManager.h"
#include "packages/ads/Providers/AdInfo.h"
#include "packages/ads/Providers/BannerPosition.h"
#include "packages/ads/Providers/RoutineHelper.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar::Ads {

class AdProvider;
class GoogleAdProvider;
class IAdProviderFactory;
class IAdBlocker;
class IBannerController;
class IDelayedAdWrapper;
class IInterstitialController;

// The answer to a show request. Refused: WasShown false, no ad information, and Task already
// completed with false. Shown: Task completes when the ad has finished, with true for an
// interstitial and the earned-reward flag for a rewarded video. The empty result has no task.
struct AdShowResult {
    bool WasShown = false;
    std::optional<AdInfo> Info;
    Engine::Task<bool> Task;
};

// Custom analytics values handed with a show request.
using CustomAnalyticParams = std::optional<std::map<std::string, Engine::Json>>;

// The application's one entry to advertising: interstitials by placement, rewarded videos by
// source, the banner.
// - Constructed: the configuration manager follows the remote configuration; shows are
//   refused "Not initialized" (interstitials after the placement rules), requests only warn,
//   readiness is false, banner wishes are remembered.
// - Init returns at once and starts the providers in the background (on a first start after
//   the first remote fetch or 20 s of game time); any exception there is logged with its stack
//   and leaves the manager uninitialised for the run.
// - Initialised: the unit lists (post-bid interstitials first), four slot loaders (a post-bid
//   slot loads only after its mediation slot loaded, with that ad's CPM as its floor), the
//   first requests after their remote delays on the wall clock, the banner when wanted.
// - A show hands the best loaded unit the ad under the input blocker; its task completes in
//   the unit's completion. A post-bid interstitial at a placement whose back-to-back counter
//   is 0 is followed at once by a second interstitial; the caller's task completes after it.
// Main thread only.
class AdManager {
public:
    static constexpr const char* DebugLogsPrefsKey = "SVD_AdManager_EnableDebugLogs";
    static constexpr const char* InterstitialShownTimePrefsKey = "SVD_AdManager_InterstitialShownTime";
    static constexpr const char* RewardedShownTimePrefsKey = "SVD_AdManager_RewardedShownTime";

    // Built-in milestones of the lifetime impression counts.
    static const std::vector<int>& LifetimeImpressionCountToSendEvent();

    AdManager() : AdManager(AdManagerServices{}) {}
    explicit AdManager(AdManagerServices services);
    virtual ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // The remote "analytics_milestones" entry "Ad_Impression_Interstitial", else the built-in list.
    std::vector<int> InterstitialLifetimeImpressionCountToSendEvent;
    // Raised once at the end of initialisation, while Initialized is still false.
    Engine::Event<> InitializeCompleted;
    bool Initialized() const noexcept { return m_initialized; }

    // Replaceable before Init.
    std::shared_ptr<IAdProviderFactory> AdProviderFactory;
    std::shared_ptr<IInterstitialController> InterstitialController;
    std::shared_ptr<IBannerController> BannerController;
    std::shared_ptr<IAdBlocker> AdBlocker;
    // Seconds of game time the first start waits for the remote configuration.
    int MediationInitMaxDelay = 20;

    // Run counters (never stored).
    int InterstitialRequestCount = 0;
    int InterstitialShowCount = 0;
    int InterstitialShowSuccessCount = 0;
    int RewardedRequestCount = 0;
    int RewardedShowCount = 0;
    int RewardedShowSuccessCount = 0;
    // Starts of the last shows (also stored; read back at the end of initialisation).
    Engine::DateTime InterstitialShownTime = Engine::DateTime::MinValue();
    Engine::DateTime RewardedShownTime = Engine::DateTime::MinValue();
    // The parameter maps of the current or last show of each kind (never none).
    std::shared_ptr<Analytics::ObjectPayload> InterstitialCustomAnalyticsParams = std::make_shared<Analytics::ObjectPayload>();
    std::shared_ptr<Analytics::ObjectPayload> RewardedCustomAnalyticsParams = std::make_shared<Analytics::ObjectPayload>();
    // The CPM floor passed with the last banner show.
    float BannerCpmFloor = -1.0f;

    virtual void Init();
    virtual std::shared_ptr<GoogleAdProvider> CreatePostbidAdProvider();

    // Loading and readiness.
    virtual void RequestInterstitial();
    virtual void RequestRewardedVideo();
    virtual bool HasCachedInterstitial() const;
    virtual bool HasCachedRewardedVideo() const;
    bool InterstitialAdsAvailable() const;
    bool RewardedVideoAdsAvailable() const;
    // Every listed unit checks its expiry (over copies of the lists); nothing without a provider.
    void CheckIfAdsExpired();
    void UpdateGDPRConsentStatus(bool consent);
    void ShowMediationDebugger();

    // Showing.
    virtual std::shared_ptr<IAdUnit> PickInterstitialAdUnit(Analytics::ObjectPayload& parameters);
    virtual std::shared_ptr<IAdUnit> PickRewardedVideoAdUnit(Analytics::ObjectPayload& parameters);
    // The loaded unit with the highest revenue (earliest on ties), else the first configured one.
    static std::shared_ptr<IAdUnit> PickAdUnitWithMaximumRevenue(const std::vector<std::shared_ptr<IAdUnit>>& units);
    virtual AdShowResult ShowInterstitial(const std::string& placement, const CustomAnalyticParams& custom = std::nullopt);
    virtual AdShowResult ShowRewardedVideo(const std::string& placement, const CustomAnalyticParams& custom = std::nullopt);
    // None when the placement rules refuse (no warning).
    std::unique_ptr<IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& placement,
                                                                        const CustomAnalyticParams& custom = std::nullopt);
    std::unique_ptr<IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& placement,
                                                                    const CustomAnalyticParams& custom = std::nullopt);
    AdData CreateInterstitialAdData(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters);
    AdData CreateRewardedAdData(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters);
    AdShowResult ShowInterstitialInternal(const AdData& data);
    AdShowResult ShowRewardedVideoInternal(const AdData& data);

    // Banners: the wish survives initialisation.
    void ShowBanner(BannerPosition position);
    virtual void ShowBanner();
    virtual void HideBanner();
    BannerType GetBannerType() const;
    bool BannerShouldBeShown() const noexcept { return bannerShouldBeShown; }

    // The show handlers the units call (analytics, impression reports, the post-bid count).
    virtual void AdProvider_InterstitialAdShown(const AdInfo& adInfo);
    virtual void AdProvider_InterstitialAdClicked(const AdInfo& adInfo);
    virtual void AdProvider_InterstitialAdHidden(const AdInfo& adInfo);
    virtual void AdProvider_InterstitialAdFailedToDisplay(const ErrorInfo& errorInfo);
    virtual void AdProvider_RewardedAdShown(const AdInfo& adInfo);
    virtual void AdProvider_RewardedAdClicked(const AdInfo& adInfo);
    virtual void AdProvider_RewardedAdHidden(const AdInfo& adInfo);
    virtual void AdProvider_RewardedAdFailedToDisplay(const ErrorInfo& errorInfo);
    virtual void AdProvider_BannerAdClicked(const AdInfo& adInfo);
    virtual void AdProvider_BannerAdLoaded(const AdInfo& adInfo);

    AdStats& Stats() noexcept { return m_stats; }
    AdsConfigManager& ConfigManager() noexcept { return *adsConfigManager; }
    const AdsConfig& Config() const noexcept { return adsConfigManager->Config(); }
    int InterstitialImpressionLifetimeCount() const { return m_stats.InterstitialImpressionLifetimeCount(); }
    int RewardedImpressionLifetimeCount() const { return m_stats.RewardedImpressionLifetimeCount(); }
    int ImpressionLifetimeCount() const { return m_stats.ImpressionLifetimeCount(); }
    // None before initialisation has made them.
    const std::shared_ptr<AdProvider>& MediationProvider() const noexcept { return adProvider; }
    const std::shared_ptr<GoogleAdProvider>& PostbidProvider() const noexcept { return postbidAdProvider; }
    const std::vector<std::shared_ptr<IAdUnit>>& InterstitialAdUnits() const noexcept { return interstitialAdUnits; }
    const std::vector<std::shared_ptr<IAdUnit>>& RewardedVideoAdUnits() const noexcept { return rewardedVideoAdUnits; }
    // "interstitial", "rewarded_video", "postbid_interstitial", "postbid_rewarded_video"; none
    // before initialisation.
    IAdSlotLoader* SlotLoader(const std::string& name) const;
    // The placement's back-to-back countdown; none before its first show.
    std::optional<int> ImpressionsBeforeBackToBack(const std::string& placement) const;
    int ConsecutivePostbidAdsShown() const noexcept { return consecutivePostbidAdsShown; }

    void RegisterCustomCounter(const std::string& key, std::function<int()> valueAccessFunc) {
        adsConfigManager->RegisterCustomCounter(key, std::move(valueAccessFunc));
    }
    void UnregisterCustomCounter(const std::string& key) { adsConfigManager->UnregisterCustomCounter(key); }
    void RegisterCustomInterstitialRestriction(const std::string& analyticsKey, AdsConfigManager::RestrictionCheck check) {
        adsConfigManager->RegisterInterstitialRestriction(analyticsKey, std::move(check));
    }
    void UnregisterCustomInterstitialRestriction(const std::string& key) { adsConfigManager->UnregisterInterstitialRestriction(key); }

    // The one sender of the package's events: "mediation" (the provider's name, unless the
    // payload has one), "memory_available", "memory_is_low"; the echo line while
    // DebugLogsEnabled; then the platform analytics. A null payload is a new empty one.
    void LogEvent(const std::string& eventName, std::shared_ptr<Analytics::ObjectPayload> payload = nullptr);
    // A copy of the show's parameter map of that kind.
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

    const Engine::Ref<Engine::GameObject>& SceneObject() const noexcept { return m_object; }
    const Engine::Ref<RoutineHelper>& RoutineRunner() const noexcept { return m_runner; }
    // The background start of the providers (none before Init); it never ends faulted.
    const std::optional<Engine::Task<>>& ProviderInitialization() const noexcept { return m_providerInit; }

protected:
    // Raises InitializeCompleted.
    virtual void OnInitialized();
    // An empty hook, run at start-up and after each advertising-id refresh.
    virtual Engine::Task<> SetFacebookATEFlag();

    std::shared_ptr<AdProvider> adProvider;
    std::shared_ptr<GoogleAdProvider> postbidAdProvider;

private:
    Engine::Task<> InitAdProvider(std::weak_ptr<bool> alive);
    Engine::Task<> CatchExceptions(Engine::Task<> task);
    void InitAdUnits();
    void InitAdLoaders();
    void LoadRemoteConfigSettings();
    void ReadMilestones();
    void OnApplicationPause(bool paused);
    Engine::Routine InitialRequest(bool interstitial, std::weak_ptr<bool> alive);
    std::shared_ptr<Analytics::ObjectPayload> ToPayload(const CustomAnalyticParams& custom) const;
    AdData CreateAdData(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters,
                        std::shared_ptr<IAdUnit> unit);
    bool ShouldShowAd(const AdData& data);
    AdShowResult NotShown() const;
    void SubscribeToShowEvents(IAdUnit& unit, bool interstitial);
    void UnsubscribeFromAdUnitShowEvents(IAdUnit& unit);
    int ImpressionsBeforeBackToBackForPlacement(const std::string& placement) const;
    void CompleteInterstitial(const std::string& placement, const AdInfo& adInfo);
    void CompleteBackToBack(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters,
                            Engine::TaskCompletionSource<bool> completion);
    void RestartAudioOutput() const;
    std::shared_ptr<IAdUnit> FindAdUnitById(const std::string& adUnitId) const;
    std::string ShownMediation(const AdInfo& adInfo, const IAdUnit* deliveringUnit) const;
    void ReportImpression(const AdInfo& adInfo, const std::string& mediation, bool interstitial);
    void LogClose(bool interstitial);

    AdManagerServices m_services;
    std::vector<std::shared_ptr<IAdUnit>> interstitialAdUnits;
    std::vector<std::shared_ptr<IAdUnit>> rewardedVideoAdUnits;
    std::map<std::string, int> impressionsBeforeBackToBack;
    AdStats m_stats;
    std::unique_ptr<AdsConfigManager> adsConfigManager;
    std::unique_ptr<IAdSlotLoader> interstitialLoader;
    std::unique_ptr<IAdSlotLoader> postbidInterstitialLoader;
    std::unique_ptr<IAdSlotLoader> rewardedVideoLoader;
    std::unique_ptr<IAdSlotLoader> postbidRewardedVideoLoader;
    bool m_initialized = false;
    float interstitialRequestAt = 0.0f;
    float rewardedRequestAt = 10.0f;
    int consecutivePostbidAdsShown = 0;
    bool bannerShouldBeShown = false;
    // The unit whose show handler is running (the impression's mediation when no listed unit
    // carries the shown id).
    const IAdUnit* m_deliveringUnit = nullptr;
    Engine::Ref<Engine::GameObject> m_object;
    Engine::Ref<RoutineHelper> m_runner;
    std::vector<Engine::Connection> m_connections;
    std::optional<Engine::Task<>> m_providerInit;
    // Ends the first start's wait for the remote configuration when the manager goes first.
    Engine::TaskCompletionSource<bool> m_firstStartWaitEnded;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace SolVendar::Ads
