/*
 * Holds the event names as compile-time strings that are read without an instance, which the
 * deleted constructor rules out. The text, not the constant's name, identifies an event, so
 * changing a string starts a differently named event, while renaming a constant does not.
 */
#pragma once

namespace SolVendar::Ads {

// The names of the ad funnel's analytics events.
struct AnalyticEvents final {
    static constexpr const char* AdManagerInitialized = "Ad_Manager_Initialized";
    // Where an event is split by ad kind, the kind is the last part of the name, so each kind has
    // its own constant and the caller picks one.
    static constexpr const char* AdCallInterstitial = "Ad_Call_Interstitial";
    static constexpr const char* AdCallRewarded = "Ad_Call_Rewarded";
    static constexpr const char* AdsDisabled = "Ads_Disabled";
    // Logged by AdsConfigManager once the restrictions have run for a placement, passed or not;
    // its early answers send no such event.
    static constexpr const char* AdCheck = "Ad_Check";
    // Eight call failures: four reasons, each for interstitial and rewarded. A new reason needs
    // two constants to keep the pairs complete.
    static constexpr const char* AdCallFailNoAdToShowInterstitial = "Ad_Call_Fail_NoAdToShow_Interstitial";
    static constexpr const char* AdCallFailNoAdToShowRewarded = "Ad_Call_Fail_NoAdToShow_Rewarded";
    static constexpr const char* AdCallFailStillLoadingInterstitial = "Ad_Call_Fail_StillLoading_Interstitial";
    static constexpr const char* AdCallFailStillLoadingRewarded = "Ad_Call_Fail_StillLoading_Rewarded";
    static constexpr const char* AdCallFailNotInitializedInterstitial = "Ad_Call_Fail_NotInitialized_Interstitial";
    static constexpr const char* AdCallFailNotInitializedRewarded = "Ad_Call_Fail_NotInitialized_Rewarded";
    static constexpr const char* AdCallFailNotEnabledInterstitial = "Ad_Call_Fail_NotEnabled_Interstitial";
    static constexpr const char* AdCallFailNotEnabledRewarded = "Ad_Call_Fail_NotEnabled_Rewarded";
    static constexpr const char* AdCallSuccessInterstitial = "Ad_Call_Success_Interstitial";
    static constexpr const char* AdCallSuccessRewarded = "Ad_Call_Success_Rewarded";
    static constexpr const char* AdRequestInterstitial = "Ad_Request_Interstitial";
    static constexpr const char* AdRequestRewarded = "Ad_Request_Rewarded";
    static constexpr const char* AdRequestSuccessInterstitial = "Ad_Request_Success_Interstitial";
    static constexpr const char* AdRequestSuccessRewarded = "Ad_Request_Success_Rewarded";
    static constexpr const char* AdRequestFailedToLoadInterstitial = "Ad_Request_FailedToLoad_Interstitial";
    static constexpr const char* AdRequestFailedToLoadRewarded = "Ad_Request_FailedToLoad_Rewarded";
    static constexpr const char* AdFailedToDisplayInterstitial = "Ad_FailedToDisplay_Interstitial";
    static constexpr const char* AdFailedToDisplayRewarded = "Ad_FailedToDisplay_Rewarded";
    // Clicks and impressions also exist for native and banner ads; the call, request, display
    // failure, close and expiry names cover interstitial and rewarded only.
    static constexpr const char* AdClickInterstitial = "Ad_Click_Interstitial";
    static constexpr const char* AdClickNative = "Ad_Click_Native";
    static constexpr const char* AdClickBanner = "Ad_Click_Banner";
    static constexpr const char* AdClickRewarded = "Ad_Click_Rewarded";
    static constexpr const char* AdImpressionInterstitial = "Ad_Impression_Interstitial";
    static constexpr const char* AdImpressionBanner = "Ad_Impression_Banner";
    static constexpr const char* AdImpressionNative = "Ad_Impression_Native";
    static constexpr const char* AdImpressionRewarded = "Ad_Impression_Rewarded";
    // Has no kind suffix and is a separate event from the four before it, not a prefix that stands
    // for them.
    static constexpr const char* AdImpression = "Ad_Impression";
    static constexpr const char* AdCloseInterstitial = "Ad_Close_Interstitial";
    static constexpr const char* AdCloseRewarded = "Ad_Close_Rewarded";
    static constexpr const char* AdExpiredInterstitial = "Ad_Expired_Interstitial";
    static constexpr const char* AdExpiredRewarded = "Ad_Expired_Rewarded";
    static constexpr const char* AdBlockerClick = "Ad_Blocker_Click";

    AnalyticEvents() = delete;
};

} // namespace SolVendar::Ads
