/*
 * Supplies the constant texts that the constructor hands to AdUnit and picks the slot's id,
 * preferring the provider's override.
 */
#include "packages/ads/Units/InterstitialAdUnit.h"

#include "packages/ads/Analytics/AnalyticEvents.h"

namespace SolVendar::Ads {

const AdUnit::Kind InterstitialAdUnit::Texts{true,
                                             "interstitial",
                                             "interstitial",
                                             AnalyticEvents::AdRequestInterstitial,
                                             AnalyticEvents::AdRequestSuccessInterstitial,
                                             AnalyticEvents::AdRequestFailedToLoadInterstitial,
                                             AnalyticEvents::AdExpiredInterstitial};

std::string InterstitialAdUnit::GetAdUnitId() const {
    // The override is optional, so it is tested before the call; an empty answer falls through to
    // the settings' id instead of becoming the id.
    if (adProvider.InterstitialAdUnitOverride) {
        std::string id = adProvider.InterstitialAdUnitOverride();
        if (!id.empty()) return id;
    }
    return settings->AdUnitId();
}

} // namespace SolVendar::Ads
