#pragma once

#include "packages/ads/AdManager/AdData.h"
#include "packages/ads/AdManager/AdManager.h"

namespace SolVendar::Ads {

// A show prepared now (the unit chosen when the wrapper is made) and run when the caller
// calls Show; nothing waits in time.
class IDelayedAdWrapper {
public:
    virtual ~IDelayedAdWrapper() = default;
    virtual AdShowResult Show() = 0;
};

// Show runs the manager's show sequence of its kind on the prepared data (no placement check).
template <AdShowResult (AdManager::*ShowOfKind)(const AdData&)>
class DelayedAdWrapper final : public IDelayedAdWrapper {
public:
    DelayedAdWrapper(AdManager& adManager, AdData adData) : m_adManager(adManager), m_adData(std::move(adData)) {}
    AdShowResult Show() override { return (m_adManager.*ShowOfKind)(m_adData); }

private:
    AdManager& m_adManager;
    AdData m_adData;
};

using DelayedInterstitialWrapper = DelayedAdWrapper<&AdManager::ShowInterstitialInternal>;
using DelayedRewardedWrapper = DelayedAdWrapper<&AdManager::ShowRewardedVideoInternal>;

} // namespace SolVendar::Ads
