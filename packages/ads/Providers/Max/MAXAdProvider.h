#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/Max/IMediationSdk.h"
#include "packages/ads/Providers/Max/IPreBidSdk.h"

namespace SolVendar::Ads {

// The default provider: the mediation SDK with the pre-bid SDK bidding for the run's first
// interstitial and for every banner created. Units come from "max_interstitials" /
// "max_rewarded_videos" or one "default" unit over the remote id keys. Each SDK callback is
// guarded: an exception is logged and swallowed. Main thread only.
class MAXAdProvider final : public AdProvider {
public:
    static constexpr const char* MaxCpmFloorKey = "jC7Fp";
    static constexpr const char* MaxDisableAutoRetriesKey = "disable_auto_retries";

    // externalId gives the player's id for the SDK (the game-server client's external id).
    MAXAdProvider(std::shared_ptr<IMediationSdk> sdk, std::shared_ptr<IPreBidSdk> preBid, std::function<std::string()> externalId);
    ~MAXAdProvider() override;

    void ReloadInterstitialAdUnits() override;
    void ReloadRewardedVideoAdUnits() override;
    std::string Name() const override { return "max"; }
    std::string LogPrefix() const override { return "[AppLovinSdk] SVD"; }
    Engine::Task<> Init(AdManager& manager) override;
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
    void ShowInterstitial(const std::string& adUnitId, std::function<void()> completion) override;
    void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completion) override;
    void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) override;
    void ShowBanner(BannerPosition position, float cpmFloor) override;
    void HideBanner() override;
    BannerType GetBannerType() const override;
    void SetGDPRConsentStatus(bool consent) override;
    void ShowMediationDebugger() override;

    static AdInfo ConvertAdInfo(const std::string& adUnitId, const MediationSdkAdInfo* info);
    // The floor as culture-invariant shortest decimal text ("1.5").
    static std::string InvariantText(float value);

private:
    void DisableSequentialLoadingForAdUnits();
    void InitializeAmazon();
    void LoadAmazonInterstitial(const std::string& adUnitId);
    void CreateAmazonBanner();
    void SubscribeToSdk();
    std::string RemoteText(const char* key) const;
    bool RemoteBool(const char* key, bool fallback) const;

    std::shared_ptr<IMediationSdk> sdk;
    std::shared_ptr<IPreBidSdk> preBid;
    std::function<std::string()> externalId;
    std::vector<Engine::Connection> sdkConnections;

    Engine::TaskCompletionSource<bool> initTCS;
    bool amazonSdkInitialized = false;
    std::function<void()> interstitialCallback;
    bool isFirstInterstitialLoad = true;
    std::function<void()> rewardedVideoCallback;
    bool rewardedVideoResult = false;
    std::string currentBannerAdUnit;
    bool bannerCreated = false;
    BannerPosition bannerCreatedForPosition = static_cast<BannerPosition>(0);
    std::shared_ptr<IPreBidRequest> bannerAdRequest;
    float bannerCachedCpmFloor = -1.0f;
};

} // namespace SolVendar::Ads
