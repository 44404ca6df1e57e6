#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Math/Random.h"
#include "packages/ads/Config/AdsConfig.h"
#include "packages/ads/Config/CustomCounter.h"
#include "packages/ads/Config/DateTimeWithPause.h"
#include "packages/ads/Providers/AdInfo.h"

namespace SolVendar::Ads {

class AdManager;

// The placement rules of interstitials, tuned by "ad_remote_config", with the cross-promotion
// override, the retry back-off and the registries of counters and restrictions.
// - CheckIfInterstitialAvailableForPlacement: "debug_always_show" and a configuration without
//   placements pass without recording anything; an unlisted placement fails; otherwise every
//   restriction runs in registration order, "Ad_Check" goes to the platform analytics, and a
//   pass is the interstitial occasion: shown time, count and counters move at once.
// - Run state (shown times, count) lives for the run; the newcomers counter and the
//   cross-promotion counts are stored.
// - Never throws for missing or bad configuration data. Main thread only.
class AdsConfigManager final {
public:
    static constexpr const char* NewcomersCountPrefsKey = "SVD_AdConfig_NewcomersIntertstitialCount";
    static constexpr const char* CrossPromoLimitsPrefix = "cross_promo_limits/";
    static constexpr const char* DebugAlwaysShowPlacement = "debug_always_show";

    using RestrictionCheck = std::function<bool(const std::string&)>;

    // Subscribes UpdateConfig to the remote configuration's Updated, reads the configuration
    // and registers the four restrictions.
    explicit AdsConfigManager(AdManager& adManager);

    AdsConfig& Config() noexcept { return *config; }
    const AdsConfig& Config() const noexcept { return *config; }
    // "ad_remote_config", or the defaults when absent or not convertible.
    void UpdateConfig();

    bool CheckIfInterstitialAvailableForPlacement(const std::string& placementId, const std::optional<AdInfo>& adInfo);
    // The ad unit of the first cross-promotion entry that takes the next interstitial of the
    // run within its limits; none otherwise.
    std::optional<std::string> InterstitialAdUnitOverride();
    // Counts a shown interstitial against every entry with that ad unit, in both stores.
    void InterstitialShown(const std::string& adUnit);
    void RewardedVideoShown(const std::string& placementId);
    // Seconds: min(period + increment × (retryCount - 1), maximum).
    float GetRetryRequestTimeout(int retryCount) const;

    // A key already registered keeps its counter.
    void RegisterCustomCounter(const std::string& key, std::function<int()> valueAccessFunc);
    void UnregisterCustomCounter(const std::string& key);
    // Adds (at the end of the order) or replaces the check under its key.
    void RegisterInterstitialRestriction(const std::string& analyticsKey, RestrictionCheck restrictionCheck);
    void UnregisterInterstitialRestriction(const std::string& key);

    int NewcomersIntertstitialCount() const;
    void SetNewcomersIntertstitialCount(int count);

    static std::string LimitsKeyForCrossPromo(const std::string& campaignId) { return CrossPromoLimitsPrefix + campaignId; }
    // "any_int" when the rule resets after interstitials, then "any_rv" after rewarded videos.
    static std::vector<std::string> DefaultMinTimePlacements(const Rule& rule);

    int InterstitialShownCount() const noexcept { return interstitialShownCount; }

private:
    bool CheckNewcomersRestrictions(const std::string& placementId);
    bool CheckFrequencyRestrictions(const std::string& placementId);
    bool CheckProbabilityRestrictions(const std::string& placementId);
    bool CheckInterstitialCpmRestriction(const std::string& placementId);
    bool CheckGroupRules(Group& group);
    bool CheckRule(Rule& rule);
    bool CheckTimeBasedRule(Rule& rule);
    bool CheckCustomRule(const Rule& rule);
    double TimeFrom(const std::vector<std::string>& placements, bool includePauseTime) const;
    Placement* FindPlacement(const std::string& placementId);
    void ResetCustomCounters();
    void UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& selector);
    float TotalPauseTime() const;

    AdManager& adManager;
    std::unique_ptr<AdsConfig> config;
    std::map<std::string, DateTimeWithPause> interstitialShownTimes;
    std::map<std::string, DateTimeWithPause> rewardedShownTimes;
    int interstitialShownCount = 0;
    std::optional<AdInfo> interstitialAdInfo;
    std::shared_ptr<Engine::IRandomSource> probabilyCheckRandom;
    std::map<std::string, CustomCounter> customCounters;
    std::vector<std::pair<std::string, RestrictionCheck>> interstitialRestrictions;
    Engine::Connection m_configUpdated;
};

} // namespace SolVendar::Ads
