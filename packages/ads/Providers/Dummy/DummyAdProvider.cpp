/*
 * Plays the part of an ad provider without any ad network behind it. A request only records the id
 * it was given, and a debug call later raises the loaded, failed or expired event. A debug load
 * also stores the ad info that the next show hands to its listeners. The one-shot flags set by
 * other debug calls steer that show, which runs its events and its completion before it returns.
 * Init has to build the units before it reports the provider as initialised.
 */
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"

#include <chrono>
#include <memory>

#include "engine/Tasks/Delay.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/PlatformHelper.h"
#include "packages/ads/Units/InterstitialAdUnit.h"
#include "packages/ads/Units/RewardedVideoAdUnit.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Ads {

namespace {

// One unit per configured entry in order, or one "default" unit over the given remote reads.
template <typename Unit>
void RebuildUnits(AdProvider& provider, std::vector<std::shared_ptr<IAdUnit>>& units,
                  const std::optional<std::vector<MaxAdUnitData>>& configured, std::function<std::string()> defaultId,
                  std::function<float()> defaultFloor, const std::string& mediation) {
    // Clearing the list only drops its own references, and a unit held elsewhere would live on, so
    // each one is told to go first.
    for (const auto& unit : units) unit->Destroy();
    units.clear();
    // A configured but empty list gives no units at all; the "default" unit appears only when
    // nothing is configured.
    if (configured) {
        for (const MaxAdUnitData& entry : *configured) {
            const std::string id = PlatformHelper::GetId(entry.IosAdUnitId.value_or(""), entry.AndroidAdUnitId.value_or(""));
            const float floor = entry.CpmFloor;
            // Captured by value because the callers pass a temporary copy of the list, which is
            // gone once this call returns.
            auto settings = std::make_shared<AdUnitSettings>([id] { return id; }, [floor] { return floor; });
            units.push_back(std::make_shared<Unit>(provider, entry.Tag.value_or(""), std::move(settings)));
        }
    } else {
        // Hands over the functions, not their results, so the remote configuration is not read
        // here but when the settings call them.
        units.push_back(std::make_shared<Unit>(provider, "default", std::make_shared<AdUnitSettings>(std::move(defaultId), std::move(defaultFloor))));
    }
    // The cast holds because the list was emptied above and refilled with Unit objects only.
    for (const auto& unit : units) static_cast<Unit&>(*unit).SetMediation(mediation);
}

} // namespace

// Destroying an older provider must not hide a newer one: with A initialised, then B, the end of A
// leaves Instance() at B.
DummyAdProvider::~DummyAdProvider() {
    if (s_instance == this) s_instance = nullptr;
}

// The fallback must not be null, as a string is built from it. It is used without a manager,
// without a remote service and for an absent value.
std::string DummyAdProvider::RemoteText(const char* key, const char* fallback) const {
    RemoteConfig::RemoteConfig* remote = adManager ? adManager->RemoteConfigService() : nullptr;
    if (!remote) return fallback;
    return remote->GetStringWithExplicitDefaultValue(key, std::string(fallback)).value_or(fallback);
}

float DummyAdProvider::RemoteFloat(const char* key, float fallback) const {
    RemoteConfig::RemoteConfig* remote = adManager ? adManager->RemoteConfigService() : nullptr;
    return remote ? remote->GetFloatWithExplicitDefaultValue(key, fallback) : fallback;
}

// Without a manager the choice is nullopt, which leads to the single default unit.
void DummyAdProvider::ReloadInterstitialAdUnits() {
    RebuildUnits<Ads::InterstitialAdUnit>(
        *this, Interstitials, adManager ? adManager->Config().MaxInterstitials : std::nullopt,
        [this] { return RemoteText(InterstitialIdKey, InterstitialAdUnit); },
        [this] { return RemoteFloat(InterstitialCpmFloorKey, -1.0f); }, CustomAdUnitMediation);
}

void DummyAdProvider::ReloadRewardedVideoAdUnits() {
    RebuildUnits<Ads::RewardedVideoAdUnit>(
        *this, RewardedVideos, adManager ? adManager->Config().MaxRewardedVideos : std::nullopt,
        [this] { return RemoteText(RewardedVideoIdKey, RewardedVideoAdUnit); },
        [this] { return RemoteFloat(RewardedVideoCpmFloorKey, -1.0f); }, CustomAdUnitMediation);
}

Engine::Task<> DummyAdProvider::Init(AdManager& manager) {
    s_instance = this;
    co_await AdProvider::Init(manager);
    // The reloads take their configured lists from adManager, so they come after the base Init has
    // finished.
    ReloadInterstitialAdUnits();
    ReloadRewardedVideoAdUnits();
    co_await Engine::Delay(std::chrono::milliseconds(50));
    SetInitialized(true);
}

// Raises no event, so the request stays open until a debug load or failure answers it. A second
// request replaces the recorded id.
void DummyAdProvider::RequestInterstitial(const std::string& adUnitId, float, const IAdUnitSettings&) {
    requestedInterstitialAdUnitId = adUnitId;
}

void DummyAdProvider::RequestRewardedVideo(const std::string& adUnitId, float, const IAdUnitSettings&) {
    requestedRewardedVideoAdUnitId = adUnitId;
}

void DummyAdProvider::ShowInterstitial(const std::string&, std::function<void()> completion) {
    if (shouldFailToDisplayInterstitial) {
        // Reset before the event, so a listener that arms another failure affects the next show
        // and not this one.
        shouldFailToDisplayInterstitial = false;
        InterstitialAdFailedToDisplay.Invoke(ErrorInfo{InterstitialAdUnit, FailureMessage});
    } else {
        InterstitialAdShown.Invoke(interstitialAdInfo);
        if (shouldInvokeInterstitialAdClicked) InterstitialAdClicked.Invoke(interstitialAdInfo);
        InterstitialAdHidden.Invoke(interstitialAdInfo);
    }
    // Dropped after a failed display too, so a click armed for that show cannot turn up in a later
    // one.
    shouldInvokeInterstitialAdClicked = false;
    if (completion) completion();
}

void DummyAdProvider::ShowRewardedVideo(const std::string&, std::function<void(bool)> completion) {
    // The completion receives true for each show that was not made to fail; no separate reward
    // step exists here.
    bool shown = true;
    if (shouldFailToDisplayRewarded) {
        shouldFailToDisplayRewarded = false;
        shown = false;
        RewardedAdFailedToDisplay.Invoke(ErrorInfo{RewardedVideoAdUnit, FailureMessage});
    } else {
        RewardedAdShown.Invoke(rewardedVideoAdInfo);
        if (shouldInvokeRewardedAdClicked) RewardedAdClicked.Invoke(rewardedVideoAdInfo);
        RewardedAdHidden.Invoke(rewardedVideoAdInfo);
    }
    shouldInvokeRewardedAdClicked = false;
    // No reward for an ad that was never on screen.
    if (completion) completion(shown);
}

void DummyAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) {
    // The loaded test comes first, so a mark set on an unloaded unit is kept until a check finds
    // the unit loaded. erase then uses up the mark, and one DebugExpireAdUnit gives one expiry.
    if (!unit.IsLoaded() || expiredAdUnits.erase(adUnitId) == 0) return;
    unit.SetIsLoaded(false);
    InterstitialAdExpired.Invoke();
}

// Shares its set of marks with the interstitial check; for an id used by both kinds, the first
// check that finds a loaded unit takes the mark.
void DummyAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) {
    if (!unit.IsLoaded() || expiredAdUnits.erase(adUnitId) == 0) return;
    unit.SetIsLoaded(false);
    RewardedAdExpired.Invoke();
}

void DummyAdProvider::DebugLoadInterstitial(std::optional<AdInfo> adInfo) {
    DebugLoadInterstitial(requestedInterstitialAdUnitId.empty() ? std::string(InterstitialAdUnit) : requestedInterstitialAdUnitId,
                          std::move(adInfo));
}

void DummyAdProvider::DebugLoadInterstitial(const std::string& adUnitId, std::optional<AdInfo> adInfo) {
    interstitialAdInfo = adInfo.value_or(AdInfo{});
    // Overrides any AdUnit in the given info, so the event names the id that the caller asked for.
    interstitialAdInfo.AdUnit = adUnitId;
    InterstitialAdLoaded.Invoke(interstitialAdInfo);
}

void DummyAdProvider::DebugFailToLoadInterstitial(const std::string& adUnitId) {
    InterstitialAdFailedToLoad.Invoke(ErrorInfo{adUnitId, FailureMessage});
}

void DummyAdProvider::DebugLoadRewardedVideo(std::optional<AdInfo> adInfo) {
    DebugLoadRewardedVideo(requestedRewardedVideoAdUnitId.empty() ? std::string(RewardedVideoAdUnit) : requestedRewardedVideoAdUnitId,
                           std::move(adInfo));
}

void DummyAdProvider::DebugLoadRewardedVideo(const std::string& adUnitId, std::optional<AdInfo> adInfo) {
    // Stored before the event because ShowRewardedVideo reads it, even when a listener shows the
    // ad at once.
    rewardedVideoAdInfo = adInfo.value_or(AdInfo{});
    rewardedVideoAdInfo.AdUnit = adUnitId;
    RewardedAdLoaded.Invoke(rewardedVideoAdInfo);
}

void DummyAdProvider::DebugFailToLoadRewardedVideo(const std::string& adUnitId) {
    RewardedAdFailedToLoad.Invoke(ErrorInfo{adUnitId, FailureMessage});
}

} // namespace SolVendar::Ads
