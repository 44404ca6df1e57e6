/*
 * Picks an ad unit, shows it and completes the caller's task when the ad ends. A public show call
 * builds an AdData from the parameters and the picked unit and passes it to the internal show of
 * its kind, which either refuses with an event or subscribes the handlers and calls Show on the
 * unit. The unit's events then log from the parameter map stored by that show, while its
 * completion lifts the input blocker and finishes the task. The count of consecutive post-bid ads
 * steers the next pick, and the counter of each placement decides when a second interstitial
 * follows.
 */
#include <memory>
#include <string>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/ads/AdManager/AdFailureReasons.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/AdManager/DictionaryMergeEx.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/DefaultAdBlocker.h"
#include "packages/ads/Providers/DelayedAdWrappers.h"
#include "packages/ads/Providers/Google/GoogleAdProvider.h"
#include "packages/ads/Providers/InterstitialController.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

// The show half of the ad manager: choosing a unit, the show sequences, their completions and
// the show handlers.
namespace SolVendar::Ads {

namespace {

bool IsLoaded(const std::shared_ptr<IAdUnit>& unit) { return unit && unit->IsLoaded(); }

// Completes the first show of a back-to-back pair once the second has finished.
Engine::Task<> CompleteAfter(Engine::Task<bool> second, Engine::TaskCompletionSource<bool> first) {
    // The first ad has been shown whatever happens to the second, so an exception from the second
    // task is swallowed and the first caller still gets true.
    try {
        co_await second;
    } catch (...) {
    }
    first.TrySetResult(true);
}

} // namespace

// The strict comparison keeps the earlier unit on a tie: loaded units with revenues 0.02, 0.05 and
// 0.05 give the second one. Without a loaded unit the first configured one is returned so that a
// refused show can tell "still loading" from "no ad" and report a funnel id. Callers must
// therefore test the result with IsLoaded; it is null when nothing is configured.
std::shared_ptr<IAdUnit> AdManager::PickAdUnitWithMaximumRevenue(const std::vector<std::shared_ptr<IAdUnit>>& units) {
    std::shared_ptr<IAdUnit> best;
    for (const auto& unit : units)
        if (IsLoaded(unit) && (!best || unit->AdInfo().Revenue > best->AdInfo().Revenue)) best = unit;
    if (best) return best;
    for (const auto& unit : units)
        if (unit && unit->IsConfigured()) return unit;
    return nullptr;
}

// A loaded post-bid unit wins without a revenue comparison while its run is below the limit. A
// negative limit means no limit, and 0 keeps post-bid units out. With a limit of 2, two post-bid
// impressions in a row send the next pick to mediation, whose impression sets the run back to 0.
std::shared_ptr<IAdUnit> AdManager::PickInterstitialAdUnit(Analytics::ObjectPayload& parameters) {
    if (!m_initialized) return nullptr;
    const auto& postbid = postbidAdProvider->Interstitials;
    const int limit = Config().PostBid.ConsecutiveAdsLimit;
    if (!postbid.empty() && IsLoaded(postbid.front()) && (limit < 0 || consecutivePostbidAdsShown < limit)) return postbid.front();
    const auto i = PickAdUnitWithMaximumRevenue(adProvider->Interstitials);
    const auto r = PickAdUnitWithMaximumRevenue(adProvider->RewardedVideos);
    // Here the interstitial may be null or not loaded; it is returned as it is, and the show
    // refuses it with the fitting event.
    if (!IsLoaded(r) || !Config().EnableRewardedInsteadInterstitial) return i;
    if (IsLoaded(i)) {
        // Equal revenue stays with the requested kind. A rewarded unit at 0.04 replaces an
        // interstitial at 0.03, and the reason goes into the caller's parameters, which the show
        // merges into its analytics map.
        if (r->AdInfo().Revenue > i->AdInfo().Revenue) {
            parameters.Set("swap_reason", "cpm");
            return r;
        }
        return i;
    }
    parameters.Set("swap_reason", "no_fill");
    return r;
}

// The mirror of the interstitial pick, except that the limit on consecutive post-bid ads plays no
// part.
std::shared_ptr<IAdUnit> AdManager::PickRewardedVideoAdUnit(Analytics::ObjectPayload& parameters) {
    if (!m_initialized) return nullptr;
    const auto& postbid = postbidAdProvider->RewardedVideos;
    if (!postbid.empty() && IsLoaded(postbid.front())) return postbid.front();
    const auto i = PickAdUnitWithMaximumRevenue(adProvider->Interstitials);
    const auto r = PickAdUnitWithMaximumRevenue(adProvider->RewardedVideos);
    if (!IsLoaded(i) || !Config().EnableInterstitialInsteadRewarded) return r;
    if (IsLoaded(r)) {
        if (i->AdInfo().Revenue > r->AdInfo().Revenue) {
            parameters.Set("swap_reason", "cpm");
            return i;
        }
        return r;
    }
    parameters.Set("swap_reason", "no_fill");
    return i;
}

// Copies the values into a new payload, so what a pick or a show adds does not reach the caller's
// map. No custom values give null, which the two Create methods replace with an empty payload.
std::shared_ptr<Analytics::ObjectPayload> AdManager::ToPayload(const CustomAnalyticParams& custom) const {
    if (!custom) return nullptr;
    auto payload = std::make_shared<Analytics::ObjectPayload>();
    for (const auto& [key, value] : *custom) payload->Set(key, value);
    return payload;
}

AdData AdManager::CreateInterstitialAdData(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters) {
    Logger::Log("[SVDSDK][Ads] ShowInterstitial({})", placement);
    if (!parameters) parameters = std::make_shared<Analytics::ObjectPayload>();
    // The pick needs its own statement: it may write "swap_reason" into the parameters, which the
    // next line moves away.
    auto unit = PickInterstitialAdUnit(*parameters);
    return CreateAdData(placement, std::move(parameters), std::move(unit));
}

AdData AdManager::CreateRewardedAdData(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters) {
    Logger::Log("[SVDSDK][Ads] ShowRewardedVideo({})", placement);
    if (!parameters) parameters = std::make_shared<Analytics::ObjectPayload>();
    auto unit = PickRewardedVideoAdUnit(*parameters);
    return CreateAdData(placement, std::move(parameters), std::move(unit));
}

AdData AdManager::CreateAdData(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters,
                               std::shared_ptr<IAdUnit> unit) {
    // The unit is picked first: one found expired here fails the show with "No ad to show".
    CheckIfAdsExpired();
    return AdData{placement, std::move(parameters), std::move(unit)};
}

// Without a controller every placement is allowed. The ad information handed over can belong to a
// unit that is not loaded, since the pick falls back to a configured one; it is absent when there
// is no unit, as before initialisation.
bool AdManager::ShouldShowAd(const AdData& data) {
    if (!InterstitialController) return true;
    return InterstitialController->ShouldShowForPlacement(data.Placement,
                                                          data.AdUnit ? std::optional<AdInfo>(data.AdUnit->AdInfo()) : std::nullopt);
}

AdShowResult AdManager::NotShown() const {
    Engine::TaskCompletionSource<bool> refused;
    refused.SetResult(false);
    return AdShowResult{false, std::nullopt, refused.Task()};
}

AdShowResult AdManager::ShowInterstitial(const std::string& placement, const CustomAnalyticParams& custom) {
    const AdData data = CreateInterstitialAdData(placement, ToPayload(custom));
    // The rules are asked before the internal show, so a refusal here neither raises
    // InterstitialShowCount nor logs an ad call.
    if (!ShouldShowAd(data)) {
        Logger::LogWarning("[SVDSDK][Ads] ShowInterstitial failed. Reason: {}", AdFailureReasons::ShouldShowCheckFailed);
        return NotShown();
    }
    return ShowInterstitialInternal(data);
}

// Rewarded videos do not pass through the placement rules.
AdShowResult AdManager::ShowRewardedVideo(const std::string& placement, const CustomAnalyticParams& custom) {
    return ShowRewardedVideoInternal(CreateRewardedAdData(placement, ToPayload(custom)));
}

std::unique_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedInterstitialWrapper(const std::string& placement,
                                                                               const CustomAnalyticParams& custom) {
    // The unit is picked and the rules are asked when the wrapper is made, so time may pass before
    // the show; the internal show tests the unit again.
    AdData data = CreateInterstitialAdData(placement, ToPayload(custom));
    if (!ShouldShowAd(data)) return nullptr;
    return std::make_unique<DelayedInterstitialWrapper>(*this, std::move(data));
}

std::unique_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedRewardedWrapper(const std::string& placement,
                                                                           const CustomAnalyticParams& custom) {
    return std::make_unique<DelayedRewardedWrapper>(*this, CreateRewardedAdData(placement, ToPayload(custom)));
}

namespace {

// The show's own fields in front of the caller's: "count", "placement", "funnel_id".
std::shared_ptr<Analytics::ObjectPayload> ShowFields(int count, const AdData& data) {
    // The count is raised before this runs, so it numbers attempts, refused ones included. The
    // funnel id is a JSON null when no unit was picked.
    return Analytics::MakePayload({{"count", count},
                                   {"placement", data.Placement},
                                   {"funnel_id", data.AdUnit ? Engine::Json(data.AdUnit->FunnelId()) : Engine::Json(nullptr)}});
}

// Runs after the last refusal check, so refused calls do not get these fields from here. They stay
// in the show's map and go out with its later click and close events as well.
void AddUnitFields(Analytics::ObjectPayload& parameters, const IAdUnit& unit, const AdInfo& adInfo) {
    parameters.Set("ad_type", unit.AnalyticsType());
    parameters.Set("cpm_floor", unit.CpmFloor());
    parameters.Set("adunit_tag", unit.Tag());
    parameters.Set("mediation", unit.Mediation());
    AdManager::SetAdInfoAnalyticsPayload(parameters, adInfo);
}

} // namespace

// Also called directly for the second ad of a back-to-back pair, which thus skips the placement
// rules but is counted as a show of its own.
AdShowResult AdManager::ShowInterstitialInternal(const AdData& data) {
    ++InterstitialShowCount;
    InterstitialCustomAnalyticsParams = DictionaryMergeEx::Merge(data.CustomAnalyticsParams, ShowFields(InterstitialShowCount, data));
    // Shares the map with the member. Fields set through it reach the handlers' events, and it
    // still holds this show's values when a second show has replaced the member.
    const std::shared_ptr<Analytics::ObjectPayload> parameters = InterstitialCustomAnalyticsParams;
    LogInterstitialEvent(AnalyticEvents::AdCallInterstitial);
    const auto refuse = [this](const char* event, const char* reason) {
        LogInterstitialEvent(event);
        Logger::LogWarning("[SVDSDK][Ads] ShowInterstitial failed. Reason: {}", reason);
        return NotShown();
    };
    // Must come before the unit test: before initialisation the pick returns null, which would
    // otherwise be reported as no ad to show. The code below also uses postbidAdProvider without a
    // null check.
    if (!m_initialized) return refuse(AnalyticEvents::AdCallFailNotInitializedInterstitial, AdFailureReasons::NotInitialized);
    if (!InterstitialAdsAvailable()) return refuse(AnalyticEvents::AdCallFailNotEnabledInterstitial, AdFailureReasons::NotEnabled);
    const std::shared_ptr<IAdUnit> unit = data.AdUnit;
    // Tested again because the pick may be the unloaded fallback, the expiry check ran after it,
    // and a delayed show can come much later.
    if (!IsLoaded(unit)) {
        const bool loading = unit && unit->IsLoading();
        LogInterstitialEvent(loading ? AnalyticEvents::AdCallFailStillLoadingInterstitial : AnalyticEvents::AdCallFailNoAdToShowInterstitial);
        // A refused show asks for a new ad, so that a later attempt can find one.
        RequestInterstitial();
        Logger::LogWarning("[SVDSDK][Ads] ShowInterstitial failed. Reason: {}", AdFailureReasons::NothingToShow);
        return NotShown();
    }

    // A copy taken before the show; the completion works with this ad's data whatever the unit
    // holds by then.
    const AdInfo adInfo = unit->AdInfo();
    AddUnitFields(*parameters, *unit, adInfo);
    LogInterstitialEvent(AnalyticEvents::AdCallSuccessInterstitial);
    SetShowCrashMetadata("interstitial", adInfo);
    // Marks the hand-over to the unit, not the moment the ad appears; LogClose measures from here.
    InterstitialShownTime = Engine::DateTime::UtcNow();
    SettingsStoreEx::SetDateTime(Engine::Runtime::Current().Settings(), InterstitialShownTimePrefsKey, InterstitialShownTime);
    ++InterstitialShowSuccessCount;
    // Enabled before Show and lifted in the completion. In a back-to-back pair it is not lifted
    // between the two ads.
    if (AdBlocker) AdBlocker->Enable();
    Engine::TaskCompletionSource<bool> completion;
    // Handlers from an earlier show are still attached, perhaps those of the other kind after a
    // swap. Without the removal one event would be handled and logged more than once.
    UnsubscribeFromAdUnitShowEvents(*unit);
    SubscribeToShowEvents(*unit, true);
    // The completions capture this copy, because data is a reference to an object that may be gone
    // when the ad ends.
    const std::string placement = data.Placement;
    // The configured frequency is read at the placement's first show; a changed value takes effect
    // when CompleteBackToBack resets the counter.
    if (!impressionsBeforeBackToBack.contains(placement))
        impressionsBeforeBackToBack[placement] = ImpressionsBeforeBackToBackForPlacement(placement);
    const int counter = impressionsBeforeBackToBack[placement];
    Logger::Log("[SVDSDK][Ads] Back to back interstitial counter is {}", counter);
    Logger::Log("[SVDSDK][Ads] Show adunit \"{}\" tag \"{}\" mediation \"{}\"", unit->AdUnitId(), unit->Tag(), unit->Mediation());
    // Both conditions are needed: a counter at 0 stays there through mediation ads until a
    // post-bid ad is shown at the placement.
    const bool backToBack = unit->Mediation() == postbidAdProvider->Name() && counter == 0;
    const Engine::Task<bool> task = completion.Task();
    if (backToBack) {
        unit->Show([this, placement, parameters, completion, alive = std::weak_ptr<bool>(m_alive)](bool) {
            if (!alive.expired()) CompleteBackToBack(placement, parameters, completion);
        });
    } else {
        // The weak pointer guards against a manager destroyed while the ad is on screen: its
        // members are then left alone, yet the caller's task still completes. The unit's flag is
        // ignored, as an interstitial earns nothing.
        unit->Show([this, placement, adInfo, completion, alive = std::weak_ptr<bool>(m_alive)](bool) {
            if (!alive.expired()) CompleteInterstitial(placement, adInfo);
            completion.TrySetResult(true);
        });
    }
    return AdShowResult{true, adInfo, task};
}

// A placement that is not configured gives -1. That value is not 0 and is not counted down, so
// such a placement gets no back-to-back pair.
int AdManager::ImpressionsBeforeBackToBackForPlacement(const std::string& placement) const {
    const auto& placements = Config().Placements;
    if (!placements) return -1;
    const auto it = placements->find(placement);
    return it == placements->end() ? -1 : it->second.BackToBackFrequency;
}

// Uses find because operator[] would insert a 0, which the next show would take as a finished
// countdown instead of reading the configured frequency.
std::optional<int> AdManager::ImpressionsBeforeBackToBack(const std::string& placement) const {
    const auto it = impressionsBeforeBackToBack.find(placement);
    if (it == impressionsBeforeBackToBack.end()) return std::nullopt;
    return it->second;
}

void AdManager::CompleteInterstitial(const std::string& placement, const AdInfo& adInfo) {
    Logger::Log("[SVDSDK][Ads] ShowInterstitial finished");
    // Counts down to 0 and stops there. A frequency of 2 goes 2, 1, 0 over two shows, and the
    // third becomes a pair if its ad is post-bid; a negative counter stays as it is.
    if (int& counter = impressionsBeforeBackToBack[placement]; counter > 0) --counter;
    if (AdBlocker) AdBlocker->Disable();
    adsConfigManager->InterstitialShown(adInfo.AdUnit);
    SetSuccessfulShowCrashMetadata(adInfo);
    RestartAudioOutput();
}

void AdManager::CompleteBackToBack(const std::string& placement, std::shared_ptr<Analytics::ObjectPayload> parameters,
                                   Engine::TaskCompletionSource<bool> completion) {
    Logger::Log("[SVDSDK][Ads] Only first interstitial finished");
    const int frequency = ImpressionsBeforeBackToBackForPlacement(placement);
    // The reset must come before the second show, which would otherwise see 0 and could start
    // another pair. The extra 1 makes up for the countdown in the second ad's completion: with a
    // frequency of 2 the counter becomes 3 and is 2 again when the pair ends.
    impressionsBeforeBackToBack[placement] = frequency >= 0 ? frequency + 1 : frequency;
    // Picks a fresh unit and hands on the first show's parameter map, so the caller's custom
    // values are there for the second ad too.
    const AdShowResult second = ShowInterstitialInternal(CreateInterstitialAdData(placement, std::move(parameters)));
    if (second.WasShown) {
        // The second show's own completion lifts the blocker; here the first caller's task is just
        // tied to the second one. Nobody awaits this helper, which catches what the second task
        // throws.
        CompleteAfter(second.Task, completion).Forget();
        return;
    }
    // No second ad means no second completion, so the blocker is lifted here. The caller still
    // gets true for the first ad.
    if (AdBlocker) AdBlocker->Disable();
    completion.TrySetResult(true);
}

// Follows the interstitial sequence with its own counters and parameter map, but has no
// back-to-back pair, and its task carries the unit's earned flag.
AdShowResult AdManager::ShowRewardedVideoInternal(const AdData& data) {
    ++RewardedShowCount;
    RewardedCustomAnalyticsParams = DictionaryMergeEx::Merge(data.CustomAnalyticsParams, ShowFields(RewardedShowCount, data));
    const std::shared_ptr<Analytics::ObjectPayload> parameters = RewardedCustomAnalyticsParams;
    LogRewardedVideoEvent(AnalyticEvents::AdCallRewarded);
    const auto refuse = [this](const char* event, const char* reason) {
        LogRewardedVideoEvent(event);
        Logger::LogWarning("[SVDSDK][Ads] ShowRewardedVideo failed. Reason: {}", reason);
        return NotShown();
    };
    if (!m_initialized) return refuse(AnalyticEvents::AdCallFailNotInitializedRewarded, AdFailureReasons::NotInitialized);
    if (!RewardedVideoAdsAvailable()) return refuse(AnalyticEvents::AdCallFailNotEnabledRewarded, AdFailureReasons::NotEnabled);
    const std::shared_ptr<IAdUnit> unit = data.AdUnit;
    // The same second look as for interstitials: the unit may be the fallback, have expired or
    // have been picked some time ago.
    if (!IsLoaded(unit)) {
        const bool loading = unit && unit->IsLoading();
        LogRewardedVideoEvent(loading ? AnalyticEvents::AdCallFailStillLoadingRewarded : AnalyticEvents::AdCallFailNoAdToShowRewarded);
        RequestRewardedVideo();
        Logger::LogWarning("[SVDSDK][Ads] ShowRewardedVideo failed. Reason: {}", AdFailureReasons::NothingToShow);
        return NotShown();
    }

    const AdInfo adInfo = unit->AdInfo();
    AddUnitFields(*parameters, *unit, adInfo);
    LogRewardedVideoEvent(AnalyticEvents::AdCallSuccessRewarded);
    SetShowCrashMetadata("rewarded", adInfo);
    RewardedShownTime = Engine::DateTime::UtcNow();
    SettingsStoreEx::SetDateTime(Engine::Runtime::Current().Settings(), RewardedShownTimePrefsKey, RewardedShownTime);
    ++RewardedShowSuccessCount;
    Engine::TaskCompletionSource<bool> completion;
    if (AdBlocker) AdBlocker->Enable();
    UnsubscribeFromAdUnitShowEvents(*unit);
    SubscribeToShowEvents(*unit, false);
    const Engine::Task<bool> task = completion.Task();
    // The placement is captured by value because data may be a temporary that ends with the
    // calling statement. The earned flag reaches the caller even if the manager has been destroyed
    // meanwhile.
    unit->Show([this, placement = data.Placement, adInfo, completion, alive = std::weak_ptr<bool>(m_alive)](bool earned) {
        if (!alive.expired()) {
            Logger::Log("[SVDSDK][Ads] ShowRewardedVideo finished");
            if (AdBlocker) AdBlocker->Disable();
            adsConfigManager->RewardedVideoShown(placement);
            SetSuccessfulShowCrashMetadata(adInfo);
            RestartAudioOutput();
        }
        completion.TrySetResult(earned);
    });
    return AdShowResult{true, adInfo, task};
}

void AdManager::RestartAudioOutput() const {
    // Calling an empty std::function throws, hence the test.
    if (m_services.restartAudioOutput) m_services.restartAudioOutput();
}

void AdManager::UnsubscribeFromAdUnitShowEvents(IAdUnit& unit) {
    unit.OnShown.Remove(this);
    unit.OnClicked.Remove(this);
    unit.OnHidden.Remove(this);
    unit.OnFailedToDisplay.Remove(this);
}

// The flag is the kind that was requested, not the kind of the unit: a rewarded unit shown in
// place of an interstitial logs interstitial events and counts as an interstitial impression.
void AdManager::SubscribeToShowEvents(IAdUnit& unit, bool interstitial) {
    // The handlers know which unit delivered the event (the impression's stand-in mediation).
    const IAdUnit* delivering = &unit;
    const auto delivered = [this, delivering](auto handler) {
        return [this, delivering, handler](const auto& info) {
            // The previous unit is put back afterwards, so an event raised inside another unit's
            // handler does not leave the outer handler with the wrong unit.
            const IAdUnit* previous = std::exchange(m_deliveringUnit, delivering);
            (this->*handler)(info);
            m_deliveringUnit = previous;
        };
    };
    if (interstitial) {
        unit.OnShown.Add(this, delivered(&AdManager::AdProvider_InterstitialAdShown));
        unit.OnClicked.Add(this, delivered(&AdManager::AdProvider_InterstitialAdClicked));
        unit.OnHidden.Add(this, delivered(&AdManager::AdProvider_InterstitialAdHidden));
        unit.OnFailedToDisplay.Add(this, delivered(&AdManager::AdProvider_InterstitialAdFailedToDisplay));
    } else {
        unit.OnShown.Add(this, delivered(&AdManager::AdProvider_RewardedAdShown));
        unit.OnClicked.Add(this, delivered(&AdManager::AdProvider_RewardedAdClicked));
        unit.OnHidden.Add(this, delivered(&AdManager::AdProvider_RewardedAdHidden));
        unit.OnFailedToDisplay.Add(this, delivered(&AdManager::AdProvider_RewardedAdFailedToDisplay));
    }
}

// The first match wins and interstitials are searched first. The units are used without a null
// check, so the lists must not hold null.
std::shared_ptr<IAdUnit> AdManager::FindAdUnitById(const std::string& adUnitId) const {
    for (const auto& unit : interstitialAdUnits)
        if (unit->AdUnitId() == adUnitId) return unit;
    for (const auto& unit : rewardedVideoAdUnits)
        if (unit->AdUnitId() == adUnitId) return unit;
    return nullptr;
}

// The unit listed under the shown id decides. An id that matches no listed unit falls back to the
// one that raised the event, and without either the name is empty.
std::string AdManager::ShownMediation(const AdInfo& adInfo, const IAdUnit* deliveringUnit) const {
    if (const auto unit = FindAdUnitById(adInfo.AdUnit)) return unit->Mediation();
    return deliveringUnit ? deliveringUnit->Mediation() : std::string();
}

void AdManager::AdProvider_InterstitialAdShown(const AdInfo& adInfo) {
    const std::string mediation = ShownMediation(adInfo, m_deliveringUnit);
    ReportInterstitialImpression(adInfo, mediation);
    // Counts impressions, not show calls, for the limit in PickInterstitialAdUnit: post-bid,
    // post-bid, mediation gives 1, 2, 0. Rewarded impressions leave the run unchanged.
    if (postbidAdProvider && mediation == postbidAdProvider->Name()) ++consecutivePostbidAdsShown;
    else consecutivePostbidAdsShown = 0;
}

void AdManager::AdProvider_RewardedAdShown(const AdInfo& adInfo) {
    ReportRewardedImpression(adInfo, ShownMediation(adInfo, m_deliveringUnit));
}

void AdManager::AdProvider_InterstitialAdClicked(const AdInfo&) { LogInterstitialEvent(AnalyticEvents::AdClickInterstitial); }

void AdManager::AdProvider_RewardedAdClicked(const AdInfo&) { LogRewardedVideoEvent(AnalyticEvents::AdClickRewarded); }

void AdManager::LogClose(bool interstitial) {
    Analytics::ObjectPayload& parameters = interstitial ? *InterstitialCustomAnalyticsParams : *RewardedCustomAnalyticsParams;
    // Only the blocking service names a close reason; it is not on this platform.
    if (interstitial) parameters.Set("close_reason", Engine::Json(nullptr));
    const Engine::DateTime shown = interstitial ? InterstitialShownTime : RewardedShownTime;
    parameters.Set("time", (Engine::DateTime::UtcNow() - shown).TotalMilliseconds());
    if (interstitial) LogInterstitialEvent(AnalyticEvents::AdCloseInterstitial);
    else LogRewardedVideoEvent(AnalyticEvents::AdCloseRewarded);
}

void AdManager::AdProvider_InterstitialAdHidden(const AdInfo&) { LogClose(true); }

void AdManager::AdProvider_RewardedAdHidden(const AdInfo&) { LogClose(false); }

void AdManager::AdProvider_InterstitialAdFailedToDisplay(const ErrorInfo& errorInfo) {
    // The message stays in the map, so later events of the same show carry it too.
    InterstitialCustomAnalyticsParams->Set("error", errorInfo.Message);
    LogInterstitialEvent(AnalyticEvents::AdFailedToDisplayInterstitial);
}

void AdManager::AdProvider_RewardedAdFailedToDisplay(const ErrorInfo& errorInfo) {
    RewardedCustomAnalyticsParams->Set("error", errorInfo.Message);
    LogRewardedVideoEvent(AnalyticEvents::AdFailedToDisplayRewarded);
}

} // namespace SolVendar::Ads
