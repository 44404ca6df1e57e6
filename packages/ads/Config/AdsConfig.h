/*
 * Defines the ad configuration as plain structs, with AdsConfig at the root, and pairs each member
 * with its JSON key through HEX_JSON_FIELDS. A placement leads to restrictions, then to groups and
 * to single rules, which AdsConfigManager evaluates. An optional member stays none when its key is
 * absent, and the manager gives that its own meaning, often that a check passes; a plain member
 * falls back to the initializer written here. Several keys differ from the member names, so a
 * rename must leave the key text alone.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"
#include "packages/ads/Config/AppHarbrConfig.h"
#include "packages/ads/Providers/BannerPosition.h"

namespace SolVendar::Ads {

// The records of "ad_remote_config". A missing key keeps the default; a value of the wrong
// type is logged and keeps the default; unknown keys are ignored.

struct NewcomersRestriction {
    // With true, the manager lets later sessions pass and applies the limits only on the first
    // startup.
    bool FirstSessionOnly = false;
    // The check count must exceed this: 3 refuses the first three checks and lets the fourth go on
    // to the time rule.
    int BlockFirstImpressions = 0;
    float BlockFirstSeconds = 0.0f;
    bool TimeCountsInBackground = false;
};
HEX_JSON_FIELDS(NewcomersRestriction, (FirstSessionOnly, "first_session_only"), (BlockFirstImpressions, "block_first_impressions"),
                (BlockFirstSeconds, "block_first_seconds"), (TimeCountsInBackground, "timer_counts_in_background"));

// Type "time_based" or "custom"; any other type passes.
struct Rule {
    std::optional<std::string> Type;
    // The wait grows with the interstitials already accepted: 30 with an adjustment of 5 asks for
    // more than 45 seconds after three, and a MinTimeMaxValue of 40 cuts that to 40. A maximum of
    // 0 means no cap.
    float MinTimeBetweenInterstitials = 0.0f;
    float MinTimeAdjustment = 0.0f;
    float MinTimeMaxValue = 0.0f;
    // None: the time-based check fills in DefaultMinTimePlacements and keeps them.
    std::optional<std::vector<std::string>> MinTimePlacements;
    // Names the counter a custom rule reads; without a key, or with one that is not registered,
    // the rule passes.
    std::optional<std::string> Key;
    int MinCountBetweenInterstitials = 0;
    bool TimerCountsInBackground = false;
    bool ResetTimerAfterRewardedVideo = false;
    // True by default, so a time-based rule that names no placements is measured from the last
    // interstitial.
    bool ResetTimerAfterInterstitial = true;
};
HEX_JSON_FIELDS(Rule, (Type, "type"), (MinTimeBetweenInterstitials, "min_time_between_interstitials"),
                (MinTimeAdjustment, "min_time_adjustment"), (MinTimeMaxValue, "min_time_max_value"),
                (MinTimePlacements, "min_time_placements"), (Key, "key"),
                (MinCountBetweenInterstitials, "min_count_between_interstitials"),
                (TimerCountsInBackground, "timer_counts_in_background"),
                (ResetTimerAfterRewardedVideo, "reset_timer_after_rewarded_video"),
                (ResetTimerAfterInterstitial, "reset_timer_after_interstitial"));

// Its rules are folded from left to right. With no rules "and" passes and "or" fails; another or
// missing operator fails whatever the rules say.
struct Group {
    std::optional<std::string> Operator;
    std::optional<std::vector<Rule>> Rules;
};
HEX_JSON_FIELDS(Group, (Operator, "operator"), (Rules, "rules"));

// Joins the groups as a group joins its rules; the groups sit under the key "rules" here as well.
struct FrequencyRestrictions {
    std::optional<std::string> Operator;
    std::optional<std::vector<Group>> Groups;
};
HEX_JSON_FIELDS(FrequencyRestrictions, (Operator, "operator"), (Groups, "rules"));

struct ImpressionRestrictions {
    // Compared with revenue times 1000: a revenue of 0.002 for the ad counts as 2.
    double MinCpmValue = 0.0;
};
HEX_JSON_FIELDS(ImpressionRestrictions, (MinCpmValue, "min_cpm_value"));

struct Restrictions {
    std::optional<NewcomersRestriction> NewcomersRestrictions;
    // The Ads:: prefix is needed because the member takes the type's own name inside this struct.
    std::optional<Ads::FrequencyRestrictions> FrequencyRestrictions;
    std::optional<Ads::ImpressionRestrictions> ImpressionRestrictions;
};
HEX_JSON_FIELDS(Restrictions, (NewcomersRestrictions, "newcomers_restrictions"), (FrequencyRestrictions, "ad_frequency_restrictions"),
                (ImpressionRestrictions, "impression_restrictions"));

struct Placement {
    // A placement that is listed without this key gets 0, which passes only on a draw of exactly
    // 0.
    float InterstitialProbability = 0.0f;
    int BackToBackFrequency = -1;
    std::optional<Ads::Restrictions> Restrictions;
};
HEX_JSON_FIELDS(Placement, (InterstitialProbability, "interstitial_probability"),
                (BackToBackFrequency, "interstitial_back_to_back_frequency"), (Restrictions, "interstitial"));

struct CrossPromo {
    // Counted from 1: an entry of 5 matches while InterstitialShowSuccessCount is 4.
    std::optional<std::vector<int>> ImpressionOrderNumber;
    // Both limits must be above the stored counts, so the default 0 keeps a promotion from being
    // chosen.
    int LifetimeLimit = 0;
    int DailyLimit = 0;
    int Priority = 0;
    std::optional<std::string> AdUnit;
    std::optional<std::string> CampaignId;
};
HEX_JSON_FIELDS(CrossPromo, (ImpressionOrderNumber, "impression_order_number"), (LifetimeLimit, "lifetime_limit"),
                (DailyLimit, "daily_limit"), (Priority, "priority"), (AdUnit, "ad_unit"), (CampaignId, "campaign_id"));

struct MaxAdUnitData {
    std::optional<std::string> IosAdUnitId;
    std::optional<std::string> AndroidAdUnitId;
    std::optional<std::string> Tag;
    float CpmFloor = 0.0f;
    bool RetryEnabled = true;
    bool SequentialLoadingEnabled = true;
};
HEX_JSON_FIELDS(MaxAdUnitData, (IosAdUnitId, "ios_adunit_id"), (AndroidAdUnitId, "android_adunit_id"), (Tag, "tag"),
                (CpmFloor, "cpm_floor"), (RetryEnabled, "retry_enabled"), (SequentialLoadingEnabled, "sequential_loading_enabled"));

struct PostBidCpmRange {
    float Min = 0.0f;
    float Initial = 0.0f;
    float Max = 0.0f;
    float Step = 0.0f;
};
HEX_JSON_FIELDS(PostBidCpmRange, (Min, "min"), (Initial, "initial"), (Max, "max"), (Step, "step"));

struct WaterfallLine {
    std::optional<std::string> Type;
    float Value = 0.0f;
};
HEX_JSON_FIELDS(WaterfallLine, (Type, "type"), (Value, "value"));

struct PostBidCpmWaterfall {
    std::optional<std::vector<WaterfallLine>> Lines;
};
HEX_JSON_FIELDS(PostBidCpmWaterfall, (Lines, "lines"));

// The interstitial and rewarded post-bid settings share their fields.
struct PostBidAdConfig {
    std::optional<std::string> GoogleIOSId;
    std::optional<std::string> GoogleAndroidId;
    std::optional<PostBidCpmRange> CpmRange;
    std::optional<PostBidCpmWaterfall> CpmWaterfall;
    int RequestCountLimit = 1000;
};
HEX_JSON_FIELDS(PostBidAdConfig, (GoogleIOSId, "google_ios_id"), (GoogleAndroidId, "google_android_id"), (CpmRange, "cpm_range"),
                (CpmWaterfall, "cpm_waterfall"), (RequestCountLimit, "request_count_limit"));
using PostBidInterstitialConfig = PostBidAdConfig;
using PostBidRewardedVideoConfig = PostBidAdConfig;

struct PostBidConfig {
    PostBidInterstitialConfig Interstitial;
    PostBidRewardedVideoConfig RewardedVideo;
    // The most post-bid interstitial impressions in a row; negative: no limit.
    int ConsecutiveAdsLimit = -1;
};
HEX_JSON_FIELDS(PostBidConfig, (Interstitial, "interstitial"), (RewardedVideo, "rewarded_video"),
                (ConsecutiveAdsLimit, "consecutive_ads_limit"));

// Carries no data: a badge is known by its key in the map alone, so its JSON value is not looked
// at and an empty object is written back.
struct Badge {};
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const Badge&) {
    j = BasicJsonType::object();
}
template <typename BasicJsonType>
void from_json(const BasicJsonType&, Badge&) {}

struct BadgesConfig {
    std::optional<std::map<std::string, Badge>> Badges;
};
HEX_JSON_FIELDS(BadgesConfig, (Badges, "badges"));

struct PauseDurationToResumeWithAd {
    float Min = 0.0f;
    float Max = 0.0f;
};
HEX_JSON_FIELDS(PauseDurationToResumeWithAd, (Min, "min"), (Max, "max"));

// The object under "ad_remote_config". A CPM floor below 0 is no floor.
struct AdsConfig {
    // None lets every placement show, while a map that is present, even an empty one, refuses ids
    // it lacks, the debug placement aside.
    std::optional<std::map<std::string, Placement>> Placements;
    std::optional<std::vector<CrossPromo>> CrossPromos;
    float RefreshPeriod = 20.0f;
    float RefreshPeriodIncrementValue = 0.0f;
    // Caps the retry wait. With the defaults each wait is 20 seconds, and a higher increment alone
    // changes nothing: 20 + 10 for the second retry is cut back to 20.
    float RefreshPeriodMaxValue = 20.0f;
    bool EnableBanners = false;
    bool EnableBannersLandscape = false;
    Ads::BannerPosition BannerPosition = Ads::BannerPosition::None;
    Ads::BannerPosition BannerPositionLandscape = Ads::BannerPosition::None;
    std::optional<Ads::BadgesConfig> BadgesConfig;
    std::optional<Ads::PauseDurationToResumeWithAd> PauseDurationToResumeWithAd;
    bool EnableRewardedInsteadInterstitial = false;
    bool EnableInterstitialInsteadRewarded = false;
    float InterstitialCpmFloor = -1.0f;
    float RewardedCpmFloor = -1.0f;
    float BannerCpmFloor = -1.0f;
    std::optional<std::vector<MaxAdUnitData>> MaxInterstitials;
    std::optional<std::vector<MaxAdUnitData>> MaxRewardedVideos;
    // Held by value, so the post-bid settings exist with their defaults even when the key is
    // absent.
    PostBidConfig PostBid;
    std::optional<Ads::AppHarbrConfig> AppHarbrConfig;
};
HEX_JSON_FIELDS(AdsConfig, (Placements, "placements"), (CrossPromos, "cross_promos"), (RefreshPeriod, "ad_request_refresh_period"),
                (RefreshPeriodIncrementValue, "ad_request_refresh_period_increment_value"),
                (RefreshPeriodMaxValue, "ad_request_refresh_period_max_value"), (EnableBanners, "enable_banners"),
                (EnableBannersLandscape, "enable_banners_landscape"), (BannerPosition, "banner_position"),
                (BannerPositionLandscape, "banner_position_landscape"), (BadgesConfig, "badges_config"),
                (PauseDurationToResumeWithAd, "pause_duration_to_resume_with_ad"),
                (EnableRewardedInsteadInterstitial, "ads_enable_rewarded_instead_interstitial"),
                (EnableInterstitialInsteadRewarded, "ads_enable_interstitial_instead_rewarded"),
                (InterstitialCpmFloor, "interstitial_cpm_floor"), (RewardedCpmFloor, "rewarded_cpm_floor"),
                (BannerCpmFloor, "banner_cpm_floor"), (MaxInterstitials, "max_interstitials"),
                (MaxRewardedVideos, "max_rewarded_videos"), (PostBid, "postbid"), (AppHarbrConfig, "app_harbr"));

} // namespace SolVendar::Ads
