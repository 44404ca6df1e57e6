/*
 * Separates the mediation provider from the concrete ad SDK. Commands go in as virtual calls,
 * mostly keyed by ad unit id, and outcomes come back later through the public events, whose first
 * argument is that same id. A load is answered by a loaded or load-failed event, and a full-screen
 * show ends with a hidden or display-failed event. An implementation has to raise these events
 * itself, because the provider learns of results in no other way except the readiness queries.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/Core/Event.h"

namespace SolVendar::Ads {

// What the mediation SDK reports of one ad; absent fields stay empty.
struct MediationSdkAdInfo {
    std::optional<std::string> CreativeId;
    std::optional<std::string> NetworkName;
    // Unlike the two texts above, revenue has no absent state: 0.0 covers both nothing reported
    // and a true zero.
    double Revenue = 0.0;
};

struct MediationSdkError {
    int Code = 0;
};

enum class MediationBannerPosition { TopCenter, BottomCenter };

// The ad-mediation SDK as the mediation provider uses it. Ad infos may be null (no info).
// Callbacks are raised on the main thread.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // MAXAdProvider sets the key, user id, logging and muting before it calls Initialize, and
    // learns of completion through the Initialized event.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    // The provider uses the local variant to hand over a pre-bid response or error, and the plain
    // one for the CPM floor and the retry switch.
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    // Compared with the unit's own loaded flag: loaded there but not ready here means the ad has
    // expired.
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual bool IsTablet() = 0;

    Engine::Event<> Initialized;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> InterstitialLoaded;
    Engine::Event<const std::string&, const MediationSdkError&> InterstitialLoadFailed;
    // Ends a show just as InterstitialHidden does; the provider runs the pending completion on
    // either one.
    Engine::Event<const std::string&, const MediationSdkError&, const MediationSdkAdInfo*> InterstitialDisplayFailed;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> InterstitialRevenuePaid;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> InterstitialClicked;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> InterstitialHidden;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> RewardedAdLoaded;
    Engine::Event<const std::string&, const MediationSdkError&> RewardedAdLoadFailed;
    Engine::Event<const std::string&, const MediationSdkError&, const MediationSdkAdInfo*> RewardedAdDisplayFailed;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> RewardedAdRevenuePaid;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> RewardedAdClicked;
    // Carries the reward separately from the end of the show, so it has to be raised before
    // RewardedAdHidden for the completion to report true.
    Engine::Event<const std::string&, const MediationSdkAdInfo*> RewardedAdReceivedReward;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> RewardedAdHidden;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> BannerLoaded;
    Engine::Event<const std::string&, const MediationSdkError&> BannerLoadFailed;
    Engine::Event<const std::string&, const MediationSdkAdInfo*> BannerClicked;
};

} // namespace SolVendar::Ads
