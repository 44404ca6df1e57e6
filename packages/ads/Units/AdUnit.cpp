/*
 * Carries one ad unit from request through load and show, turning the provider's events into unit
 * state, analytics events and calls to the handler slots. The provider raises its events for all
 * units of a kind, so m_adUnitId decides which ones belong here. Request fixes that id and the
 * floor, Loaded or FailedToLoad ends the loading state, and Show ends the loaded state. Analytics
 * are sent only while the provider has a manager; the state changes and handlers work without one.
 */
#include "packages/ads/Units/AdUnit.h"

#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::Ads {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

// The kind and the provider are kept by reference and must outlive the unit. m_adUnitId stays
// empty here, since a virtual GetAdUnitId call would not reach a derived override during base
// construction; TakeInitialAdUnitId fills it in later.
AdUnit::AdUnit(const Kind& kind, AdProvider& provider, std::string tag, std::shared_ptr<IAdUnitSettings> unitSettings)
    : adProvider(provider), settings(std::move(unitSettings)), m_kind(kind), m_tag(std::move(tag)), m_mediation(provider.Name()) {
    const bool i = kind.interstitial;
    // Captures which slot to use, not its current handler, so handlers assigned after construction
    // are found when the event arrives. With empties set, the ad info is cleared first and the
    // handler already sees the unit as empty, while its argument still describes the ad.
    const auto filtered = [this](IAdUnit::AdInfoHandler IAdUnit::*slot, bool empties) {
        return [this, slot, empties](const Ads::AdInfo& info) {
            if (info.AdUnit != m_adUnitId) return;
            if (empties) m_adInfo = EmptyInfo();
            if (this->*slot) (this->*slot)(info);
        };
    };
    m_connections.push_back((i ? adProvider.InterstitialAdLoaded : adProvider.RewardedAdLoaded).Connect([this](const Ads::AdInfo& info) {
        Loaded(info);
    }));
    m_connections.push_back((i ? adProvider.InterstitialAdFailedToLoad : adProvider.RewardedAdFailedToLoad)
                                .Connect([this](const ErrorInfo& error) { FailedToLoad(error); }));
    m_connections.push_back((i ? adProvider.InterstitialAdExpired : adProvider.RewardedAdExpired).Connect([this] { Expired(); }));
    m_connections.push_back((i ? adProvider.InterstitialAdShown : adProvider.RewardedAdShown).Connect(filtered(&IAdUnit::OnShown, false)));
    m_connections.push_back(
        (i ? adProvider.InterstitialAdClicked : adProvider.RewardedAdClicked).Connect(filtered(&IAdUnit::OnClicked, false)));
    m_connections.push_back((i ? adProvider.InterstitialAdHidden : adProvider.RewardedAdHidden).Connect(filtered(&IAdUnit::OnHidden, true)));
    m_connections.push_back((i ? adProvider.InterstitialAdFailedToDisplay : adProvider.RewardedAdFailedToDisplay)
                                .Connect([this](const ErrorInfo& error) {
                                    if (error.AdUnit != m_adUnitId) return;
                                    m_adInfo = EmptyInfo();
                                    if (OnFailedToDisplay) OnFailedToDisplay(error);
                                }));
}

void AdUnit::Request(int retryCount) {
    Logger::Log("[SVDSDK][Ads] Request {} {} \"{}\"", m_kind.word, m_mediation, m_adUnitId);
    // Tests the id the settings give now, not the stored one, so a unit whose id arrived after
    // construction can be requested.
    if (GetAdUnitId().empty() || m_isLoading || m_isLoaded) {
        Logger::Log("[SVDSDK][Ads] Request {} skipped: configured={} loading={} loaded={}", m_kind.word, BoolText(IsConfigured()),
                    BoolText(m_isLoading), BoolText(m_isLoaded));
        return;
    }
    AdManager* manager = Manager();
    if (manager) {
        // The counter belongs to the manager and is shared by its units of this kind. If it stands
        // at 4, this request becomes 5, and requestCount keeps the 5 for the result event even if
        // another unit moves the counter on.
        int& counter = m_kind.interstitial ? manager->InterstitialRequestCount : manager->RewardedRequestCount;
        ++counter;
        m_funnelId = manager->Stats().NextFunnelId();
        requestCount = counter;
    }
    // Set before the provider is called, because its answers are matched against this id and the
    // result events report this floor.
    m_adUnitId = GetAdUnitId();
    m_cpmFloor = settings->CpmFloor();
    if (manager)
        manager->LogEvent(m_kind.requestEvent, Analytics::MakePayload({{"count", requestCount},
                                                                        {"adunit", m_adUnitId},
                                                                        {"adunit_tag", m_tag},
                                                                        {"funnel_id", m_funnelId},
                                                                        {"request_slot_id", SlotText()},
                                                                        {"retry_count", retryCount},
                                                                        {"cpm_floor", m_cpmFloor},
                                                                        {"mediation", m_mediation}}));
    m_requestStartedTime = Engine::DateTime::UtcNow();
    // Before the provider is initialised the request is still counted and its event sent, but
    // nothing loads. The loading flag stays false, so a later Request is not skipped.
    if (!adProvider.Initialized() || m_adUnitId.empty()) return;
    // Raised before the call because a provider may answer inside it; setting the flag afterwards
    // would leave the unit loading for good and block later requests.
    m_isLoading = true;
    if (m_kind.interstitial) adProvider.RequestInterstitial(m_adUnitId, m_cpmFloor, *settings);
    else adProvider.RequestRewardedVideo(m_adUnitId, m_cpmFloor, *settings);
}

void AdUnit::Loaded(const Ads::AdInfo& adInfo) {
    if (adInfo.AdUnit != m_adUnitId) return;
    // State is updated before the event and the handler, so a handler that reads the unit sees it
    // loaded, with the new ad info.
    m_adInfo = adInfo;
    m_isLoading = false;
    m_isLoaded = true;
    Logger::Log("[SVDSDK][Ads] Loaded {} {} \"{}\"", m_kind.word, m_mediation, m_adUnitId);
    if (AdManager* manager = Manager()) {
        auto payload = ResultPayload();
        AdManager::SetAdInfoAnalyticsPayload(*payload, adInfo);
        manager->LogEvent(m_kind.successEvent, payload);
    }
    if (OnLoaded) OnLoaded(adInfo);
}

void AdUnit::FailedToLoad(const ErrorInfo& errorInfo) {
    if (errorInfo.AdUnit != m_adUnitId) return;
    // Both flags are down before the handler runs, so it can call Request again directly without
    // being skipped.
    m_isLoading = false;
    m_isLoaded = false;
    m_adInfo = EmptyInfo();
    Logger::Log("[SVDSDK][Ads] Failed to load {} {} \"{}\"", m_kind.word, m_mediation, m_adUnitId);
    if (AdManager* manager = Manager()) {
        auto payload = Analytics::MakePayload({{"count", requestCount}, {"adunit", errorInfo.AdUnit}});
        const auto result = ResultPayload();
        // The common fields are merged over the first two; count appears in both with the same
        // value, so overwriting it changes nothing.
        for (const auto& [key, value] : *result) payload->Set(key, value);
        payload->Set("error", errorInfo.Message);
        manager->LogEvent(m_kind.failedEvent, payload);
    }
    if (OnFailedToLoad) OnFailedToLoad(errorInfo);
}

// Fields shared by the success and failure events. The time runs from the moment Request stored to
// now: an answer 1.5 seconds later gives 1500.
std::shared_ptr<Analytics::ObjectPayload> AdUnit::ResultPayload() const {
    return Analytics::MakePayload({{"count", requestCount},
                                   {"time", (Engine::DateTime::UtcNow() - m_requestStartedTime).TotalMilliseconds()},
                                   {"funnel_id", m_funnelId},
                                   {"request_slot_id", SlotText()},
                                   {"adunit_tag", m_tag},
                                   {"cpm_floor", m_cpmFloor},
                                   {"mediation", m_mediation}});
}

void AdUnit::Expired() {
    // The expiry names no unit: a unit still loaded keeps its ad.
    if (!m_isLoaded) m_adInfo = EmptyInfo();
    if (AdManager* manager = Manager())
        manager->LogEvent(m_kind.expiredEvent,
                          Analytics::MakePayload({{"adunit", m_adUnitId}, {"adunit_tag", m_tag}, {"mediation", m_mediation}}));
    if (OnExpired) OnExpired();
}

// Hands the provider the unit itself along with its id. Nothing changes here; Expired later goes
// by whatever m_isLoaded holds when the event arrives.
void AdUnit::CheckIfExpired() {
    if (m_kind.interstitial) adProvider.CheckIfInterstitialExpired(m_adUnitId, *this);
    else adProvider.CheckIfRewardedVideoExpired(m_adUnitId, *this);
}

void AdUnit::Show(std::function<void(bool)> completion) {
    // Cleared before the provider is called, so a Request made from a handler during the show is
    // not skipped as already loaded. The ad info stays until the ad is hidden or fails to display,
    // leaving it readable for shown and clicked handlers.
    m_isLoaded = false;
    if (m_kind.interstitial) {
        // An interstitial's completion carries no result, so it is reported as true; a rewarded
        // video passes on whether the reward was earned. Neither wrapper refers to the unit.
        adProvider.ShowInterstitial(m_adUnitId, [completion] {
            if (completion) completion(true);
        });
    } else {
        adProvider.ShowRewardedVideo(m_adUnitId, [completion](bool earned) {
            if (completion) completion(earned);
        });
    }
}

// Final for the unit: nothing subscribes again, so later provider events do not reach it. A
// completion already passed to Show is held by the provider and is not cancelled here.
void AdUnit::Destroy() {
    OnLoaded = nullptr;
    OnFailedToLoad = nullptr;
    OnShown = nullptr;
    OnClicked = nullptr;
    OnHidden = nullptr;
    OnFailedToDisplay = nullptr;
    OnExpired = nullptr;
    m_connections.clear();
}

} // namespace SolVendar::Ads
