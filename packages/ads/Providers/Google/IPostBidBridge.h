#pragma once

#include <optional>
#include <string>

namespace SolVendar::Ads {

// The post-bid bridge of the platform package: a class's single instance (its static
// "getInstance") called by method name with an ad unit id and, for requests, a CPM floor.
// Answers come later as JSON messages to the scene object "SolvendarGoogleAdProviderCallbacks".
// A failing call throws.
class IPostBidBridge {
public:
    static constexpr const char* InterstitialClass = "com.solvendar.googleadprovider.GoogleInterstitialAdProvider";
    static constexpr const char* RewardedVideoClass = "com.solvendar.googleadprovider.GoogleRewardedVideoAdProvider";
    static constexpr const char* GetInstanceMethod = "getInstance";
    static constexpr const char* RequestInterstitialMethod = "requestInterstitial";
    static constexpr const char* ShowInterstitialMethod = "showInterstitial";
    static constexpr const char* RequestRewardedVideoMethod = "requestRewardedVideo";
    static constexpr const char* ShowRewardedVideoMethod = "showRewardedVideo";
    static constexpr const char* CallbackObjectName = "SolvendarGoogleAdProviderCallbacks";
    static constexpr const char* CallbackMethod = "MessageFromNative";

    virtual ~IPostBidBridge() = default;
    virtual void CallInstanceMethod(const std::string& className, const std::string& method, const std::string& adUnitId,
                                    std::optional<float> cpmFloor) = 0;
};

} // namespace SolVendar::Ads
