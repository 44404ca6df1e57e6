#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/Google/IPostBidBridge.h"

namespace Engine {
class GameObject;
}

namespace SolVendar::Ads {

struct PostBidAdConfig;

// The post-bid provider: asks the bridge for an ad paying more than the mediation ad in hand,
// at a floor from the base CPM the manager sets (fixed, range or waterfall; see CpmHelper).
// The bridge's answers arrive as JSON messages through the callbacks object. A failing bridge
// call is reported as a failed load or display, never left pending. Main thread only.
class GoogleAdProvider final : public AdProvider {
public:
    static constexpr std::size_t MaxMessageBytes = 64 * 1024;

    // Receives the bridge's messages on the object "SolvendarGoogleAdProviderCallbacks".
    class CallbackHelper final : public Engine::Behaviour {
    public:
        std::function<void(const std::string&)> Callback;
        void MessageFromNative(const std::string& text) {
            if (Callback) Callback(text);
        }

    protected:
        bool OnNativeMessage(const std::string& method, const std::string& text) override;
    };

    explicit GoogleAdProvider(std::shared_ptr<IPostBidBridge> bridge);
    ~GoogleAdProvider() override;

    int InterstitialCpmRangeAdjustmentSteps = 0;
    int InterstitialWaterfallLine = 0;
    float InterstitialCpmFloor = -1.0f;
    int RewardedVideoCpmRangeAdjustmentSteps = 0;
    int RewardedWaterfallLine = 0;
    float RewardedVideoCpmFloor = -1.0f;

    std::string Name() const override { return "google_postbid"; }
    Engine::Task<> Init(AdManager& manager) override;
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
    void ShowInterstitial(const std::string& adUnitId, std::function<void()> completion) override;
    void CheckIfInterstitialExpired(const std::string&, IAdUnit&) override {}
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completion) override;
    void CheckIfRewardedVideoExpired(const std::string&, IAdUnit&) override {}
    void ShowBanner(BannerPosition, float) override {}
    void HideBanner() override {}

    // One bridge message; bad input is logged and dropped, nothing is thrown.
    void ProcessCallback(const std::string& json);
    // The floors the units read at each request.
    float InterstitialFloor() const;
    float RewardedVideoFloor() const;

    static AdInfo ConvertAdInfo(const Engine::Json& message);
    static Engine::Json FakePayloadForAdUnit(const std::string& adUnitId);
    void DebugLoadInterstitial(const std::string& adUnitId);
    void DebugFailToLoadInterstitial(const std::string& adUnitId);
    void DebugLoadRewardedVideo(const std::string& adUnitId);
    void DebugFailToLoadRewardedVideo(const std::string& adUnitId);

private:
    float Floor(bool rewarded) const;
    const PostBidAdConfig* Section(bool rewarded) const;
    void Handle(const std::string& action, const Engine::Json& message);
    void AdjustAfterLoad(bool rewarded, bool loaded);

    std::shared_ptr<IPostBidBridge> bridge;
    std::function<void()> interstitialCallback;
    bool rewardedVideoResult = false;
    std::function<void(bool)> rewardedVideoCallback;
    Engine::Ref<CallbackHelper> callbacks;
};

} // namespace SolVendar::Ads
