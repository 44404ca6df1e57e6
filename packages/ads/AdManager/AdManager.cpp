/*
 * Starts two ad providers, merges their units into one list per format, runs the slot loaders and
 * reports impressions with their revenue. Init connects the lifecycle and remote config events and
 * launches InitAdProvider, a coroutine that sets m_initialized once units and loaders exist;
 * requests and cache checks test that flag first. An ad loaded by a main loader sets the price
 * floor of the matching postbid loader and starts it. Coroutines that use the manager after a wait
 * carry a weak pointer to m_alive and stop once it has expired.
 */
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
#include "engine/Core/Errors.h"
#include "engine/Tasks/WhenAll.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Config/AdsRemoteKeys.h"
#include "packages/ads/AdManager/AdSlotLoader.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/BannerController.h"
#include "packages/ads/Providers/DefaultAdBlocker.h"
#include "packages/ads/Providers/DefaultAdProviderFactory.h"
#include "packages/ads/Providers/Google/GoogleAdProvider.h"
#include "packages/ads/Providers/Google/PostBidBridgeStandIn.h"
#include "packages/ads/Providers/InterstitialController.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Ads {

const std::vector<int>& AdManager::LifetimeImpressionCountToSendEvent() {
    static const std::vector<int> counts{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
    return counts;
}

// The settings store and remote config are handed on as callbacks, so they are looked up when used
// and not fixed here. adsConfigManager is created first because both controllers are built from
// it.
AdManager::AdManager(AdManagerServices services)
    : m_services(std::move(services)), m_stats([]() -> Engine::ISettingsStore& { return Engine::Runtime::Current().Settings(); }) {
    adsConfigManager = std::make_unique<AdsConfigManager>(*this);
    ReadMilestones();
    AdProviderFactory = std::make_shared<DefaultAdProviderFactory>([this] { return RemoteConfigService(); });
    InterstitialController = std::make_shared<DefaultInterstitialController>(*adsConfigManager);
    BannerController = std::make_shared<DefaultBannerController>(adsConfigManager.get());
    AdBlocker = std::make_shared<DefaultAdBlocker>();
}

AdManager::~AdManager() {
    // Must come before the first-start wait is released: a coroutine resumed by TrySetResult then
    // finds its weak pointer expired and returns without touching the manager.
    m_alive.reset();
    m_firstStartWaitEnded.TrySetResult(false);
    try {
        if (m_runner) m_runner->StopAllCoroutines();
    } catch (...) {
        // The runtime that held the routines is gone already.
    }
    // The connected handlers capture this, so they are cut off before the members they use are
    // torn down.
    m_connections.clear();
    // The loaders and units go before the providers that raise their events.
    interstitialLoader.reset();
    postbidInterstitialLoader.reset();
    rewardedVideoLoader.reset();
    postbidRewardedVideoLoader.reset();
    for (const auto& unit : interstitialAdUnits) UnsubscribeFromAdUnitShowEvents(*unit);
    for (const auto& unit : rewardedVideoAdUnits) UnsubscribeFromAdUnitShowEvents(*unit);
}

RemoteConfig::RemoteConfig* AdManager::RemoteConfigService() const {
    return m_services.remoteConfig ? m_services.remoteConfig() : nullptr;
}

SDKStats* AdManager::StatsService() const { return m_services.stats ? m_services.stats() : nullptr; }

// A callback supplied for the session length wins over the stats service; with neither, the length
// is 0.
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

// Starts from the built-in list each time, so a remote config that no longer has the key brings
// the defaults back and does not leave the former list in place. Only the interstitial counts can
// be replaced this way; the rewarded and combined counts stay built in.
void AdManager::ReadMilestones() {
    InterstitialLifetimeImpressionCountToSendEvent = LifetimeImpressionCountToSendEvent();
    RemoteConfig::RemoteConfig* remote = RemoteConfigService();
    if (!remote) return;
    const auto milestones = remote->GetObject<std::optional<std::map<std::string, std::vector<int>>>>(AdsRemoteKeys::AnalyticsMilestones);
    if (!milestones) return;
    if (const auto it = milestones->find(AnalyticEvents::AdImpressionInterstitial); it != milestones->end())
        InterstitialLifetimeImpressionCountToSendEvent = it->second;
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

// Fills in the caller's map itself, adding the mediation name and the memory figures. Callers that
// keep a map for later events therefore pass a copy. A null payload becomes a fresh map.
void AdManager::LogEvent(const std::string& eventName, std::shared_ptr<Analytics::ObjectPayload> payload) {
    if (!payload) payload = Analytics::MakePayload();
    // A mediation name the caller has already set is kept, whereas the memory values below are
    // overwritten.
    if (!payload->Contains("mediation")) payload->Set("mediation", adProvider ? adProvider->Name() : std::string());
    SetMemoryInfoToPayload(*payload);
    if (DebugLogsEnabled()) {
        std::string line = adProvider ? adProvider->LogPrefix() : std::string();
        line += " LogEvent \"" + eventName + "\" { ";
        for (const auto& [key, value] : *payload) line += key + "=" + EchoText(value) + ", ";
        line += " }";
        // Written whatever the platform log level.
        if (const auto sink = Engine::Log::Sink()) sink->Write(Engine::LogEntry{Engine::LogLevel::Info, std::move(line), false});
    }
    // The payload is moved away here, so the echo line has to be built before this call.
    PlatformAnalytics().LogEvent(eventName, std::move(payload));
}

// Sends a copy, so what LogEvent adds does not stay in the parameter map shared by later
// interstitial events.
void AdManager::LogInterstitialEvent(const std::string& eventName) {
    LogEvent(eventName, std::make_shared<Analytics::ObjectPayload>(*InterstitialCustomAnalyticsParams));
}

void AdManager::LogRewardedVideoEvent(const std::string& eventName) {
    LogEvent(eventName, std::make_shared<Analytics::ObjectPayload>(*RewardedCustomAnalyticsParams));
}

// Overwrites the same four keys on each call, so a map that is reused describes the latest ad and
// keeps its other entries.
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

// Writes the ad's details into the format's shared parameter map, so later events logged from that
// map carry them too, while each event sent here gets its own copy. One impression can send up to
// three events: the impression itself, a milestone of its format and a milestone of the combined
// count.
void AdManager::ReportImpression(const AdInfo& adInfo, const std::string& mediation, bool interstitial) {
    Analytics::ObjectPayload& parameters = interstitial ? *InterstitialCustomAnalyticsParams : *RewardedCustomAnalyticsParams;
    const std::string event = interstitial ? AnalyticEvents::AdImpressionInterstitial : AnalyticEvents::AdImpressionRewarded;
    const std::string format = interstitial ? "interstitial" : "rewardedVideo";
    SetAdInfoAnalyticsPayload(parameters, adInfo);
    LogEvent(event, std::make_shared<Analytics::ObjectPayload>(parameters));
    if (m_services.attributionRevenue) m_services.attributionRevenue(mediation, adInfo.NetworkName, adInfo.AdUnit, format, adInfo.Revenue);
    if (m_services.analyticsRevenue) m_services.analyticsRevenue(mediation, adInfo.NetworkName, adInfo.AdUnit, format, adInfo.Revenue);

    // The stored count does not yet include this impression. With 9 stored, n is 10, which is
    // saved and, under the built-in list, sends a second event whose name ends in "10"; with 10
    // stored, n is 11 and no milestone is sent.
    const int n = (interstitial ? m_stats.InterstitialImpressionLifetimeCount() : m_stats.RewardedImpressionLifetimeCount()) + 1;
    if (interstitial) m_stats.SetInterstitialImpressionLifetimeCount(n);
    else m_stats.SetRewardedImpressionLifetimeCount(n);
    const std::vector<int>& milestones = interstitial ? InterstitialLifetimeImpressionCountToSendEvent : LifetimeImpressionCountToSendEvent();
    if (std::find(milestones.begin(), milestones.end(), n) != milestones.end())
        LogEvent(event + std::to_string(n), std::make_shared<Analytics::ObjectPayload>(parameters));

    // Read only after the format's new count has been stored. A match sends an event without the
    // ad's details: LogEvent gets no payload and makes one with just the mediation and memory
    // values.
    const int total = m_stats.ImpressionLifetimeCount();
    const std::vector<int>& combined = LifetimeImpressionCountToSendEvent();
    if (std::find(combined.begin(), combined.end(), total) != combined.end())
        LogEvent(AnalyticEvents::AdImpression + std::to_string(total));
}

// Banners use a payload of their own instead of a shared parameter map, and they neither raise the
// lifetime counts here nor send milestones.
void AdManager::ReportBannerImpression(const AdInfo& adInfo, float bannerCpmFloor) {
    SetCrashMetadata("ad_type", "banner");
    SetCrashMetadata("banner_ts", TimestampForCrashMetadata());
    SetCrashMetadata("banner_network", adInfo.NetworkName);
    SetCrashMetadata("banner_creative_id", adInfo.CreativeId);
    // The floor goes in first and SetAdInfoAnalyticsPayload adds to the same map, so the event
    // carries both.
    auto payload = Analytics::MakePayload({{"cpm_floor", bannerCpmFloor}});
    SetAdInfoAnalyticsPayload(*payload, adInfo);
    LogEvent(AnalyticEvents::AdImpressionBanner, payload);
    const std::string provider = adProvider ? adProvider->Name() : std::string();
    if (m_services.attributionRevenue) m_services.attributionRevenue(provider, adInfo.NetworkName, adInfo.AdUnit, "banner", adInfo.Revenue);
    if (m_services.analyticsRevenue) m_services.analyticsRevenue(provider, adInfo.NetworkName, adInfo.AdUnit, "banner", adInfo.Revenue);
}

void AdManager::SetShowCrashMetadata(const std::string& adType, const AdInfo& adInfo) {
    SetCrashMetadata("ad_type", adType);
    // Any type other than "interstitial" is stamped under the rewarded key.
    SetCrashMetadata(adType == "interstitial" ? "interstitial_ts" : "rewarded_ts", TimestampForCrashMetadata());
    SetCrashMetadata("network", adInfo.NetworkName);
    SetCrashMetadata("creative_id", adInfo.CreativeId);
}

void AdManager::SetSuccessfulShowCrashMetadata(const AdInfo& adInfo) { SetCrashMetadata("successful_creative_id", adInfo.CreativeId); }


// Read from the settings at each call, so a change applies from the next event on. A missing key
// counts as off.
bool AdManager::DebugLogsEnabled() const { return Engine::Runtime::Current().Settings().GetInt(DebugLogsPrefsKey, 0) == 1; }

void AdManager::SetDebugLogsEnabled(bool enabled) { Engine::Runtime::Current().Settings().SetInt(DebugLogsPrefsKey, enabled ? 1 : 0); }

// Throws before anything is created when there is no lifecycle helper. Otherwise it can return
// while the providers are still starting, so callers must not take its return as readiness;
// m_providerInit holds the running task.
void AdManager::Init() {
    IAppLifecycleHelper* lifecycle = m_services.lifecycle ? m_services.lifecycle() : nullptr;
    if (!lifecycle) throw Engine::InvalidOperationError("the ad manager needs the lifecycle helper");
    Engine::GameObject& object = Engine::GameObject::Create("SVDAdManager");
    // The object carries the routine runner, so it has to survive scene changes for the delayed
    // first requests to go on.
    Engine::GameObject::DontDestroyOnLoad(object);
    m_runner = object.AddComponent<RoutineHelper>();
    m_object = object;
    m_connections.push_back(lifecycle->OnApplicationPauseEvent().Connect([this](bool paused, float) { OnApplicationPause(paused); }));
    if (RemoteConfig::RemoteConfig* remote = RemoteConfigService())
        m_connections.push_back(remote->Updated.Connect([this] { LoadRemoteConfigSettings(); }));
    if (SDKStats* stats = StatsService()) m_stats.Init(stats->AppVersion(), stats->PrevAppVersion());
    else m_stats.Init({}, {});
    m_providerInit = CatchExceptions(InitAdProvider(m_alive));
}

// Nobody awaits the startup task for its result, so a failure is logged here. If it comes before
// m_initialized is set, the flag stays false and later requests only log a warning.
Engine::Task<> AdManager::CatchExceptions(Engine::Task<> task) {
    try {
        co_await task;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
}

// Expiry is checked on the return to the foreground only, since ads can go stale while the app is
// paused.
void AdManager::OnApplicationPause(bool paused) {
    if (!paused) CheckIfAdsExpired();
}

// Both floors start at -1 and are replaced when a main loader reports a loaded ad, as set up in
// InitAdLoaders.
std::shared_ptr<GoogleAdProvider> AdManager::CreatePostbidAdProvider() {
    auto provider = std::make_shared<GoogleAdProvider>(std::make_shared<PostBidBridgeStandIn>());
    provider->InterstitialCpmFloor = -1.0f;
    provider->RewardedVideoCpmFloor = -1.0f;
    return provider;
}

Engine::Task<> AdManager::SetFacebookATEFlag() { co_return; }

// The weak pointer is taken by value, so it lives in the coroutine's frame and not in the manager.
// It is tested after each wait and before any member is touched, because the manager may have been
// destroyed in the meantime.
Engine::Task<> AdManager::InitAdProvider(std::weak_ptr<bool> alive) {
    SDKStats* stats = StatsService();
    if (stats && stats->FirstStartup()) {
        IAppLifecycleHelper* lifecycle = m_services.lifecycle ? m_services.lifecycle() : nullptr;
        // Holds back the first launch until the config fetch ends, MediationInitMaxDelay seconds
        // pass or m_firstStartWaitEnded completes, whichever comes first. Later launches skip the
        // wait.
        std::vector<Engine::Task<bool>> race{m_firstStartWaitEnded.Task()};
        if (RemoteConfig::RemoteConfig* remote = RemoteConfigService()) race.push_back(remote->FetchingTask());
        if (lifecycle) race.push_back(lifecycle->AsyncYieldInstruction(Engine::Wait::Seconds(static_cast<float>(MediationInitMaxDelay))));
        // With neither a fetch nor a timer to race, m_firstStartWaitEnded might not complete
        // before the destructor runs, so a list of one is not awaited.
        if (race.size() > 1) (void)co_await Engine::WhenAny(race);
        if (alive.expired()) co_return;
    }
    adProvider = AdProviderFactory ? AdProviderFactory->Create() : nullptr;
    if (!adProvider) throw Engine::InvalidOperationError("no ad provider could be created");
    postbidAdProvider = CreatePostbidAdProvider();
    adProvider->InterstitialAdUnitOverride = [this] { return adsConfigManager->InterstitialAdUnitOverride().value_or(std::string()); };
    // Taken after the first-start wait, so the time reported below covers provider startup and not
    // that delay.
    const Engine::DateTime started = Engine::DateTime::UtcNow();
    // A stored answer is given to the provider before its Init. With none stored, no status is
    // set, and a later change arrives through the connection below.
    if (m_services.storedGDPRConsent) {
        if (const std::optional<bool> consent = m_services.storedGDPRConsent()) adProvider->SetGDPRConsentStatus(*consent);
    }
    if (Engine::Event<bool>* changed = m_services.gdprConsentChanged ? m_services.gdprConsentChanged() : nullptr)
        m_connections.push_back(changed->Connect([this](bool consent) { UpdateGDPRConsentStatus(consent); }));
    co_await SetFacebookATEFlag();
    if (alive.expired()) co_return;
    if (Engine::Event<>* refreshed = m_services.advertisingIdRefreshed ? m_services.advertisingIdRefreshed() : nullptr)
        m_connections.push_back(refreshed->Connect([this] { SetFacebookATEFlag().Forget(); }));
    Logger::Log("[SVDSDK][Ads] Waiting for ad provider to be initialized");
    co_await adProvider->Init(*this);
    if (alive.expired()) co_return;
    co_await postbidAdProvider->Init(*this);
    if (alive.expired()) co_return;
    LogEvent(AnalyticEvents::AdManagerInitialized, Analytics::MakePayload({{"time", (Engine::DateTime::UtcNow() - started).TotalMilliseconds()}}));
    Logger::Log("[SVDSDK][Ads] Ad provider initalized");
    // Units come from the providers and can be listed only once both have been initialized.
    InitAdUnits();
    InitAdLoaders();
    // Listeners run before m_initialized is set, so HasCachedInterstitial and
    // HasCachedRewardedVideo still return false inside them.
    OnInitialized();
    m_initialized = true;
    m_connections.push_back(adProvider->BannerAdClicked.Connect([this](const AdInfo& info) { AdProvider_BannerAdClicked(info); }));
    m_connections.push_back(adProvider->BannerAdLoaded.Connect([this](const AdInfo& info) { AdProvider_BannerAdLoaded(info); }));
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    // With nothing stored, the time falls back to the earliest date, which reads as an ad shown
    // very long ago.
    InterstitialShownTime = SettingsStoreEx::GetDateTime(settings, InterstitialShownTimePrefsKey, Engine::DateTime::MinValue());
    RewardedShownTime = SettingsStoreEx::GetDateTime(settings, RewardedShownTimePrefsKey, Engine::DateTime::MinValue());
    // Has to run before the routines start, because they compare the elapsed time with the delays
    // set here.
    LoadRemoteConfigSettings();
    if (m_runner) {
        m_runner->StartCoroutine(InitialRequest(true, m_alive));
        m_runner->StartCoroutine(InitialRequest(false, m_alive));
    }
    if (bannerShouldBeShown) ShowBanner();
}

void AdManager::OnInitialized() {
    if (InitializeCompleted.ListenerCount() > 0) InitializeCompleted.Invoke();
}

// Rebuilds both lists from the providers' current units. Order differs by format: with a postbid
// unit P and main units A and B, interstitials become P, A, B but rewarded videos A, B, P. Each
// config switch appends the main provider's units of the other format at the end, so a unit can
// then be in both lists.
void AdManager::InitAdUnits() {
    interstitialAdUnits.clear();
    rewardedVideoAdUnits.clear();
    const auto append = [](std::vector<std::shared_ptr<IAdUnit>>& to, const std::vector<std::shared_ptr<IAdUnit>>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    append(interstitialAdUnits, postbidAdProvider->Interstitials);
    append(interstitialAdUnits, adProvider->Interstitials);
    if (Config().EnableRewardedInsteadInterstitial) append(interstitialAdUnits, adProvider->RewardedVideos);
    append(rewardedVideoAdUnits, adProvider->RewardedVideos);
    append(rewardedVideoAdUnits, postbidAdProvider->RewardedVideos);
    if (Config().EnableInterstitialInsteadRewarded) append(rewardedVideoAdUnits, adProvider->Interstitials);
}

void AdManager::InitAdLoaders() {
    // Reloading can change the provider's units while the merged lists hold their own pointers to
    // the earlier ones, so the lists are rebuilt before the fresh units are returned.
    interstitialLoader = std::make_unique<AdSlotLoader>(*this, "interstitial", [this] {
        adProvider->ReloadInterstitialAdUnits();
        InitAdUnits();
        return adProvider->Interstitials;
    });
    postbidInterstitialLoader = std::make_unique<AdSlotLoader>(*this, "postbid_interstitial", [this] { return postbidAdProvider->Interstitials; });
    rewardedVideoLoader = std::make_unique<AdSlotLoader>(*this, "rewarded_video", [this] {
        adProvider->ReloadRewardedVideoAdUnits();
        InitAdUnits();
        return adProvider->RewardedVideos;
    });
    postbidRewardedVideoLoader = std::make_unique<AdSlotLoader>(*this, "postbid_rewarded_video", [this] { return postbidAdProvider->RewardedVideos; });
    // The floor is the loaded ad's revenue per thousand impressions: a revenue of 0.012 gives a
    // floor of 12. Floor and request limit are set before Load so that the request it starts can
    // use them.
    interstitialLoader->OnLoaded = [this](const AdInfo& adInfo) {
        postbidAdProvider->InterstitialCpmFloor = static_cast<float>(adInfo.Revenue) * 1000.0f;
        postbidInterstitialLoader->SetRequestLimit(Config().PostBid.Interstitial.RequestCountLimit);
        postbidInterstitialLoader->Load();
    };
    rewardedVideoLoader->OnLoaded = [this](const AdInfo& adInfo) {
        postbidAdProvider->RewardedVideoCpmFloor = static_cast<float>(adInfo.Revenue) * 1000.0f;
        postbidRewardedVideoLoader->SetRequestLimit(Config().PostBid.RewardedVideo.RequestCountLimit);
        postbidRewardedVideoLoader->Load();
    };
}

// The pointer stays owned by the manager. An unknown name gives null, and so does a known one
// before InitAdLoaders has run.
IAdSlotLoader* AdManager::SlotLoader(const std::string& name) const {
    if (name == "interstitial") return interstitialLoader.get();
    if (name == "rewarded_video") return rewardedVideoLoader.get();
    if (name == "postbid_interstitial") return postbidInterstitialLoader.get();
    if (name == "postbid_rewarded_video") return postbidRewardedVideoLoader.get();
    return nullptr;
}

// Runs during startup and again on each remote config update, so milestones and prefetch delays
// follow the latest values. Without a remote config the default delays apply.
void AdManager::LoadRemoteConfigSettings() {
    ReadMilestones();
    RemoteConfig::RemoteConfig* remote = RemoteConfigService();
    interstitialRequestAt = remote ? remote->GetFloatWithExplicitDefaultValue(AdsRemoteKeys::InterstitialPrefetchDelay,
                                                                              AdsRemoteKeys::InterstitialPrefetchDelayDefault)
                                   : AdsRemoteKeys::InterstitialPrefetchDelayDefault;
    rewardedRequestAt = remote ? remote->GetFloatWithExplicitDefaultValue(AdsRemoteKeys::RewardedVideoPrefetchDelay,
                                                                          AdsRemoteKeys::RewardedVideoPrefetchDelayDefault)
                               : AdsRemoteKeys::RewardedVideoPrefetchDelayDefault;
}

// Waits in real time, checking once per frame, and then makes the first request for one format. If
// the delay drops from 10 to 3 seconds while 5 have passed, the request goes out at the next
// check. A delay of 0 skips the wait.
Engine::Routine AdManager::InitialRequest(bool interstitial, std::weak_ptr<bool> alive) {
    const Engine::DateTime started = Engine::DateTime::Now();
    // The delay is read at every check, so a remote update during the wait applies.
    while ((Engine::DateTime::Now() - started).TotalSeconds() < (interstitial ? interstitialRequestAt : rewardedRequestAt)) {
        co_await Engine::Wait::NextFrame();
        // Tested before the loop condition reads the delay members again, since the manager may
        // have gone during the frame.
        if (alive.expired()) co_return;
    }
    if (interstitial) RequestInterstitial();
    else RequestRewardedVideo();
}

void AdManager::RequestInterstitial() {
    // The flag also protects the pointer below: the loaders are created before it is set, so past
    // this check interstitialLoader exists.
    if (!m_initialized) {
        Logger::LogWarning("[SVDSDK][Ads] RequestInterstitial was called before initialization completed");
        return;
    }
    interstitialLoader->Load();
}

void AdManager::RequestRewardedVideo() {
    if (!m_initialized) {
        Logger::LogWarning("[SVDSDK][Ads] RequestRewardedVideo was called before initialization completed");
        return;
    }
    // Starts the main loader only; the postbid one follows from its OnLoaded callback.
    rewardedVideoLoader->Load();
}

namespace {

bool AnyLoaded(const std::vector<std::shared_ptr<IAdUnit>>& units) {
    for (const auto& unit : units)
        if (unit->IsLoaded()) return true;
    return false;
}

} // namespace

// Looks at the merged list, so a loaded postbid unit, or a rewarded one added by the config
// switch, counts as well.
bool AdManager::HasCachedInterstitial() const { return m_initialized && AnyLoaded(interstitialAdUnits); }

bool AdManager::HasCachedRewardedVideo() const { return m_initialized && AnyLoaded(rewardedVideoAdUnits); }

// Tells whether interstitials are configured and enabled, not whether one is loaded. Only the main
// provider's own units count here, and without a remote config the format is taken as enabled.
bool AdManager::InterstitialAdsAvailable() const {
    if (!adProvider || adProvider->Interstitials.empty()) return false;
    RemoteConfig::RemoteConfig* remote = RemoteConfigService();
    return !remote || remote->GetBoolWithExplicitDefaultValue(AdsRemoteKeys::InterstitialEnabled, AdsRemoteKeys::InterstitialEnabledDefault);
}

bool AdManager::RewardedVideoAdsAvailable() const {
    if (!adProvider || adProvider->RewardedVideos.empty()) return false;
    RemoteConfig::RemoteConfig* remote = RemoteConfigService();
    return !remote || remote->GetBoolWithExplicitDefaultValue(AdsRemoteKeys::RewardedVideoEnabled, AdsRemoteKeys::RewardedVideoEnabledDefault);
}

// Works on copies of the lists: a reload set off by an expired unit would go through InitAdUnits,
// which clears the originals and would invalidate a loop over them. The copies also keep the units
// alive until the loop ends.
void AdManager::CheckIfAdsExpired() {
    if (!adProvider) return;
    const auto interstitials = interstitialAdUnits;
    for (const auto& unit : interstitials) unit->CheckIfExpired();
    const auto rewarded = rewardedVideoAdUnits;
    for (const auto& unit : rewarded) unit->CheckIfExpired();
}

// A change that arrives before the provider exists is dropped here; InitAdProvider applies the
// stored consent once it has created one.
void AdManager::UpdateGDPRConsentStatus(bool consent) {
    if (adProvider) adProvider->SetGDPRConsentStatus(consent);
}

void AdManager::ShowMediationDebugger() {
    if (adProvider) adProvider->ShowMediationDebugger();
}

} // namespace SolVendar::Ads
