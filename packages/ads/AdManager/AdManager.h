#pragma once

#include <chrono>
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

namespace SolVendar {
class IAppLifecycleHelper;
}
namespace SolVendar::RemoteConfig {
class RemoteConfig;
}

namespace SolVendar::Ads {

// What the ad network reported of one ad.
struct AdInfo {
    std::string AdUnit;
    std::string NetworkName;
    std::string CreativeId;
    double Revenue = 0.0;
};
HEX_JSON_FIELDS(AdInfo, (AdUnit, "ad_unit"), (NetworkName, "network_name"), (CreativeId, "creative_id"), (Revenue, "revenue"));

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

// Runs the ad manager's routines on its own persistent object.
class AdsRoutineRunner final : public Engine::Behaviour {};

// The ad manager as the platform start-up needs it: built empty, started once by Init. The ad
// providers, units, placement rules and their analytics grow here later.
// - Init creates "SVDAdManager" (kept across scene loads) with its routine runner, subscribes
//   to the lifecycle's pause events and to the configuration's Updated (both for the manager's
//   life), initialises its statistics and starts the provider in the background: a failure of
//   that start is logged and never reaches Init's caller.
class AdManager {
public:
    static constexpr const char* DebugLogsPrefsKey = "SVD_AdManager_EnableDebugLogs";

    AdManager() = default;
    virtual ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Takes what it subscribes to: the platform facade sits above this package.
    void Init(IAppLifecycleHelper& lifecycle, RemoteConfig::RemoteConfig& config);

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
    const Engine::Ref<AdsRoutineRunner>& RoutineRunner() const noexcept { return m_runner; }
    // The background start of the provider (none before Init); it never ends faulted.
    const std::optional<Engine::Task<>>& ProviderInitialization() const noexcept { return m_providerInit; }
    int PauseEventsSeen() const noexcept { return m_pauseEvents; }
    int SettingsLoads() const noexcept { return m_settingsLoads; }
    bool StatsInitialized() const noexcept { return m_statsInitialized; }

protected:
    // The provider's start; the stand-in has none and completes at once.
    virtual Engine::Task<> InitializeProvider();
    virtual void OnApplicationPause(bool paused);
    // Re-reads the ad settings of the remote configuration.
    virtual void LoadSettings();

private:
    Engine::Task<> StartProvider();
    AdShowResult Show(std::string kind, const std::string& placement, const CustomAnalyticParams& custom);
    bool m_bannerShown = false;

    Engine::Ref<Engine::GameObject> m_object;
    Engine::Ref<AdsRoutineRunner> m_runner;
    std::vector<Engine::Connection> m_connections;
    std::optional<Engine::Task<>> m_providerInit;
    int m_pauseEvents = 0;
    int m_settingsLoads = 0;
    bool m_statsInitialized = false;
};

} // namespace SolVendar::Ads
