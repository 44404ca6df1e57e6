/*
 * Supplies the constant texts that the constructor hands to AdUnit; the class overrides no id
 * lookup, so the base's GetAdUnitId applies, and the leading flag is false where the interstitial
 * slot has true.
 */
#include "packages/ads/Units/RewardedVideoAdUnit.h"

#include "packages/ads/Analytics/AnalyticEvents.h"

namespace SolVendar::Ads {

const AdUnit::Kind RewardedVideoAdUnit::Texts{false,
                                              "rewarded video",
                                              "rewarded",
                                              AnalyticEvents::AdRequestRewarded,
                                              AnalyticEvents::AdRequestSuccessRewarded,
                                              AnalyticEvents::AdRequestFailedToLoadRewarded,
                                              AnalyticEvents::AdExpiredRewarded};

} // namespace SolVendar::Ads
