#include "packages/ads/AdManager/AdManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Config/AdsRemoteKeys.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Ads {

const std::vector<int>& AdManager::LifetimeImpressionCountToSendEvent() {
    static const std::vector<int> counts{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
    return counts;
}

AdManager::AdManager(AdManagerServices services)
    : m_services(std::move(services)), m_stats([]() -> Engine::ISettingsStore& { return Engine::Runtime::Current().Settings(); }) {
    m_configManager = std::make_unique<AdsConfigManager>(*this);
    ReadMilestones();
}

AdManager::~AdManager() = default;

RemoteConfig::RemoteConfig* AdManager::RemoteConfigService() const {
    return m_services.remoteConfig ? m_services.remoteConfig() : nullptr;
}

SDKStats* AdManager::StatsService() const { return m_services.stats ? m_services.stats() : nullptr; }

float AdManager::LifetimeSessionLength(bool includeBackgroundTime) const {
    if (m_services.lifetimeSessionLength) return m_services.lifetimeSessionLength(includeBackgroundTime);
    const SDKStats* stats = StatsService();
    return stats ? stats->LifetimeSessionLength(includeBackgroundTime) : 0.0f;
}

float AdManager::TotalPauseTime() const { return m_services.totalPauseTime ? m_services.totalPauseTime() : 0.0f; }

AdMemoryInfo AdManager::MemoryInfo() const { return m_services.memoryInfo ? m_services.memoryInfo() : AdMemoryInfo{}; }

Analytics::Analytics& AdManager::PlatformAnalytics() const {
    return m_services.analytics ? m_services.analytics() : Analytics::Analytics::Shared();
}

void AdManager::SetCrashMetadata(const std::string& key, const std::string& value) const {
    if (m_services.setCrashMetadata) m_services.setCrashMetadata(key, value);
}

void AdManager::ReadMilestones() {
    InterstitialImpressionCountToSendEvent = LifetimeImpressionCountToSendEvent();
    RemoteConfig::RemoteConfig* remote = RemoteConfigService();
    if (!remote) return;
    const auto milestones = remote->GetObject<std::optional<std::map<std::string, std::vector<int>>>>(AdsRemoteKeys::AnalyticsMilestones);
    if (!milestones) return;
    if (const auto it = milestones->find(AnalyticEvents::AdImpressionInterstitial); it != milestones->end())
        InterstitialImpressionCountToSendEvent = it->second;
}

namespace {

// A payload value as the echo line shows it: bools True/False, null as nothing.
std::string EchoText(const Analytics::PayloadValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, Engine::Json>) return v.is_null() ? std::string() : v.is_string() ? v.template get<std::string>() : v.dump();
            else if constexpr (std::is_same_v<V, Engine::Decimal>) return v.ToString();
            else if constexpr (std::is_same_v<V, std::int8_t> || std::is_same_v<V, std::uint8_t>) return fmt::format("{}", static_cast<int>(v));
            else return fmt::format("{}", v);
        },
        value.Value());
}

} // namespace

void AdManager::LogEvent(const std::string& eventName, std::shared_ptr<Analytics::ObjectPayload> payload) {
    if (!payload) payload = Analytics::MakePayload();
    if (!payload->Contains("mediation")) payload->Set("mediation", MediationProvider ? MediationProvider->Name() : std::string());
    SetMemoryInfoToPayload(*payload);
    if (DebugLogsEnabled()) {
        std::string line = MediationProvider ? MediationProvider->LogPrefix() : std::string();
        line += " LogEvent \"" + eventName + "\" { ";
        for (const auto& [key, value] : *payload) line += key + "=" + EchoText(value) + ", ";
        line += " }";
        // Written whatever the platform log level.
        if (const auto sink = Engine::Log::Sink()) sink->Write(Engine::LogEntry{Engine::LogLevel::Info, std::move(line), false});
    }
    PlatformAnalytics().LogEvent(eventName, std::move(payload));
}

void AdManager::LogInterstitialEvent(const std::string& eventName) {
    LogEvent(eventName, std::make_shared<Analytics::ObjectPayload>(InterstitialAnalyticsParameters));
}

void AdManager::LogRewardedVideoEvent(const std::string& eventName) {
    LogEvent(eventName, std::make_shared<Analytics::ObjectPayload>(RewardedVideoAnalyticsParameters));
}

Analytics::ObjectPayload& AdManager::SetAdInfoAnalyticsPayload(Analytics::ObjectPayload& payload, const AdInfo& adInfo) {
    payload.Set("adunit", adInfo.AdUnit);
    payload.Set("network", adInfo.NetworkName);
    payload.Set("creative_id", adInfo.CreativeId);
    // A revenue no decimal holds (not finite, beyond its range) travels as the number it is.
    if (std::isfinite(adInfo.Revenue) && std::abs(adInfo.Revenue) < 1e28) payload.Set("revenue", Engine::Decimal::FromDouble(adInfo.Revenue));
    else payload.Set("revenue", adInfo.Revenue);
    return payload;
}

Analytics::ObjectPayload& AdManager::SetMemoryInfoToPayload(Analytics::ObjectPayload& payload) const {
    const AdMemoryInfo memory = MemoryInfo();
    payload.Set("memory_available", memory.AvailableMemoryMb);
    payload.Set("memory_is_low", memory.IsLowMemory);
    return payload;
}

std::string AdManager::TimestampForCrashMetadata() { return Engine::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss"); }

void AdManager::ReportInterstitialImpression(const AdInfo& adInfo, const std::string& mediation) {
    ReportImpression(adInfo, mediation, true);
}

void AdManager::ReportRewardedImpression(const AdInfo& adInfo, const std::string& mediation) {
    ReportImpression(adInfo, mediation, false);
}

void AdManager::ReportImpression(const AdInfo& adInfo, const std::string& mediation, bool interstitial) {
    Analytics::ObjectPayload& parameters = interstitial ? InterstitialAnalyticsParameters : RewardedVideoAnalyticsParameters;
    const std::string event = interstitial ? AnalyticEvents::AdImpressionInterstitial : AnalyticEvents::AdImpressionRewarded;
    const std::string format = interstitial ? "interstitial" : "rewardedVideo";
    SetAdInfoAnalyticsPayload(parameters, adInfo);
    LogEvent(event, std::make_shared<Analytics::ObjectPayload>(parameters));
    if (m_services.attributionRevenue) m_services.attributionRevenue(mediation, adInfo.NetworkName, adInfo.AdUnit, format, adInfo.Revenue);
    if (m_services.analyticsRevenue) m_services.analyticsRevenue(mediation, adInfo.NetworkName, adInfo.AdUnit, format, adInfo.Revenue);

    const int n = (interstitial ? m_stats.InterstitialImpressionLifetimeCount() : m_stats.RewardedImpressionLifetimeCount()) + 1;
    if (interstitial) m_stats.SetInterstitialImpressionLifetimeCount(n);
    else m_stats.SetRewardedImpressionLifetimeCount(n);
    const std::vector<int>& milestones = interstitial ? InterstitialImpressionCountToSendEvent : LifetimeImpressionCountToSendEvent();
    if (std::find(milestones.begin(), milestones.end(), n) != milestones.end())
        LogEvent(event + std::to_string(n), std::make_shared<Analytics::ObjectPayload>(parameters));

    const int total = m_stats.ImpressionLifetimeCount();
    const std::vector<int>& combined = LifetimeImpressionCountToSendEvent();
    if (std::find(combined.begin(), combined.end(), total) != combined.end())
        LogEvent(AnalyticEvents::AdImpression + std::to_string(total));
}

void AdManager::ReportBannerImpression(const AdInfo& adInfo, float bannerCpmFloor) {
    SetCrashMetadata("ad_type", "banner");
    SetCrashMetadata("banner_ts", TimestampForCrashMetadata());
    SetCrashMetadata("banner_network", adInfo.NetworkName);
    SetCrashMetadata("banner_creative_id", adInfo.CreativeId);
    auto payload = Analytics::MakePayload({{"cpm_floor", bannerCpmFloor}});
    SetAdInfoAnalyticsPayload(*payload, adInfo);
    LogEvent(AnalyticEvents::AdImpressionBanner, payload);
    const std::string provider = MediationProvider ? MediationProvider->Name() : std::string();
    if (m_services.attributionRevenue) m_services.attributionRevenue(provider, adInfo.NetworkName, adInfo.AdUnit, "banner", adInfo.Revenue);
    if (m_services.analyticsRevenue) m_services.analyticsRevenue(provider, adInfo.NetworkName, adInfo.AdUnit, "banner", adInfo.Revenue);
}

void AdManager::SetShowCrashMetadata(const std::string& adType, const AdInfo& adInfo) {
    SetCrashMetadata("ad_type", adType);
    SetCrashMetadata(adType == "interstitial" ? "interstitial_ts" : "rewarded_ts", TimestampForCrashMetadata());
    SetCrashMetadata("network", adInfo.NetworkName);
    SetCrashMetadata("creative_id", adInfo.CreativeId);
}

void AdManager::SetSuccessfulShowCrashMetadata(const AdInfo& adInfo) { SetCrashMetadata("successful_creative_id", adInfo.CreativeId); }

void AdManager::Init(IAppLifecycleHelper& lifecycle, RemoteConfig::RemoteConfig& config) {
    Engine::GameObject& object = Engine::GameObject::Create("SVDAdManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    m_runner = object.AddComponent<RoutineHelper>();
    m_object = object;
    m_connections.push_back(lifecycle.OnApplicationPauseEvent().Connect([this](bool paused, float) { OnApplicationPause(paused); }));
    m_connections.push_back(config.Updated.Connect([this] { LoadSettings(); }));
    if (SDKStats* stats = StatsService()) m_stats.Init(stats->AppVersion(), stats->PrevAppVersion());
    else m_stats.Init({}, {});
    m_statsInitialized = true;
    m_providerInit = StartProvider();
}

Engine::Task<> AdManager::StartProvider() {
    try {
        co_await InitializeProvider();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[SVDSDK][Ads] Ad provider initialization failed");
    }
}

Engine::Task<> AdManager::InitializeProvider() { co_return; }

void AdManager::OnApplicationPause(bool) { ++m_pauseEvents; }

void AdManager::LoadSettings() {
    ++m_settingsLoads;
    ReadMilestones();
}

bool AdManager::DebugLogsEnabled() const { return Engine::Runtime::Current().Settings().GetInt(DebugLogsPrefsKey, 0) == 1; }

void AdManager::SetDebugLogsEnabled(bool enabled) { Engine::Runtime::Current().Settings().SetInt(DebugLogsPrefsKey, enabled ? 1 : 0); }

namespace {

Engine::Task<bool> CompleteAfter(std::chrono::milliseconds after, bool completed) {
    co_await Engine::Delay(after);
    co_return completed;
}

} // namespace

AdShowResult AdManager::Show(std::string kind, const std::string& placement, const CustomAnalyticParams& custom) {
    Calls.push_back(Call{std::move(kind), placement, custom});
    const auto scripted = Scripts.find(placement);
    const Script& script = scripted != Scripts.end() ? scripted->second : DefaultScript;
    AdShowResult result;
    if (script.refuse) {
        Engine::TaskCompletionSource<bool> refused;
        refused.SetResult(false);
        result.Task = refused.Task();
        return result;
    }
    result.WasShown = true;
    result.Info = AdInfo{"stand-in-unit", "stand-in", placement, 0.0};
    result.Task = CompleteAfter(script.after, script.completed);
    return result;
}

AdShowResult AdManager::ShowInterstitial(const std::string& placement, const CustomAnalyticParams& custom) {
    return Show("interstitial", placement, custom);
}

AdShowResult AdManager::ShowRewardedVideo(const std::string& placement, const CustomAnalyticParams& custom) {
    return Show("rewarded", placement, custom);
}

void AdManager::ShowBanner() {
    Calls.push_back(Call{"show_banner", {}, std::nullopt});
    m_bannerShown = true;
}

void AdManager::HideBanner() {
    Calls.push_back(Call{"hide_banner", {}, std::nullopt});
    m_bannerShown = false;
}

} // namespace SolVendar::Ads
