#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "packages/ads/Providers/AdProvider.h"

namespace SolVendar::Ads {

// A provider that loads, shows, fails or expires nothing unless its debug operations drive it
// (tests and the developer tools). Its units are built like the mediation provider's; a show
// raises shown, clicked and hidden synchronously. Main thread only.
class DummyAdProvider final : public AdProvider {
public:
    static constexpr const char* InterstitialAdUnit = "dummy_interstitial";
    static constexpr const char* RewardedVideoAdUnit = "dummy_rewarded";
    static constexpr const char* InterstitialIdKey = "ads_dummy_interstitial_id";
    static constexpr const char* RewardedVideoIdKey = "ads_dummy_rewarded_id";
    static constexpr const char* InterstitialCpmFloorKey = "ads_interstitial_cpm_floor";
    static constexpr const char* RewardedVideoCpmFloorKey = "ads_rewarded_cpm_floor";
    static constexpr const char* FailureMessage = "FAILED";

    ~DummyAdProvider() override;

    // The Mediation label given to every unit at a reload.
    std::string CustomAdUnitMediation = "dummy";
    // The provider initialised last (none once it is destroyed).
    static DummyAdProvider* Instance() { return s_instance; }

    const AdInfo& InterstitialAdInfo() const { return interstitialAdInfo; }
    const AdInfo& RewardedVideoAdInfo() const { return rewardedVideoAdInfo; }

    void ReloadInterstitialAdUnits() override;
    void ReloadRewardedVideoAdUnits() override;
    std::string Name() const override { return "dummy"; }
    Engine::Task<> Init(AdManager& manager) override;
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
    void ShowInterstitial(const std::string& adUnitId, std::function<void()> completion) override;
    void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completion) override;
    void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) override;
    void ShowBanner(BannerPosition, float) override {}
    void HideBanner() override {}

    // The last requested id, or "dummy_interstitial" when none was requested.
    void DebugLoadInterstitial(std::optional<AdInfo> adInfo = std::nullopt);
    // No info given: one with empty fields and revenue 0. Its AdUnit becomes adUnitId.
    void DebugLoadInterstitial(const std::string& adUnitId, std::optional<AdInfo> adInfo);
    void DebugFailToLoadInterstitial(const std::string& adUnitId = InterstitialAdUnit);
    void DebugFailedToDisplayInterstitial() { shouldFailToDisplayInterstitial = true; }
    void DebugInvokeInterstitialAdClickedDuringShow() { shouldInvokeInterstitialAdClicked = true; }
    void DebugLoadRewardedVideo(std::optional<AdInfo> adInfo = std::nullopt);
    void DebugLoadRewardedVideo(const std::string& adUnitId, std::optional<AdInfo> adInfo);
    void DebugFailToLoadRewardedVideo(const std::string& adUnitId = RewardedVideoAdUnit);
    void DebugFailedToDisplayRewarded() { shouldFailToDisplayRewarded = true; }
    void DebugInvokeRewardedAdClickedDuringShow() { shouldInvokeRewardedAdClicked = true; }
    // The next expiry check of that id (either kind) finds it expired.
    void DebugExpireAdUnit(const std::string& adUnitId) { expiredAdUnits.insert(adUnitId); }

private:
    std::string RemoteText(const char* key, const char* fallback) const;
    float RemoteFloat(const char* key, float fallback) const;

    static inline DummyAdProvider* s_instance = nullptr;
    std::string requestedInterstitialAdUnitId;
    AdInfo interstitialAdInfo;
    bool shouldFailToDisplayInterstitial = false;
    bool shouldInvokeInterstitialAdClicked = false;
    std::set<std::string> expiredAdUnits;
    std::string requestedRewardedVideoAdUnitId;
    AdInfo rewardedVideoAdInfo;
    bool shouldFailToDisplayRewarded = false;
    bool shouldInvokeRewardedAdClicked = false;
};

} // namespace SolVendar::Ads
