#pragma once

namespace SolVendar::Ads {

// The remote keys of the ad stack, with the defaults used when a key is absent or does not
// convert.
struct AdsRemoteKeys final {
    static constexpr const char* AdRemoteConfig = "ad_remote_config";
    static constexpr const char* InterstitialEnabled = "ads_interstitial_enabled"; // bool, true
    static constexpr const char* RewardedVideoEnabled = "ads_rewarded_video_enabled"; // bool, true
    static constexpr const char* InterstitialPrefetchDelay = "ads_interstitial_prefetch_delay"; // s, 0
    static constexpr const char* RewardedVideoPrefetchDelay = "ads_rewarded_video_prefetch_delay"; // s, 10
    static constexpr const char* AnalyticsMilestones = "analytics_milestones"; // event name -> list of int
    static constexpr const char* Mediation = "ads_mediation"; // text, "max"

    static constexpr bool InterstitialEnabledDefault = true;
    static constexpr bool RewardedVideoEnabledDefault = true;
    static constexpr float InterstitialPrefetchDelayDefault = 0.0f;
    static constexpr float RewardedVideoPrefetchDelayDefault = 10.0f;
    static constexpr const char* MediationDefault = "max";

    AdsRemoteKeys() = delete;
};

} // namespace SolVendar::Ads
