/*
 * Pins down when the config manager lets an interstitial through, which ad unit a cross promotion
 * puts in its place and how long a failed request waits for its retry. A test hands JSON to Make,
 * moves the fixture's clock, session or pause time and then asks the manager, reading the outcome
 * from the return value, the Ad_Check event, stored settings and log lines. A check that passes
 * for a configured placement is itself booked as an interstitial, which restarts timers and raises
 * later minimums, so the order of checks within a test is part of what it tests.
 */
#include "packages/ads/Config/AdsConfigManager.h"

#include <gtest/gtest.h>

#include "tests/packages/ads/AdsTest.h"
#include "packages/platform/Storage/Storage.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;

// One placement "p" with the given "interstitial" object and probability 1.
std::string WithRestrictions(const std::string& interstitial, const std::string& extra = "") {
    // The first closing brace ends "p", so extra lands beside it among the placements and has to
    // begin with a comma when it is not empty.
    return R"({"ad_remote_config": {"placements": {"p": {"interstitial_probability": 1, "interstitial": )" + interstitial + "}" +
           extra + "}}}";
}

struct PlacementRules : AdsTest {
    // Asking is not free of effects: a call can raise the stored newcomers count, and a pass
    // restarts the time and counter rules. Two calls in a row may therefore answer differently
    // under the same configuration.
    bool Check(const std::string& placement = "p", std::optional<AdInfo> info = std::nullopt) {
        return ads->ConfigManager().CheckIfInterstitialAvailableForPlacement(placement, info);
    }
    int AdChecks() const {
        int count = 0;
        for (const auto& e : events) count += e.name == "Ad_Check";
        return count;
    }
    // An absent event, payload or key all give the empty string, so comparing with "" also serves
    // to show that a restriction left no entry.
    std::string Result(const char* key) const {
        const auto* check = Last("Ad_Check");
        return check && check->payload ? check->payload->value(key, "") : "";
    }
};

TEST_F(PlacementRules, WithoutPlacementsEveryCheckPassesWithoutAnEvent) {
    Make(R"({"ad_remote_config": {}})");
    EXPECT_TRUE(Check("anything"));
    EXPECT_EQ(AdChecks(), 0);
    // A pass without placements is not booked as an interstitial, unlike a pass of a configured
    // placement.
    EXPECT_EQ(ads->ConfigManager().InterstitialShownCount(), 0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Config.Placements is null -> True").size(), 1u);
}

TEST_F(PlacementRules, TheDebugPlacementPassesAndRecordsNothing) {
    // Five blocked impressions would refuse a first check of "p", so the pass below shows that the
    // debug placement skips the rules.
    Make(WithRestrictions(R"({"newcomers_restrictions": {"block_first_impressions": 5}})"));
    EXPECT_TRUE(Check("debug_always_show"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ads->ConfigManager().InterstitialShownCount(), 0);
    // The newcomers count stays untouched too, so debugging does not use up a player's blocked
    // impressions.
    EXPECT_EQ(ads->ConfigManager().NewcomersIntertstitialCount(), 0);
}

TEST_F(PlacementRules, APlacementMissingFromTheListIsRefusedWithoutAnEvent) {
    // The empty restrictions would let "p" pass, so the refusal can only come from looking up the
    // name "other".
    Make(WithRestrictions("{}"));
    EXPECT_FALSE(Check("other"));
    EXPECT_EQ(AdChecks(), 0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] No configuration for placement \"other\" -> False").size(), 1u);
}

TEST_F(PlacementRules, TheProbabilityDecidesAgainstTheDraw) {
    // One draw is scripted for each check in turn: 0.999 <= 1 passes, 0.001 against the default
    // probability of 0 fails, and the last hits its bound exactly. Adding or reordering checks
    // shifts which draw each of them meets.
    TestSupport::ScopedScriptedRandom random{0.999, 0.001, 0.5};
    Make(R"({"ad_remote_config": {"placements": {"sure": {"interstitial_probability": 1}, "never": {}, "half": {"interstitial_probability": 0.5}}}})");
    EXPECT_TRUE(Check("sure"));
    EXPECT_FALSE(Check("never"));
    // Has to be read before the next check, which writes an Ad_Check event of its own.
    EXPECT_EQ(Result("probability_result"), "False");
    EXPECT_TRUE(Check("half")); // draw 0.5 <= 0.5
}

// The count goes up before it is compared, and refused checks count as well. With a limit of 2 the
// three checks compare 1 > 2, 2 > 2 and 3 > 2, so the third is the first to pass.
TEST_F(PlacementRules, NewcomersAreBlockedForTheirFirstImpressionsAndTheCounterIsStoredEachTime) {
    Make(WithRestrictions(R"({"newcomers_restrictions": {"block_first_impressions": 2}})"));
    // No block_first_seconds is configured, so five seconds of session are enough and only the
    // count decides.
    sessionSeconds = 5.0f;
    EXPECT_FALSE(Check());
    EXPECT_EQ(settings->GetInt("SVD_AdConfig_NewcomersIntertstitialCount"), 1);
    EXPECT_FALSE(Check());
    EXPECT_EQ(settings->GetInt("SVD_AdConfig_NewcomersIntertstitialCount"), 2);
    EXPECT_TRUE(Check());
    EXPECT_EQ(settings->GetInt("SVD_AdConfig_NewcomersIntertstitialCount"), 3);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Newcomers count rule: 3 > 2 -> True").size(), 1u);
}

TEST_F(PlacementRules, NewcomersTimeRuleAndFirstSessionOnly) {
    Make(WithRestrictions(R"({"newcomers_restrictions": {"block_first_seconds": 120}})"));
    sessionSeconds = 120.0f;
    EXPECT_FALSE(Check()); // strictly more
    sessionSeconds = 121.0f;
    EXPECT_TRUE(Check());

    // A later start of the installation: a first-session-only restriction no longer applies.
    stats.SetAppStartCount(2);
    // Ten blocked impressions would still refuse here, even with the two earlier checks counted,
    // so the pass comes from the start count of 2 switching the whole restriction off.
    Make(WithRestrictions(R"({"newcomers_restrictions": {"first_session_only": true, "block_first_impressions": 10}})"));
    EXPECT_TRUE(Check());
}

// The minimum is 60 plus 30 for each interstitial booked so far, held at 120, and the elapsed time
// has to exceed it. Each wait below is either one second over the current minimum or exactly on
// it.
TEST_F(PlacementRules, TheTimeMinimumGrowsPerOccasionUpToItsCap) {
    Make(WithRestrictions(R"({"ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
        {"type": "time_based", "min_time_between_interstitials": 60, "min_time_adjustment": 30, "min_time_max_value": 120}]}]}})"));
    EXPECT_TRUE(Check()); // never shown: infinite
    Advance(91);
    EXPECT_TRUE(Check()); // 60 + 30
    Advance(121);
    EXPECT_TRUE(Check()); // 60 + 60
    // The cap shows only from three occasions on: after two, 60 + 60 equals 120 with or without
    // it, whereas three give 60 + 90 = 150.
    ASSERT_EQ(ads->ConfigManager().InterstitialShownCount(), 3);
    Advance(120);
    EXPECT_FALSE(Check()); // 150 capped at 120, and 120 is not more than 120
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Checking time based rule: 120 > 120 -> False").size(), 1u);
    // The refusal did not restart the clock. One more second makes 121 since the last pass, which
    // is over 120.
    Advance(1);
    EXPECT_TRUE(Check());
}

TEST_F(PlacementRules, ARewardedVideoRestartsTheClockOfRulesThatResetAfterIt) {
    Make(WithRestrictions(R"({"ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
        {"type": "time_based", "min_time_between_interstitials": 60, "reset_timer_after_rewarded_video": true}]}]}})"));
    EXPECT_TRUE(Check());
    Advance(50);
    ads->ConfigManager().RewardedVideoShown("revive");
    Advance(30);
    EXPECT_FALSE(Check()); // 80 s since the interstitial, 30 since the video
    // The video is now 61 seconds back, just over the minimum of 60. The interstitial is 111
    // seconds back and would have passed long before.
    Advance(31);
    EXPECT_TRUE(Check());
    // The JSON gives no min_time_placements, yet the rule as read lists both entries. The
    // references lead into the live configuration, so they are taken after Make and used at once.
    const auto& rule = ads->Config().Placements->at("p").Restrictions->FrequencyRestrictions->Groups->at(0).Rules->at(0);
    EXPECT_EQ(rule.MinTimePlacements, (std::vector<std::string>{"any_int", "any_rv"}));
}

TEST_F(PlacementRules, PausedTimeCountsOnlyWhenTheRuleSaysSo) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background);
        // Each list holds a single entry, so "or" gives the same answer here as "and" would.
        Make(WithRestrictions(std::string(R"({"ad_frequency_restrictions": {"operator": "or", "rules": [{"operator": "or", "rules": [
            {"type": "time_based", "min_time_between_interstitials": 300, "timer_counts_in_background": )") +
                              (background ? "true" : "false") + "}]}]}}"));
        EXPECT_TRUE(Check());
        Advance(600);
        // The clock runs on during a pause, so the pause total has to grow by the same amount.
        // Without this line all 660 seconds would count as playing time and both rounds would
        // pass.
        pauseTotal += 600.0f; // ten minutes in the background
        Advance(60);
        // Against a minimum of 300, the rule that counts the background sees 660 seconds and
        // passes, while the other sees 660 - 600 = 60 and refuses.
        EXPECT_EQ(Check(), background);
    }
}

TEST_F(PlacementRules, AMinimumCpmRefusesACheaperLoadedAd) {
    Make(WithRestrictions(R"({"impression_restrictions": {"min_cpm_value": 2}})"));
    // Revenue is for one impression and the minimum for a thousand: 0.0015 * 1000 = 1.5 is under
    // 2, and 0.002 * 1000 = 2 just meets it. With no ad info there is nothing to compare and the
    // rule passes.
    EXPECT_FALSE(Check("p", AdInfo{"unit", "net", "c", 0.0015}));
    EXPECT_EQ(Result("interstitial_cpm_result"), "False");
    EXPECT_TRUE(Check("p", AdInfo{"unit", "net", "c", 0.002}));
    EXPECT_TRUE(Check("p", std::nullopt));
}

// The rule looks at growth since its base, not at the counter's value, and equality is enough
// here, whereas the time rules need strictly more.
TEST_F(PlacementRules, ACustomCounterPassesAtItsMinimumGrowthAndIsRebased) {
    int levels = 0;
    const auto rules = [](bool resetAfterRv) {
        return std::string(R"({"ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
            {"type": "custom", "key": "levels", "min_count_between_interstitials": 2, "reset_timer_after_rewarded_video": )") +
               (resetAfterRv ? "true" : "false") + "}]}]}}";
    };
    for (const bool resetAfterRv : {false, true}) {
        SCOPED_TRACE(resetAfterRv);
        levels = 0;
        Make(WithRestrictions(rules(resetAfterRv)));
        // Registered after Make, since the counter belongs to the manager that Make builds. The
        // lambda holds a reference, so later changes to levels are seen without registering again.
        ads->RegisterCustomCounter("levels", [&levels] { return levels; });
        levels = 1;
        EXPECT_FALSE(Check());
        levels = 2;
        EXPECT_TRUE(Check()); // growth 2 = minimum; re-based at 2
        levels = 3;
        ads->ConfigManager().RewardedVideoShown("rv"); // re-bases at 3 only for the rewarded-reset rule
        levels = 4;
        // Without the rewarded reset the growth is 4 - 2 = 2 and passes. With it the base has
        // moved to 3, the growth is 1, and the check refuses.
        EXPECT_EQ(Check(), !resetAfterRv);
    }
}

TEST_F(PlacementRules, FrequencyOperatorsCombineEveryGroup) {
    struct Case {
        const char* frequency;
        bool passes;
    };
    // An empty "and" holds and an empty "or" does not. An operator that is neither refuses, even
    // over a group with nothing to object. A rule of unknown type fails its group, but an outer
    // "or" can still pass through a group that has no rules. The last case sets a custom rule
    // whose key was never registered under an outer "and".
    const Case cases[] = {
        {R"({"operator": "and", "rules": []})", true},
        {R"({"operator": "or", "rules": []})", false},
        {R"({"operator": "xor", "rules": [{"operator": "and", "rules": []}]})", false},
        {R"({"operator": "or", "rules": [{"operator": "or", "rules": [{"type": "unknown"}]}, {"operator": "and"}]})", true},
        {R"({"operator": "and", "rules": [{"operator": "and", "rules": [{"type": "custom", "key": "none"}]}, {}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        Make(WithRestrictions(std::string(R"({"ad_frequency_restrictions": )") + c.frequency + "}"));
        EXPECT_EQ(Check(), c.passes);
    }
}

TEST_F(PlacementRules, APassIsTheOccasionWhetherOrNotAnAdFollows) {
    Make(WithRestrictions(R"({"ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
        {"type": "time_based", "min_time_between_interstitials": 60}]}]}})"));
    EXPECT_TRUE(Check());
    // Nothing was loaded or shown in this test. The pass alone raises the count and starts the 60
    // seconds.
    EXPECT_EQ(ads->ConfigManager().InterstitialShownCount(), 1);
    Advance(30);
    EXPECT_FALSE(Check());
    EXPECT_EQ(ads->ConfigManager().InterstitialShownCount(), 1);
}

TEST_F(PlacementRules, TheCheckEventCarriesEveryResultInOrder) {
    Make(WithRestrictions(R"({"newcomers_restrictions": {"block_first_impressions": 1}})"));
    EXPECT_FALSE(Check());
    const auto* check = Last("Ad_Check");
    ASSERT_TRUE(check && check->payload);
    // Comparing the dumped text fixes the order of the keys as well as their values. The other
    // rules are still reported although newcomers already refused (1 > 1 is false), so evaluation
    // does not stop at the first refusal.
    EXPECT_EQ(check->payload->dump(),
              R"({"newcomers_result":"False","frequency_result":"True","probability_result":"True","interstitial_cpm_result":"True",)"
              R"("placement_id":"p","date_time":"03/05/2024 22:00:00","show_ad":"False"})");
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Final config result for placement \"p\" -> False").size(), 1u);
}

TEST_F(PlacementRules, RestrictionsCanBeAddedReplacedAndRemoved) {
    Make(WithRestrictions("{}"));
    bool allow = false;
    ads->RegisterCustomInterstitialRestriction("game_result", [&allow](const std::string&) { return allow; });
    EXPECT_FALSE(Check());
    EXPECT_EQ(Result("game_result"), "False");
    // Registering under a built-in name replaces that rule: a probability of 1 would pass, yet the
    // event now reports "False".
    ads->RegisterCustomInterstitialRestriction("probability_result", [](const std::string&) { return false; });
    ads->UnregisterCustomInterstitialRestriction("game_result");
    EXPECT_FALSE(Check());
    EXPECT_EQ(Result("game_result"), "");
    EXPECT_EQ(Result("probability_result"), "False");
}

// Both promotions ask for the third interstitial of a run, but only the first sets limits. Absent
// limits count as zero, so the second never qualifies, not even once the first is used up.
struct CrossPromotion : AdsTest {
    static constexpr const char* Config = R"({"ad_remote_config": {"cross_promos": [
        {"impression_order_number": [3], "daily_limit": 1, "lifetime_limit": 5, "ad_unit": "promo_unit", "campaign_id": "spring"},
        {"impression_order_number": [3], "ad_unit": "zero_unit", "campaign_id": "zero"}]}})";

    // The unit the next interstitial of a run of `shown` successes gets, shown when it is the promotion's.
    std::optional<std::string> NextOfRun(int shown) {
        ads->InterstitialShowSuccessCount = shown;
        auto unit = ads->ConfigManager().InterstitialAdUnitOverride();
        // Limits are used up by reporting the unit as shown, not by asking for the override.
        if (unit) ads->ConfigManager().InterstitialShown(*unit);
        return unit;
    }
};

TEST_F(CrossPromotion, TheCampaignTakesTheThirdInterstitialOnceADayFiveTimesInAll) {
    Make(Config);
    int promoted = 0;
    for (int day = 0; day < 7; ++day) {
        for (int run = 0; run < 2; ++run) {
            EXPECT_FALSE(NextOfRun(0));
            EXPECT_FALSE(NextOfRun(1));
            const auto third = NextOfRun(2);
            if (third) {
                EXPECT_EQ(*third, "promo_unit");
                ++promoted;
            }
            // The daily limit of 1 bars the second run of a day, and the lifetime limit of 5 is
            // reached on day 4, so days 5 and 6 get nothing.
            EXPECT_EQ(third.has_value(), run == 0 && day < 5) << "day " << day << " run " << run;
        }
        Advance(24 * 3600);
        // Has to follow the step to the next day: it lets the daily count start afresh while the
        // lifetime count stays.
        Storage::ClearIfNeeded();
    }
    EXPECT_EQ(promoted, 5);
    EXPECT_EQ(Storage::Lifetime().Load<int>("cross_promo_limits/spring", 0), 5);
    EXPECT_EQ(Storage::Lifetime().Load<int>("cross_promo_limits/zero", 0), 0);
}

TEST_F(CrossPromotion, ACampaignIdThatCannotNameAFileNeverQualifiesAndIsNeverCounted) {
    // Limits and order number would all admit the first interstitial, so only the campaign id can
    // refuse. The id becomes part of a storage name, where "../x" would lead out of its folder.
    Make(R"({"ad_remote_config": {"cross_promos": [
        {"impression_order_number": [1], "daily_limit": 9, "lifetime_limit": 9, "ad_unit": "bad_unit", "campaign_id": "../x"}]}})");
    EXPECT_FALSE(ads->ConfigManager().InterstitialAdUnitOverride());
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] CrossPromo \"../x\" has a campaign id").size(), 1u);
    // Reporting the unit as shown still finds this campaign, so the id has to be turned down here
    // as well, without a throw or a file.
    EXPECT_NO_THROW(ads->ConfigManager().InterstitialShown("bad_unit"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "x.json"));
}

struct RetryBackOff : AdsTest {};

TEST_F(RetryBackOff, GrowsByItsIncrementUpToTheMaximum) {
    struct Case {
        const char* config;
        std::vector<float> waits;
    };
    // The wait for retry n is the period plus n - 1 increments, held at the maximum: 10 + 4 * 5 =
    // 30 at the fifth, and the sixth would be 35. A period of 45 with no maximum set falls to the
    // default maximum of 20.
    const Case cases[] = {
        {R"({"ad_request_refresh_period": 10, "ad_request_refresh_period_increment_value": 5, "ad_request_refresh_period_max_value": 30})",
         {10, 15, 20, 25, 30, 30}},
        {"{}", {20, 20, 20}},
        {R"({"ad_request_refresh_period": 45})", {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        Make(std::string(R"({"ad_remote_config": )") + c.config + "}");
        for (std::size_t i = 0; i < c.waits.size(); ++i)
            EXPECT_EQ(ads->ConfigManager().GetRetryRequestTimeout(static_cast<int>(i) + 1), c.waits[i]) << "retry " << i + 1;
    }
}

} // namespace
} // namespace SolVendar::Ads
