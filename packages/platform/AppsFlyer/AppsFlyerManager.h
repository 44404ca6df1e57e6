#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Decimal.h"
#include "engine/Core/Event.h"
#include "engine/Json/JsonFields.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "packages/platform/AppsFlyer/AppsFlyerConversionDataHelper.h"
#include "packages/platform/AppsFlyer/AppsFlyerService.h"
#include "packages/platform/ConfigProviders/RemoteConfigConfigProvider.h"

namespace Engine {
class GameObject;
class ISettingsStore;
} // namespace Engine

namespace SolVendar {

class SDKStats;
namespace Analytics {
class Analytics;
}
namespace GameServer {
class GameServer;
}

struct GcProEventConfig {
    std::int32_t Games = 0;
    std::int32_t InterstitialCount = 0;
    double InterstitialAvgCpm = 0.0;
};
HEX_JSON_FIELDS(GcProEventConfig, (Games, "Games"), (InterstitialCount, "InterstitialCount"), (InterstitialAvgCpm, "InterstitialAvgCpm"));

struct AppsFlyerCustomRetentionEventSettings {
    std::int32_t TargetReturnTimes = 0;
    std::int32_t TargetTimeFrame = 0;
};
HEX_JSON_FIELDS(AppsFlyerCustomRetentionEventSettings, (TargetReturnTimes, "TargetReturnTimes"), (TargetTimeFrame, "TargetTimeFrame"));

// What the manager reaches. Every function is read at each use; an empty one falls back to the
// current runtime (settings) or leaves its step out (no persistent object: no listener object).
struct AppsFlyerServices {
    std::shared_ptr<IAppsFlyerService> sdk;
    Engine::ISettingsStore* settings = nullptr;
    std::function<RemoteConfig::RemoteConfig&()> remoteConfig;
    std::function<GameServer::GameServer&()> gameServer;
    std::function<SDKStats&()> stats;
    std::function<Analytics::Analytics&()> analytics;
    std::function<Engine::GameObject*()> persistentObject;
};

// The wrapper over the attribution service: its start, conversion data and deep links, the
// attributed media source and campaign (for the game-server init call), and the attribution
// events of the game (forwarded, purchases, ad revenue, milestones, retention).
// - Every stored property writes through to the settings store at once; nothing is cached.
// - SendEvent works before, without and after Init; Init's failures are logged, not thrown.
// - SendAdRevenue runs its five steps at every impression (see the source for each step).
// Main thread only.
class AppsFlyerManager : public Analytics::IAnalyticsEventProcessor {
public:
    static constexpr const char* MediaSourcePrefsKey = "SVD_AppsFlyer_MediaSource";
    static constexpr const char* CampaignPrefsKey = "SVD_AppsFlyer_Campaign";
    static constexpr const char* ConversionEventSentPrefsKey = "SVD_AppsFlyer_ConversionEventSent";
    static constexpr const char* RevenueReminderPrefsKey = "SVD_AppsFlyer_RevenueReminder";
    static constexpr const char* CumulativeRevenuePrefsKey = "SVD_AppsFlyer_CumulativeRevenue";
    static constexpr const char* CustomClientRevenueThresholdReachedPrefsKey = "SVD_AppsFlyer_CustomClientRevenueThresholdReached";
    static constexpr const char* ReachedThresholdsCountPrefsKey = "SVD_AppsFlyer_ReachedThresholdsCount";
    static constexpr const char* SavedRevenueThresholdsPrefsKey = "SVD_AppsFlyer_SavedRevenueThresholds";
    static constexpr const char* CompletedGamesCountPrefsKey = "SVD_AppsFlyer_CompletedGamesCount";
    static constexpr const char* CpmValuesPrefsKey = "SVD_AppsFlyer_CpmValues";
    static constexpr const char* GcProEventLoggedPrefsKey = "SVD_AppsFlyer_GcProEventLogged";
    static constexpr const char* IsFreshUserFireGcProEventPrefsKey = "SVD_AppsFlyer_IsFreshUserFireGcProEvent";
    static constexpr const char* DaysRetentionTargetReachedPrefsKey = "SVD_AppsFlyer_DaysRetentionTargetReached";
    static constexpr const char* CustomRetentionEventWasSentPrefsKey = "SVD_AppsFlyer_CustomRetentionEventWasSent";
    static constexpr int RetentionEventsTimeIntervalInDays = 7;
    static constexpr int MaximumRetentionTimeframe = 15;

    // Creates the provider of "appsflyer_gc_pro_events"; nothing else.
    explicit AppsFlyerManager(AppsFlyerServices services);
    ~AppsFlyerManager() override;
    AppsFlyerManager(const AppsFlyerManager&) = delete;
    AppsFlyerManager& operator=(const AppsFlyerManager&) = delete;

    // Runs the "Game_End" step; the event goes on unchanged.
    Analytics::Event ProcessEvent(Analytics::Event e) override;
    // Starts the attribution service (once).
    virtual void Init();
    // An info line, then the service's in-app event (payload none = none sent).
    virtual void SendEvent(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload = std::nullopt);
    // "af_purchase": "af_currency", "af_revenue" (invariant text), "af_content_type" when not empty.
    void SendPurchaseEvent(const std::string& currencyIsoCode, const Engine::Decimal& revenue, const std::string& contentType);
    void SendAdRevenue(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                       const std::string& adFormat, double revenue);
    // True once more hours than "appsflyer_client_ad_revenue_timeframe" (24) have passed since install.
    bool AdRevenueTimeframeEnded();
    void SendEventWithinAdRevenueTimeframe(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload);
    // Whole calendar days (UTC) from the install date to now.
    virtual int RetentionDay();

    std::string MediaSource() const;
    void SetMediaSource(const std::string& value);
    std::string Campaign() const;
    void SetCampaign(const std::string& value);
    bool IsConversionDataEventSent() const;
    void SetIsConversionDataEventSent(bool value);
    bool IsFreshUserFireGcProEvent() const;
    void SetIsFreshUserFireGcProEvent(bool value);

    Engine::Decimal CumulativeRevenue() const;
    bool CustomClientRevenueThresholdReached() const;
    int ReachedThresholdsCount() const;
    // None when the key is absent or its list unreadable.
    std::optional<std::vector<Engine::Decimal>> SavedRevenueThresholds() const;
    std::vector<double> RevenueValues() const;
    int CompletedGamesCount() const;
    bool GcProEventLogged() const;
    // Always 15 entries or more: an absent or unreadable list is 15 false, a shorter one is
    // padded with false.
    std::vector<bool> DaysRetentionTargetReached() const;
    bool CustomRetentionEventWasSent() const;

    // The readers of the stored lists: a JSON array of decimals (numbers or numeric texts), of
    // numbers, of booleans; none (retention: 15 false, readable false) for anything else.
    static std::optional<std::vector<Engine::Decimal>> ParseDecimalList(std::string_view text);
    static std::optional<std::vector<double>> ParseDoubleList(std::string_view text);
    static std::vector<bool> ParseRetentionList(std::string_view text, bool& readable);

    Engine::Event<const Engine::Json&> OnConversionDataReceived;
    Engine::Event<const Engine::Json&> OnAppOpenAttribution;
    Engine::Event<const Engine::Json&> OnDeepLinkActivated;

    IAppsFlyerService& Sdk() const { return *m_services.sdk; }
    RemoteConfig::RemoteConfig& RemoteConfig() const { return m_services.remoteConfig(); }
    Engine::Ref<AppsFlyerConversionDataHelper> conversionDataHelper;

    // The listener's handlers (public for the listener delegates).
    void ConversionDataSuccess(const Engine::Json& data);
    void AppOpenAttribution(const Engine::Json& data);
    void DeepLinking(const Engine::Json& data);

private:
    Engine::ISettingsStore& Settings() const;
    Engine::Task<> RegisterUninstallToken();
    void StoreFlag(const char* key, bool value);
    bool Flag(const char* key) const;
    void CompletedGame();
    std::vector<Engine::Decimal> RevenueThresholds();
    void SendCpm(const std::string& adFormat, double revenue);
    Engine::Decimal SendRevenue(double revenue);
    void SendMilestone(const std::string& provider, const std::string& network, const std::string& adUnit, const std::string& adFormat,
                       double revenue, const Engine::Decimal& cumulative);
    void SendThreshold(const std::string& provider, const std::string& network, const std::string& adUnit, const std::string& adFormat,
                       double revenue, const Engine::Decimal& cumulative);
    void MarkRetentionDay(const std::string& adFormat);

    AppsFlyerServices m_services;
    std::unique_ptr<Configs::RemoteConfigConfigProvider<std::vector<GcProEventConfig>>> gcProRemoteConfigProvider;
    Engine::Connection m_idfaRefreshed;
    // Ends the uninstall-token waits when the manager goes.
    Engine::CancellationTokenSource m_lifetime;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// "0.00000": rounded to five places, point separator, exactly five decimals.
std::string FormatRevenue(const Engine::Decimal& value);

} // namespace SolVendar
