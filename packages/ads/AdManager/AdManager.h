#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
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

    Engine::Ref<Engine::GameObject> m_object;
    Engine::Ref<AdsRoutineRunner> m_runner;
    std::vector<Engine::Connection> m_connections;
    std::optional<Engine::Task<>> m_providerInit;
    int m_pauseEvents = 0;
    int m_settingsLoads = 0;
    bool m_statsInitialized = false;
};

} // namespace SolVendar::Ads
