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

// Show runs the manager's interstitial show with the prepared data, its result unchanged.
class DelayedInterstitialWrapper final : public IDelayedAdWrapper {
public:
    DelayedInterstitialWrapper(AdManager& adManager, AdData adData) : m_adManager(adManager), m_adData(std::move(adData)) {}
    AdShowResult Show() override { return m_adManager.ShowInterstitial(m_adData.Placement, m_adData.CustomParams); }

private:
    AdManager& m_adManager;
    AdData m_adData;
};

// The same for a rewarded video.
class DelayedRewardedWrapper final : public IDelayedAdWrapper {
public:
    DelayedRewardedWrapper(AdManager& adManager, AdData adData) : m_adManager(adManager), m_adData(std::move(adData)) {}
    AdShowResult Show() override { return m_adManager.ShowRewardedVideo(m_adData.Placement, m_adData.CustomParams); }

private:
    AdManager& m_adManager;
    AdData m_adData;
};

} // namespace SolVendar::Ads
