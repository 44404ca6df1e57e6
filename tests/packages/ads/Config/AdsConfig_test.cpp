/*
 * Checks how the remote JSON becomes the AdsConfig tree that the ads code reads. Each test gives
 * its overrides to Make, which builds a manager, and then looks at the result through Config. Keys
 * that are absent take defaults, values that cannot be converted fall back to defaults with a log
 * entry, and an update signal makes the manager read everything again. Optional sections stay
 * unset rather than empty, so the tests assert their presence before reaching into them.
 */
#include "packages/ads/Config/AdsConfig.h"

#include <gtest/gtest.h>

#include "tests/packages/ads/AdsTest.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;

// Fills one field or more in each of the three restriction sections and leaves some keys out, so
// the same text shows both values that were read and defaults inside a partly filled object.
constexpr const char* ExamplePlacement = R"({"ad_remote_config": {"placements": {"level_completion": {
    "interstitial_probability": 1, "interstitial_back_to_back_frequency": -1,
    "interstitial": {"newcomers_restrictions": {"first_session_only": false, "block_first_impressions": 2, "block_first_seconds": 120},
                     "ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "or", "rules": [
                         {"type": "time_based", "min_time_between_interstitials": 60, "min_time_placements": ["any_int"]}]}]},
                     "impression_restrictions": {"min_cpm_value": 1.5}}}}}})";

struct AdsConfigReading : AdsTest {};

TEST_F(AdsConfigReading, ThePlacementExampleReadsFieldByField) {
    const AdsConfig& config = Make(ExamplePlacement).Config();
    // ASSERT is used wherever the following lines dereference the value: a failure ends the test
    // there instead of going on through an empty optional.
    ASSERT_TRUE(config.Placements);
    ASSERT_EQ(config.Placements->size(), 1u);
    const Placement& placement = config.Placements->at("level_completion");
    EXPECT_EQ(placement.InterstitialProbability, 1.0f);
    EXPECT_EQ(placement.BackToBackFrequency, -1);
    ASSERT_TRUE(placement.Restrictions);
    const auto& newcomers = placement.Restrictions->NewcomersRestrictions;
    ASSERT_TRUE(newcomers);
    EXPECT_FALSE(newcomers->FirstSessionOnly);
    EXPECT_EQ(newcomers->BlockFirstImpressions, 2);
    EXPECT_EQ(newcomers->BlockFirstSeconds, 120.0f);
    // This key is not in the example, so it shows the default inside a section that is otherwise
    // filled in.
    EXPECT_FALSE(newcomers->TimeCountsInBackground);
    const auto& frequency = placement.Restrictions->FrequencyRestrictions;
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->Operator, "and");
    ASSERT_TRUE(frequency->Groups);
    ASSERT_EQ(frequency->Groups->size(), 1u);
    const Group& group = frequency->Groups->front();
    EXPECT_EQ(group.Operator, "or");
    ASSERT_TRUE(group.Rules);
    ASSERT_EQ(group.Rules->size(), 1u);
    const Rule& rule = group.Rules->front();
    EXPECT_EQ(rule.Type, "time_based");
    EXPECT_EQ(rule.MinTimeBetweenInterstitials, 60.0f);
    // A list given in the JSON is kept as it stands. Although resetting after an interstitial is
    // on by default, "any_int" is not entered a second time.
    EXPECT_EQ(rule.MinTimePlacements, (std::vector<std::string>{"any_int"}));
    // Neither reset key is in the example, and their defaults differ: an interstitial restarts the
    // timer unless told otherwise, a rewarded video only on request.
    EXPECT_TRUE(rule.ResetTimerAfterInterstitial);
    EXPECT_FALSE(rule.ResetTimerAfterRewardedVideo);
    ASSERT_TRUE(placement.Restrictions->ImpressionRestrictions);
    EXPECT_EQ(placement.Restrictions->ImpressionRestrictions->MinCpmValue, 1.5);
}

TEST_F(AdsConfigReading, NoKeysGiveTheDefaults) {
    const AdsConfig& config = Make(R"({"ad_remote_config": {}})").Config();
    // Unset is not the same as an empty list. The placement check passes everything when there are
    // no placements at all, but refuses a name that a present list does not hold.
    EXPECT_FALSE(config.Placements);
    EXPECT_FALSE(config.CrossPromos);
    EXPECT_EQ(config.RefreshPeriod, 20.0f);
    EXPECT_EQ(config.RefreshPeriodIncrementValue, 0.0f);
    // The default maximum equals the default period, so raising only the period has no effect: the
    // wait stays held at 20.
    EXPECT_EQ(config.RefreshPeriodMaxValue, 20.0f);
    EXPECT_FALSE(config.EnableBanners);
    EXPECT_EQ(config.BannerPosition, BannerPosition::None);
    // The unset floor is -1 rather than 0, so a configured floor of 0 can still be told apart from
    // none.
    EXPECT_EQ(config.InterstitialCpmFloor, -1.0f);
    EXPECT_EQ(config.RewardedCpmFloor, -1.0f);
    EXPECT_EQ(config.BannerCpmFloor, -1.0f);
    EXPECT_EQ(config.PostBid.ConsecutiveAdsLimit, -1);
    EXPECT_EQ(config.PostBid.Interstitial.RequestCountLimit, 1000);
    EXPECT_EQ(config.PostBid.RewardedVideo.RequestCountLimit, 1000);
    EXPECT_FALSE(config.AppHarbrConfig);

    // The empty configuration contains no rule and no ad unit, so both types are read straight
    // from an empty object. Their flags default to true, and a reader that simply cleared absent
    // fields would turn them off.
    const Rule rule = Engine::Json::parse("{}").get<Rule>();
    EXPECT_TRUE(rule.ResetTimerAfterInterstitial);
    const MaxAdUnitData unit = Engine::Json::parse("{}").get<MaxAdUnitData>();
    EXPECT_TRUE(unit.RetryEnabled);
    EXPECT_TRUE(unit.SequentialLoadingEnabled);
}

TEST_F(AdsConfigReading, RecordsNothingReadsAreParsed) {
    const AdsConfig& config = Make(R"({"ad_remote_config": {
        "badges_config": {"badges": {"shop": {}}}, "pause_duration_to_resume_with_ad": {"min": 5, "max": 60},
        "app_harbr": {"android_sdk_key": "k", "interstitial_time_limit": {"time": 30, "all_networks": true, "networks": ["a"]}},
        "banner_position_landscape": "top", "enable_banners_landscape": true,
        "postbid": {"interstitial": {"google_android_id": "g", "cpm_range": {"min": 1, "initial": 2, "max": 3, "step": 0.5},
                                     "cpm_waterfall": {"lines": [{"type": "fixed", "value": 4}]}, "request_count_limit": 3},
                    "consecutive_ads_limit": 2},
        "max_interstitials": [{"android_adunit_id": "u", "tag": "t", "cpm_floor": 0.5, "retry_enabled": false}]}})")
                                  .Config();
    // The outer section is tested before the inner one in the same condition, since the inner
    // member can be reached only when the outer one is set.
    ASSERT_TRUE(config.BadgesConfig && config.BadgesConfig->Badges);
    EXPECT_TRUE(config.BadgesConfig->Badges->contains("shop"));
    ASSERT_TRUE(config.PauseDurationToResumeWithAd);
    EXPECT_EQ(config.PauseDurationToResumeWithAd->Max, 60.0f);
    ASSERT_TRUE(config.AppHarbrConfig && config.AppHarbrConfig->InterstitialTimeLimit);
    EXPECT_EQ(config.AppHarbrConfig->AndroidSdkKey, "k");
    EXPECT_EQ(config.AppHarbrConfig->InterstitialTimeLimit->Time, 30);
    EXPECT_TRUE(config.AppHarbrConfig->InterstitialTimeLimit->AllNetworks);
    // Position names are written in lower case in the JSON and matched to the enum members.
    EXPECT_EQ(config.BannerPositionLandscape, BannerPosition::Top);
    EXPECT_TRUE(config.EnableBannersLandscape);
    EXPECT_EQ(config.PostBid.Interstitial.GoogleAndroidId, "g");
    ASSERT_TRUE(config.PostBid.Interstitial.CpmRange);
    EXPECT_EQ(config.PostBid.Interstitial.CpmRange->Step, 0.5f);
    ASSERT_TRUE(config.PostBid.Interstitial.CpmWaterfall && config.PostBid.Interstitial.CpmWaterfall->Lines);
    // The whole number 4 in the JSON reads into a float field without trouble.
    EXPECT_EQ(config.PostBid.Interstitial.CpmWaterfall->Lines->at(0).Value, 4.0f);
    EXPECT_EQ(config.PostBid.Interstitial.RequestCountLimit, 3);
    // Only the interstitial section sets request_count_limit to 3. The rewarded video section is
    // absent and keeps 1000, so the limit belongs to each section by itself.
    EXPECT_EQ(config.PostBid.RewardedVideo.RequestCountLimit, 1000);
    EXPECT_EQ(config.PostBid.ConsecutiveAdsLimit, 2);
    ASSERT_TRUE(config.MaxInterstitials);
    EXPECT_EQ(config.MaxInterstitials->at(0).AndroidAdUnitId, "u");
    // Set to false against a default of true, so a key that was ignored would show up here.
    EXPECT_FALSE(config.MaxInterstitials->at(0).RetryEnabled);
}

// Bad outside values: the configuration as a whole or a field of it.
TEST_F(AdsConfigReading, AnUnconvertibleConfigurationGivesTheDefaultsLogged) {
    // Three depths of wrong type: text in place of the object, an array in its place, and an
    // object whose fields have the wrong types. None of them may throw out of Make, and each has
    // to leave usable defaults.
    for (const char* overrides : {R"({"ad_remote_config": "placements"})", R"({"ad_remote_config": [1, 2]})",
                                  R"({"ad_remote_config": {"placements": 7, "ad_request_refresh_period": "soon"}})"}) {
        SCOPED_TRACE(overrides);
        // Cleared before Make, so that entries left by the previous round cannot satisfy the log
        // check at the end of this one.
        log->Clear();
        const AdsConfig& config = Make(overrides).Config();
        EXPECT_FALSE(config.Placements);
        EXPECT_EQ(config.RefreshPeriod, 20.0f);
        // Some entry is enough; its level and wording are left open.
        EXPECT_FALSE(log->Entries().empty());
    }
}

TEST_F(AdsConfigReading, ABannerPositionNamingNoMemberReadsAsUnset) {
    // An unknown name gives the same value as no key at all. The valid name on the next line shows
    // that the key is really read.
    EXPECT_EQ(Make(R"({"ad_remote_config": {"banner_position": "middle"}})").Config().BannerPosition, BannerPosition::None);
    EXPECT_EQ(Make(R"({"ad_remote_config": {"banner_position": "bottom"}})").Config().BannerPosition, BannerPosition::Bottom);
}

TEST_F(AdsConfigReading, ARemoteUpdateReplacesTheConfiguration) {
    AdManager& manager = Make(R"({"ad_remote_config": {"enable_banners": false}})");
    // Changing the overrides does not by itself tell the manager; the signal on the next line
    // does.
    remote.SetLocalOverrides(R"({"ad_remote_config": {"enable_banners": true}})");
    remote.Updated.Invoke();
    // Config is called again after the signal, on the same manager, so the test covers a change
    // within a running session and not a fresh start.
    EXPECT_TRUE(manager.Config().EnableBanners);
}

} // namespace
} // namespace SolVendar::Ads
