#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "packages/ads/Providers/AdInfo.h"
#include "packages/ads/Providers/AdUnitSettings.h"
#include "packages/ads/Providers/BannerPosition.h"
#include "packages/ads/Providers/IAdUnit.h"

namespace SolVendar::Ads {

class AdManager;

// An advertising SDK behind the manager: its unit lists, the provider-wide handler lists its
// units listen to, and the operations the units and the manager call.
// - A request later raises …AdLoaded or …AdFailedToLoad naming the requested id.
// - A show raises …AdShown at the impression, …AdClicked, then …AdHidden or
//   …AdFailedToDisplay, and calls its completion after either.
// - CheckIf…Expired: when the unit is loaded but the provider holds no ready ad for the id, the
//   provider clears the unit's IsLoaded, then raises …AdExpired (every unit of the kind hears it).
// The handler lists may be changed by a handler while raised. Main thread only.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    std::vector<std::shared_ptr<IAdUnit>> Interstitials;
    std::vector<std::shared_ptr<IAdUnit>> RewardedVideos;

    Engine::Event<const AdInfo&> InterstitialAdClicked;
    Engine::Event<const AdInfo&> InterstitialAdShown;
    Engine::Event<const AdInfo&> InterstitialAdHidden;
    Engine::Event<const AdInfo&> InterstitialAdLoaded;
    Engine::Event<const ErrorInfo&> InterstitialAdFailedToLoad;
    Engine::Event<const ErrorInfo&> InterstitialAdFailedToDisplay;
    Engine::Event<> InterstitialAdExpired;
    Engine::Event<const AdInfo&> RewardedAdClicked;
    Engine::Event<const AdInfo&> RewardedAdShown;
    Engine::Event<const AdInfo&> RewardedAdHidden;
    Engine::Event<const AdInfo&> RewardedAdLoaded;
    Engine::Event<const ErrorInfo&> RewardedAdFailedToLoad;
    Engine::Event<const ErrorInfo&> RewardedAdFailedToDisplay;
    Engine::Event<> RewardedAdExpired;
    Engine::Event<const AdInfo&> BannerAdClicked;
    Engine::Event<const AdInfo&> BannerAdLoaded;

    AdManager* adManager = nullptr;
    // When set and answering non-empty text, this provider's interstitial units use it as id.
    std::function<std::string()> InterstitialAdUnitOverride;

    virtual void ReloadInterstitialAdUnits() {}
    virtual void ReloadRewardedVideoAdUnits() {}
    virtual bool Initialized() const { return m_initialized; }
    virtual void SetInitialized(bool initialized) { m_initialized = initialized; }
    // "max", "google_postbid" or "dummy"; also the Mediation label of the provider's units.
    virtual std::string Name() const = 0;
    virtual std::string LogPrefix() const { return {}; }
    // Stores the manager; every provider calls it first.
    virtual Engine::Task<> Init(AdManager& manager);
    virtual void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, std::function<void()> completion) = 0;
    virtual void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completion) = 0;
    virtual void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) = 0;
    virtual void ShowBanner(BannerPosition position, float cpmFloor) = 0;
    virtual void HideBanner() = 0;
    virtual BannerType GetBannerType() const { return BannerType::Banner; }
    virtual void SetGDPRConsentStatus(bool) {}
    virtual void ShowMediationDebugger() {}

private:
    bool m_initialized = false;
};

} // namespace SolVendar::Ads
