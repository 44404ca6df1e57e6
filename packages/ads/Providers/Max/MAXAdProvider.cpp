/*
 * Connects the ads package to the mediation SDK: Init builds the ad units, subscribes to the SDK's
 * events, sets up the optional pre-bid SDK and then waits until the mediation SDK reports itself
 * initialised. Requests and shows go straight to the SDK with an ad unit id, and its events are
 * converted and raised again as the provider's own events. A full-screen show also parks a
 * completion in a member, which the hidden or display-failed event consumes. Remote configuration
 * supplies ids and switches and is read when needed, so a changed value can take effect without
 * rebuilding the units.
 */
#include "packages/ads/Providers/Max/MAXAdProvider.h"

#include <charconv>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/PlatformHelper.h"
#include "packages/ads/Units/InterstitialAdUnit.h"
#include "packages/ads/Units/RewardedVideoAdUnit.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

#ifndef HEX_ADS_MAX_SDK_KEY
// A build may define this key itself; Init uses it as the default for the remote lookup, so a
// remote value wins over it.
#define HEX_ADS_MAX_SDK_KEY ""
#endif

namespace SolVendar::Ads {

namespace {

constexpr const char* SdkKeyKey = "ads_max_sdk_key";
constexpr const char* MuteKey = "ads_max_mute";
constexpr const char* InterstitialIdKey = "ads_max_android_interstitial_id";
constexpr const char* RewardedVideoIdKey = "ads_max_android_rewarded_video_id";
constexpr const char* AmazonInterstitialRequestTypeKey = "ads_amazon_interstitial_request_type";
constexpr const char* DisableB2bKey = "disable_b2b_ad_unit_ids";
constexpr const char* AmazonResponseKey = "amazon_ad_response";
constexpr const char* AmazonErrorKey = "amazon_ad_error";

// The platform decides which remote key is read; these helpers return the key's name, and
// RemoteText turns it into the actual id.
const char* BannerIdKey() { return PlatformHelper::GetId("ads_max_ios_banner_id", "ads_max_android_banner_id"); }
const char* AmazonSdkKeyKey() { return PlatformHelper::GetId("ads_amazon_ios_sdk_key", "ads_amazon_android_sdk_key"); }
const char* AmazonInterstitialIdKey() { return PlatformHelper::GetId("ads_amazon_ios_interstitial_id", "ads_amazon_android_interstitial_id"); }
const char* AmazonBannerIdKey() { return PlatformHelper::GetId("ads_amazon_ios_banner_id", "ads_amazon_android_banner_id"); }
const char* AmazonLeaderboardIdKey() { return PlatformHelper::GetId("ads_amazon_ios_leaderboard_id", "ads_amazon_android_leaderboard_id"); }

// For log lines only; the SDK parameters further down are written in lower case.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// Runs one SDK callback's handling; an exception is logged and goes no further.
template <typename F>
void Guarded(F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Logger::LogError("[SVDSDK][Ads][MAXAdProvider] Exception: {}", e.what());
    } catch (...) {
        Logger::LogError("[SVDSDK][Ads][MAXAdProvider] Exception: unknown");
    }
}

// The callback is taken out and the slot cleared before the call. A completion that starts the
// next show can therefore store a new callback without it being wiped afterwards, and a second
// closing event for the same show finds an empty slot. The explicit nullptr is needed because a
// moved-from std::function is not guaranteed to be empty.
void CallOnce(std::function<void()>& callback) {
    if (!callback) return;
    auto call = std::move(callback);
    callback = nullptr;
    call();
}

template <typename Unit>
void RebuildUnits(MAXAdProvider& provider, std::vector<std::shared_ptr<IAdUnit>>& units,
                  const std::optional<std::vector<MaxAdUnitData>>& configured, std::function<std::string()> defaultId,
                  std::function<float()> defaultFloor) {
    // Units are shared, so clearing the list alone might not end them; Destroy tells each old unit
    // that its provider has dropped it.
    for (const auto& unit : units) unit->Destroy();
    units.clear();
    // An absent list and an empty list differ: absent creates one "default" unit, while a present
    // but empty list leaves the provider with no units at all.
    if (configured) {
        for (const MaxAdUnitData& entry : *configured) {
            // Each lambda holds its own copy of the entry, so the settings stay valid when the
            // configuration they came from is replaced.
            auto settings = std::make_shared<MAXAdUnitSettings>([entry] { return entry.AndroidAdUnitId.value_or(""); },
                                                                [entry] { return entry.CpmFloor; }, entry.RetryEnabled);
            units.push_back(std::make_shared<Unit>(provider, entry.Tag.value_or(""), std::move(settings)));
        }
    } else {
        // The id and floor are passed as functions, not values, so the default unit sees an id
        // that remote configuration delivers after the unit was made.
        units.push_back(std::make_shared<Unit>(provider, "default",
                                               std::make_shared<MAXAdUnitSettings>(std::move(defaultId), std::move(defaultFloor), true)));
    }
}

// Settings of another type carry no retry switch and count as auto-retrying.
bool AutoRetry(const IAdUnitSettings& settings) {
    const auto* max = dynamic_cast<const MAXAdUnitSettings*>(&settings);
    return max ? max->AutoRetryEnabled : true;
}

} // namespace

MAXAdProvider::MAXAdProvider(std::shared_ptr<IMediationSdk> mediationSdk, std::shared_ptr<IPreBidSdk> preBidSdk,
                             std::function<std::string()> externalUserId)
    : sdk(std::move(mediationSdk)), preBid(std::move(preBidSdk)), externalId(std::move(externalUserId)) {}

// An SDK that never initialised leaves Init waiting: it ends cancelled with its provider.
MAXAdProvider::~MAXAdProvider() { initTCS.TrySetCanceled(); }

// Formats the number independently of the locale, so the decimal separator is a point on every
// device: 2.5f becomes "2.5". Without a precision argument to_chars writes the shortest text that
// reads back as the same float, which fits well within 32 characters. It adds no terminator, hence
// the string is built up to result.ptr.
std::string MAXAdProvider::InvariantText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Yields empty text when there is no manager, no remote configuration or no value; callers treat
// empty as not configured.
std::string MAXAdProvider::RemoteText(const char* key) const {
    RemoteConfig::RemoteConfig* remote = adManager ? adManager->RemoteConfigService() : nullptr;
    return remote ? remote->GetStringWithExplicitDefaultValue(key, std::string()).value_or("") : std::string();
}

bool MAXAdProvider::RemoteBool(const char* key, bool fallback) const {
    RemoteConfig::RemoteConfig* remote = adManager ? adManager->RemoteConfigService() : nullptr;
    return remote ? remote->GetBoolWithExplicitDefaultValue(key, fallback) : fallback;
}

Engine::Task<> MAXAdProvider::Init(AdManager& manager) {
    co_await AdProvider::Init(manager);
    // Connected before sdk->Initialize() runs, so an SDK that reports back during that call is not
    // missed. TrySetResult tolerates a repeated event, which would otherwise complete the task a
    // second time.
    sdkConnections.push_back(sdk->Initialized.Connect([this] {
        SetInitialized(true);
        initTCS.TrySetResult(true);
    }));
    ReloadInterstitialAdUnits();
    ReloadRewardedVideoAdUnits();
    DisableSequentialLoadingForAdUnits();
    // Has to come before Initialize as well, so that no early ad event is lost.
    SubscribeToSdk();
    InitializeAmazon();
    RemoteConfig::RemoteConfig* remote = manager.RemoteConfigService();
    std::string key = HEX_ADS_MAX_SDK_KEY;
    // Passing the built-in key both as the lookup's default and to value_or keeps it in place when
    // the remote side has nothing.
    if (remote) key = remote->GetStringWithExplicitDefaultValue(SdkKeyKey, key).value_or(key);
    sdk->SetSdkKey(key);
    sdk->SetUserId(externalId ? externalId() : std::string());
    if (manager.DebugLogsEnabled()) sdk->SetVerboseLogging(true);
    // Ads are muted unless remote configuration explicitly turns this off.
    if (RemoteBool(MuteKey, true)) sdk->SetMuted(true);
    sdk->Initialize();
    co_await initTCS.Task();
}

void MAXAdProvider::ReloadInterstitialAdUnits() {
    RebuildUnits<InterstitialAdUnit>(*this, Interstitials, adManager ? adManager->Config().MaxInterstitials : std::nullopt,
                                     [this] { return RemoteText(InterstitialIdKey); },
                                     [this] { return adManager ? adManager->Config().InterstitialCpmFloor : -1.0f; });
}

void MAXAdProvider::ReloadRewardedVideoAdUnits() {
    RebuildUnits<RewardedVideoAdUnit>(*this, RewardedVideos, adManager ? adManager->Config().MaxRewardedVideos : std::nullopt,
                                      [this] { return RemoteText(RewardedVideoIdKey); },
                                      [this] { return adManager ? adManager->Config().RewardedCpmFloor : -1.0f; });
}

// Gathers the ids of configured units, interstitial and rewarded, whose sequential loading is
// switched off and hands them to the SDK as one comma-separated parameter; ids "a" and "b" become
// "a,b". Units made from the default settings are not in these lists and are never included. The
// parameter is left unset when nothing was collected, though the log line is still written.
void MAXAdProvider::DisableSequentialLoadingForAdUnits() {
    std::vector<std::string> ids;
    if (adManager) {
        for (const auto* list : {&adManager->Config().MaxInterstitials, &adManager->Config().MaxRewardedVideos}) {
            if (!*list) continue;
            for (const MaxAdUnitData& entry : **list)
                if (!entry.SequentialLoadingEnabled) ids.push_back(entry.AndroidAdUnitId.value_or(""));
        }
    }
    const std::string joined = fmt::format("{}", fmt::join(ids, ","));
    if (!ids.empty()) sdk->SetExtraParameter(DisableB2bKey, joined);
    Logger::Log("[SVDSDK][Ads][MAXAdProvider] Disabled sequential loading for adunits: [{}]", joined);
}

// Each connection is stored in sdkConnections. The handlers capture this, so the connections must
// not outlive the provider. Where a handler only forwards an event, it first checks for listeners,
// which saves converting an ad info nobody would receive.
void MAXAdProvider::SubscribeToSdk() {
    auto& c = sdkConnections;
    // An error is reduced to its number: code 204 is reported as "code: 204".
    const auto errorText = [](const MediationSdkError& e) { return fmt::format("code: {0}", e.Code); };
    c.push_back(sdk->InterstitialLoaded.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { if (InterstitialAdLoaded.ListenerCount() > 0) InterstitialAdLoaded.Invoke(ConvertAdInfo(id, info)); });
    }));
    c.push_back(sdk->InterstitialLoadFailed.Connect([this, errorText](const std::string& id, const MediationSdkError& e) {
        Guarded([&] { if (InterstitialAdFailedToLoad.ListenerCount() > 0) InterstitialAdFailedToLoad.Invoke(ErrorInfo{id, errorText(e)}); });
    }));
    // A failed display also ends the show, so the waiting completion has to run here; no hidden
    // event is relied on to follow.
    c.push_back(sdk->InterstitialDisplayFailed.Connect([this, errorText](const std::string& id, const MediationSdkError& e, const MediationSdkAdInfo*) {
        Guarded([&] {
            InterstitialAdFailedToDisplay.Invoke(ErrorInfo{id, errorText(e)});
            CallOnce(interstitialCallback);
        });
    }));
    // Paid revenue is what this provider reports as the ad having been shown.
    c.push_back(sdk->InterstitialRevenuePaid.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { if (InterstitialAdShown.ListenerCount() > 0) InterstitialAdShown.Invoke(ConvertAdInfo(id, info)); });
    }));
    c.push_back(sdk->InterstitialClicked.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { if (InterstitialAdClicked.ListenerCount() > 0) InterstitialAdClicked.Invoke(ConvertAdInfo(id, info)); });
    }));
    c.push_back(sdk->InterstitialHidden.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] {
            // Listeners hear of the hidden ad first and the completion runs second, so code in the
            // completion sees the state those listeners have already updated.
            InterstitialAdHidden.Invoke(ConvertAdInfo(id, info));
            CallOnce(interstitialCallback);
        });
    }));
    c.push_back(sdk->RewardedAdLoaded.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { if (RewardedAdLoaded.ListenerCount() > 0) RewardedAdLoaded.Invoke(ConvertAdInfo(id, info)); });
    }));
    c.push_back(sdk->RewardedAdLoadFailed.Connect([this, errorText](const std::string& id, const MediationSdkError& e) {
        Guarded([&] { if (RewardedAdFailedToLoad.ListenerCount() > 0) RewardedAdFailedToLoad.Invoke(ErrorInfo{id, errorText(e)}); });
    }));
    c.push_back(sdk->RewardedAdDisplayFailed.Connect([this, errorText](const std::string& id, const MediationSdkError& e, const MediationSdkAdInfo*) {
        Guarded([&] {
            RewardedAdFailedToDisplay.Invoke(ErrorInfo{id, errorText(e)});
            // Passes on whatever rewardedVideoResult holds, which is false unless a reward came in
            // during this show.
            CallOnce(rewardedVideoCallback);
        });
    }));
    c.push_back(sdk->RewardedAdRevenuePaid.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { if (RewardedAdShown.ListenerCount() > 0) RewardedAdShown.Invoke(ConvertAdInfo(id, info)); });
    }));
    c.push_back(sdk->RewardedAdClicked.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { if (RewardedAdClicked.ListenerCount() > 0) RewardedAdClicked.Invoke(ConvertAdInfo(id, info)); });
    }));
    // The reward is only noted here; the caller hears of it when the show ends and the completion
    // reads the flag.
    c.push_back(sdk->RewardedAdReceivedReward.Connect([this](const std::string&, const MediationSdkAdInfo*) { rewardedVideoResult = true; }));
    c.push_back(sdk->RewardedAdHidden.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] {
            RewardedAdHidden.Invoke(ConvertAdInfo(id, info));
            CallOnce(rewardedVideoCallback);
        });
    }));
    c.push_back(sdk->BannerLoaded.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { BannerAdLoaded.Invoke(ConvertAdInfo(id, info)); });
    }));
    c.push_back(sdk->BannerClicked.Connect([this](const std::string& id, const MediationSdkAdInfo* info) {
        Guarded([&] { BannerAdClicked.Invoke(ConvertAdInfo(id, info)); });
    }));
}

// Pre-bidding is optional: a missing key or a standard exception is logged and Init carries on
// without it.
void MAXAdProvider::InitializeAmazon() {
    try {
        const std::string key = RemoteText(AmazonSdkKeyKey());
        if (key.empty()) {
            Logger::LogWarning("[SVDSDK][Ads] Amazon sdk key is null or empty, please double check that it's properly configured");
            return;
        }
        preBid->Initialize(key);
        if (adManager && adManager->DebugLogsEnabled()) {
            preBid->EnableLogging(true);
            preBid->EnableTesting(true);
        }
        preBid->SetMediationSdkAsMediator();
        // Set last, so a failure in any step above leaves it false and the interstitial and banner
        // pre-bid paths stay switched off.
        amazonSdkInitialized = true;
    } catch (const std::exception& e) {
        Logger::LogError("[SVDSDK][Ads][MAXAdProvider] Exception: {}", e.what());
    }
}

void MAXAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) {
    const bool autoRetry = AutoRetry(settings);
    Logger::Log("[SVDSDK][Ads][MAXAdProvider] Request interstitial \"{0}\" cpm: {1} autoretry: {2}", adUnitId, cpmFloor, BoolText(autoRetry));
    // Parameters are set before the load so that they apply to it. A floor of 0 is still sent;
    // only negative floors are left out.
    if (cpmFloor >= 0) sdk->SetInterstitialExtraParameter(adUnitId, MaxCpmFloorKey, InvariantText(cpmFloor));
    // The parameter disables retries, so the value is the reverse of the flag: auto-retry on gives
    // "false".
    sdk->SetInterstitialExtraParameter(adUnitId, MaxDisableAutoRetriesKey, autoRetry ? "false" : "true");
    sdk->LoadInterstitial(adUnitId);
    LoadAmazonInterstitial(adUnitId);
}

void MAXAdProvider::LoadAmazonInterstitial(const std::string& adUnitId) {
    // At most one interstitial bid is requested in the provider's lifetime, on the first load that
    // has a slot id.
    if (!amazonSdkInitialized || !isFirstInterstitialLoad) return;
    const std::string slot = RemoteText(AmazonInterstitialIdKey());
    if (slot.empty()) {
        Logger::LogWarning("[SVDSDK][Ads] Amazon interstitial id is null or empty");
        return;
    }
    // Cleared only after the slot check, so a load made before remote configuration delivered the
    // slot id does not use up the single attempt.
    isFirstInterstitialLoad = false;
    RemoteConfig::RemoteConfig* remote = adManager ? adManager->RemoteConfigService() : nullptr;
    const std::string type = remote ? remote->GetStringWithExplicitDefaultValue(AmazonInterstitialRequestTypeKey, std::string("interstitial")).value_or("interstitial")
                                    : std::string("interstitial");
    std::shared_ptr<IPreBidRequest> request;
    // Only the exact text "video_320_480" selects a video bid; anything else falls back to a plain
    // interstitial bid, with an error logged when the value is unknown.
    if (type == "video_320_480") {
        request = preBid->MakeVideoRequest(320, 480, slot);
    } else {
        if (type != "interstitial")
            Logger::LogError("[SVDSDK][Ads] Unknown amazon interstitial request type \"{}\". Return \"interstitial\" instead", type);
        request = preBid->MakeInterstitialRequest(slot);
    }
    if (!request) return;
    // The bid may be answered after the provider is gone, so the callbacks capture a weak SDK
    // pointer and a copied id instead of this. A late answer is dropped once the SDK has been
    // destroyed, and the pending callbacks do not keep it alive.
    std::weak_ptr<IMediationSdk> weakSdk = sdk;
    request->Load(
        [weakSdk, adUnitId](const std::string& response) {
            if (auto s = weakSdk.lock()) s->SetInterstitialLocalExtraParameter(adUnitId, AmazonResponseKey, response);
        },
        [weakSdk, adUnitId](const std::string& error) {
            if (auto s = weakSdk.lock()) s->SetInterstitialLocalExtraParameter(adUnitId, AmazonErrorKey, error);
        });
}

void MAXAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) {
    const bool autoRetry = AutoRetry(settings);
    Logger::Log("[SVDSDK][Ads][MAXAdProvider] Request rewarded video \"{0}\" cpm: {1} autoretry: {2}", adUnitId, cpmFloor, BoolText(autoRetry));
    if (cpmFloor >= 0) sdk->SetRewardedAdExtraParameter(adUnitId, MaxCpmFloorKey, InvariantText(cpmFloor));
    sdk->SetRewardedAdExtraParameter(adUnitId, MaxDisableAutoRetriesKey, autoRetry ? "false" : "true");
    sdk->LoadRewardedAd(adUnitId);
}

// Acts only on disagreement, when the unit believes its ad is loaded but the SDK no longer has it
// ready. The flag is cleared before the event, so listeners already see the unit as not loaded,
// and a repeated check returns early instead of raising the event again.
void MAXAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) {
    if (!unit.IsLoaded() || sdk->IsInterstitialReady(adUnitId)) return;
    unit.SetIsLoaded(false);
    InterstitialAdExpired.Invoke();
}

void MAXAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) {
    if (!unit.IsLoaded() || sdk->IsRewardedAdReady(adUnitId)) return;
    unit.SetIsLoaded(false);
    RewardedAdExpired.Invoke();
}

void MAXAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> completion) {
    // Stored before the SDK call, so the completion is in place even if the SDK reports an outcome
    // immediately. The wrapper lets callers pass an empty completion.
    interstitialCallback = [completion = std::move(completion)] {
        if (completion) completion();
    };
    sdk->ShowInterstitial(adUnitId);
}

void MAXAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completion) {
    // Reset for each show, so a reward from an earlier ad cannot leak into this one.
    rewardedVideoResult = false;
    // The flag is read when the callback runs, not when it is created: reward followed by hidden
    // completes with true, hidden alone with false.
    rewardedVideoCallback = [this, completion = std::move(completion)] {
        if (completion) completion(rewardedVideoResult);
    };
    sdk->ShowRewardedAd(adUnitId);
}

// Fills gaps with fixed values so that listeners never meet an absent field: without an info the
// creative and network are the text "null" and the revenue is 0.0.
AdInfo MAXAdProvider::ConvertAdInfo(const std::string& adUnitId, const MediationSdkAdInfo* info) {
    AdInfo result;
    result.AdUnit = adUnitId.empty() ? "null" : adUnitId;
    result.CreativeId = info && info->CreativeId ? *info->CreativeId : "null";
    result.NetworkName = info && info->NetworkName ? *info->NetworkName : "null";
    result.Revenue = info ? info->Revenue : 0.0;
    result.AdBlocked = false;
    return result;
}

void MAXAdProvider::ShowBanner(BannerPosition position, float cpmFloor) {
    const std::string bannerId = RemoteText(BannerIdKey());
    if (!Initialized() || bannerId.empty()) return;
    // An existing banner is reused unless its position, ad unit id or floor changed. The floors
    // are compared with a tolerance of 0.0001: a cached 0.5 and a requested 0.5 reuse the banner,
    // whereas 0.6 recreates it.
    const bool recreate = !bannerCreated || position != bannerCreatedForPosition || currentBannerAdUnit != bannerId ||
                          std::fabs(bannerCachedCpmFloor - cpmFloor) > 0.0001f;
    if (recreate) {
        // Must run before currentBannerAdUnit is overwritten, because the old banner is destroyed
        // under its old id.
        if (bannerCreated) sdk->DestroyBanner(currentBannerAdUnit);
        currentBannerAdUnit = bannerId;
        bannerCachedCpmFloor = cpmFloor;
        if (cpmFloor >= 0) sdk->SetBannerExtraParameter(currentBannerAdUnit, MaxCpmFloorKey, InvariantText(cpmFloor));
        sdk->CreateBanner(currentBannerAdUnit,
                          position == BannerPosition::Top ? MediationBannerPosition::TopCenter : MediationBannerPosition::BottomCenter);
        // Relies on currentBannerAdUnit already holding the new id, since the bid's answer is
        // attached to that unit.
        CreateAmazonBanner();
        bannerCreatedForPosition = position;
        bannerCreated = true;
    }
    sdk->ShowBanner(currentBannerAdUnit);
}

void MAXAdProvider::CreateAmazonBanner() {
    if (!amazonSdkInitialized) return;
    // The previous bid request is released before a new one is made, so at most one is held at a
    // time.
    if (bannerAdRequest) {
        bannerAdRequest->ReleaseFetcher();
        bannerAdRequest.reset();
    }
    const bool big = GetBannerType() == BannerType::BigBanner;
    const std::string slot = RemoteText(big ? AmazonLeaderboardIdKey() : AmazonBannerIdKey());
    if (slot.empty()) {
        Logger::LogWarning(big ? "[SVDSDK][Ads] Amazon leaderboard id is null or empty" : "[SVDSDK][Ads] Amazon banner id is null or empty");
        return;
    }
    // The requested size follows the banner type, 728x90 for the big banner and 320x50 otherwise,
    // and matches the slot id chosen above.
    bannerAdRequest = big ? preBid->MakeBannerRequest(728, 90, slot) : preBid->MakeBannerRequest(320, 50, slot);
    if (!bannerAdRequest) return;
    std::weak_ptr<IMediationSdk> weakSdk = sdk;
    // Copied, because a later ShowBanner may change the member while the bid is pending; the
    // answer still goes to the unit it was requested for.
    const std::string unit = currentBannerAdUnit;
    bannerAdRequest->Load(
        [weakSdk, unit](const std::string& response) {
            if (auto s = weakSdk.lock()) s->SetBannerLocalExtraParameter(unit, AmazonResponseKey, response);
        },
        [weakSdk, unit](const std::string& error) {
            if (auto s = weakSdk.lock()) s->SetBannerLocalExtraParameter(unit, AmazonErrorKey, error);
        });
}

// The banner is only hidden, not destroyed, so the next ShowBanner with the same settings can
// bring it back without creating it again.
void MAXAdProvider::HideBanner() {
    if (Initialized() && !currentBannerAdUnit.empty()) sdk->HideBanner(currentBannerAdUnit);
}

// Tablets get the big banner; CreateAmazonBanner uses the same answer to pick its slot and size.
BannerType MAXAdProvider::GetBannerType() const { return sdk->IsTablet() ? BannerType::BigBanner : BannerType::Banner; }

void MAXAdProvider::SetGDPRConsentStatus(bool consent) { sdk->SetHasUserConsent(consent); }

void MAXAdProvider::ShowMediationDebugger() { sdk->ShowMediationDebugger(); }

} // namespace SolVendar::Ads
