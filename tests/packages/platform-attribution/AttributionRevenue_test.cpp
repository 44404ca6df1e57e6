#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/platform/Settings/SettingsStoreEx.h"
#include "tests/packages/platform-attribution/AttributionTest.h"

namespace SolVendar::Testing {
namespace {

struct Impression {
    double hours; // after install
    const char* format;
    double revenue;
    // A null leaves the overrides of the row, or of an earlier impression, in force.
    const char* remote = nullptr; // local overrides set just before
};

// What the stand-ins received, one text per event: the attribution service's as
// "name af_revenue" (or the name alone), the analytics service's as "fb:name".
struct RevenueCase {
    const char* name;
    const char* remote;
    std::map<std::string, std::string> stored;
    std::vector<Impression> impressions;
    // The attribution events come first and the analytics ones after them, so the order is checked
    // within each service but not between the two.
    std::vector<std::string> sent = {};
    // After the last impression; empty texts are not checked.
    std::string remainder = {}, cumulative = {};
    // For the numbers -1 means not checked, because 0 is a result a row can ask for.
    int milestones = -1;
    // 1 expects the flag to be set and 0 expects it not to be.
    int thresholdFlag = -1;
    // "absent" expects that the list was not stored at all, which differs from fifteen zeros.
    std::string days = {}; // "1" per marked day, e.g. "100000000000000"
    int cpmCount = -1;
    bool withRevenueEvents = true; // else "client_ad_revenue" and its analytics names are left out
};

// Fifteen entries, one for each of the days 0 to 14 after install.
const std::string kDays0to2 = "[true,true,true,false,false,false,false,false,false,false,false,false,false,false,false]";
const std::string kDays0and2 = "[true,false,true,false,false,false,false,false,false,false,false,false,false,false,false]";

// Builds a JSON array of a hundred values, the number at which the stored list stops growing.
std::string HundredValues() {
    std::string text = "[";
    for (int i = 0; i < 100; ++i) text.append(i ? ",0.001" : "0.001");
    return text.append("]");
}

struct AttributionRevenueTest : AttributionTest {
    std::vector<std::string> Sent(bool withRevenueEvents) const {
        std::vector<std::string> sent;
        for (const auto& event : appsFlyer->events) {
            if (!withRevenueEvents && event.name == "client_ad_revenue") continue;
            std::string text = event.name;
            if (event.payload)
                if (const std::string* revenue = event.payload->Find("af_revenue")) text.append(" ").append(*revenue);
            sent.push_back(text);
        }
        for (const auto& event : firebase->events) {
            // The rfind with position 0 is a test for a prefix, so names that merely start with
            // "client_ad_revenue" are left out too.
            if (!withRevenueEvents && (event.name.rfind("client_ad_revenue", 0) == 0 || event.name == "ad_impression")) continue;
            sent.push_back("fb:" + event.name);
        }
        return sent;
    }
    std::string Days() const {
        // The key is looked up first because the manager's list alone does not tell a list that
        // was not stored from one without marked days.
        if (!settings->HasKey(AppsFlyerManager::DaysRetentionTargetReachedPrefsKey)) return "absent";
        std::string days;
        for (bool day : manager->DaysRetentionTargetReached()) days.push_back(day ? '1' : '0');
        return days;
    }
};

// One impression can report its revenue, reach a revenue milestone or the client threshold, mark a
// retention day and store a CPM value. The rows vary the format, the amount, the hour and the
// stored state to show when each of these happens and when it does not.
TEST_F(AttributionRevenueTest, EveryImpressionRunsTheFiveSteps) {
    const std::vector<RevenueCase> cases{
        {"a carried remainder", nullptr, {}, {{1, "interstitial", 0.0000149}}, {"client_ad_revenue 0.00001"}, "0.0000049", "0.00001"},
        {"the remainder made whole",
         nullptr,
         {},
         {{1, "interstitial", 0.0000149}, {1, "interstitial", 0.0000051}},
         {"client_ad_revenue 0.00001", "client_ad_revenue 0.00001"},
         "0",
         "0.00002"},
        {"too little to send", nullptr, {}, {{1, "interstitial", 0.000004}}, {"client_ad_revenue 0.00000"}, "0.000004", "0"},
        {"25 hours after install",
         nullptr,
         {},
         {{25, "rewardedVideo", 60.0}},
         {"retention_d1", "fb:ccrtcumulative", "fb:CustomClientRevenueThresholdReached"},
         "0",
         "60",
         1,
         1,
         "010000000000000",
         -1,
         false},
        {"one milestone per impression",
         nullptr,
         {},
         {{1, "banner", 0.08}, {1, "banner", 0.0000001}},
         {"client_ad_revenue 0.08000", "ccrtcumulative 0.05000", "client_ad_revenue 0.00000", "ccrtcumulative 0.02000",
          "fb:ccrtcumulative", "fb:ccrtcumulative"},
         "",
         "0.08",
         2},
        {"the thresholds frozen at the first milestone",
         R"({"ccrtcumulative_thresholds": [0.01, 0.01]})",
         {},
         {{1, "banner", 0.02}, {1, "banner", 0.0, R"({"ccrtcumulative_thresholds": [1.0]})"}},
         {"ccrtcumulative 0.01000", "ccrtcumulative 0.01000", "fb:ccrtcumulative", "fb:ccrtcumulative"},
         "",
         "0.02",
         2,
         -1,
         "absent",
         -1,
         false},
        {"banners only", nullptr, {}, {{1, "banner", 0.001}, {73, "banner", 0.001}}, {}, "", "0.002", 0, 0, "absent", 0, false},
        {"day 3 with days 0 to 2 marked",
         nullptr,
         {{AppsFlyerManager::DaysRetentionTargetReachedPrefsKey, kDays0to2}},
         {{72, "rewardedVideo", 0.0}, {80, "interstitial", 0.0}},
         {"retention_d3", "cumulative_ret_d3"},
         "",
         "",
         -1,
         -1,
         "111100000000000",
         1,
         false},
        {"day 3 with day 1 unmarked",
         nullptr,
         {{AppsFlyerManager::DaysRetentionTargetReachedPrefsKey, kDays0and2}},
         {{72, "rewardedVideo", 0.0}},
         {"retention_d3"},
         "",
         "",
         -1,
         -1,
         "101100000000000",
         -1,
         false},
        {"days 0, 8 to 14 and 15",
         nullptr,
         {},
         {{1, "interstitial", 0.0},
          {8 * 24, "interstitial", 0.0},
          {9 * 24, "interstitial", 0.0},
          {10 * 24, "interstitial", 0.0},
          {11 * 24, "interstitial", 0.0},
          {12 * 24, "interstitial", 0.0},
          {13 * 24, "interstitial", 0.0},
          {14 * 24, "interstitial", 0.0},
          {15 * 24, "interstitial", 0.0}},
         {},
         "",
         "",
         -1,
         -1,
         "100000001111111",
         9,
         false},
        {"three return days within six",
         R"({"appsflyer_retention_event_settings": {"TargetReturnTimes": 3, "TargetTimeFrame": 6}})",
         {},
         {{1, "interstitial", 0.0}, {48, "interstitial", 0.0}, {120, "interstitial", 0.0}, {144, "rewardedVideo", 0.0}},
         {"retention_d2", "retention_d5", "cumulative_ret_dx", "retention_d6"},
         "",
         "",
         -1,
         -1,
         "101001100000000",
         -1,
         false},
        {"the 101st interstitial",
         nullptr,
         {{AppsFlyerManager::CpmValuesPrefsKey, HundredValues()}},
         {{1, "interstitial", 0.0}},
         {},
         "",
         "",
         -1,
         -1,
         "",
         100,
         false},
        {"an empty thresholds array",
         R"({"ccrtcumulative_thresholds": []})",
         {},
         {{1, "banner", 0.08}},
         {"client_ad_revenue 0.08000"},
         "",
         "0.08",
         0,
         -1,
         "",
         -1},
        {"a stored retention list of 3 entries",
         nullptr,
         {{AppsFlyerManager::DaysRetentionTargetReachedPrefsKey, "[true,true,true]"}},
         {{5 * 24, "rewardedVideo", 0.0}},
         {"retention_d5"},
         "",
         "",
         -1,
         -1,
         "111001000000000",
         -1,
         false},
    };
    // Rows share one fixture, so whatever a row could leave behind is reset by hand before the app
    // starts.
    for (const RevenueCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings->DeleteAll();
        appsFlyer->events.clear();
        firebase->events.clear();
        // A row without overrides sets an empty object, since those of the row before would
        // otherwise still apply.
        remoteConfig.SetLocalOverrides(c.remote ? c.remote : "{}");
        // Set back before StartApp, so that the new start happens at the install time and not at
        // the last impression of the row before.
        clock->SetUtcNow(installedAt);
        StartApp();
        // Written after the start, so the manager has to read these values when an impression
        // comes in, not when it starts.
        for (const auto& [key, value] : c.stored) settings->SetString(key, value);
        for (const Impression& impression : c.impressions) {
            if (impression.remote) remoteConfig.SetLocalOverrides(impression.remote);
            clock->SetUtcNow(installedAt + Engine::TimeSpan::FromHours(impression.hours));
            manager->SendAdRevenue("mediation", "net", "unit", impression.format, impression.revenue);
        }
        // At 25 hours the default time frame has ended, so the milestone shows up as
        // "fb:ccrtcumulative" alone; at hour 1 the attribution service gets it as well, with its
        // amount.
        EXPECT_EQ(Sent(c.withRevenueEvents), c.sent);
        if (!c.remainder.empty()) {
            // Amounts go out in steps of 0.00001 and the rest is carried. From 0.0000149 the step
            // 0.00001 is sent and 0.0000049 kept; the next 0.0000051 makes that exactly 0.00001,
            // leaving 0. Decimals keep these sums exact, which doubles would not.
            EXPECT_EQ(SettingsStoreEx::GetDecimal(*settings, AppsFlyerManager::RevenueReminderPrefsKey), Engine::Decimal::Parse(c.remainder));
        }
        // Adds up what was sent, not what came in: an impression of 0.000004 sends nothing yet and
        // leaves the total at 0.
        if (!c.cumulative.empty()) { EXPECT_EQ(manager->CumulativeRevenue(), Engine::Decimal::Parse(c.cumulative)); }
        // One impression reaches at most one milestone. At 0.08 the first, 0.05, goes out and the
        // second, 0.02, waits for the next impression, although that adds just 0.0000001. The
        // thresholds in force at the first milestone stay: raising them to 1.0 afterwards does not
        // stop the second one. An empty array gives no milestones.
        if (c.milestones >= 0) { EXPECT_EQ(manager->ReachedThresholdsCount(), c.milestones); }
        if (c.thresholdFlag >= 0) { EXPECT_EQ(manager->CustomClientRevenueThresholdReached(), c.thresholdFlag == 1); }
        // The day is the number of full 24 hours, so hours 72 and 80 are both day 3 and report it
        // once. Banners mark nothing, and day 15 lies past the list. "cumulative_ret_d3" needs
        // days 0 to 2 marked as well. With three returns in six days, days 0, 2 and 5 complete the
        // set, and day 6 does not send "cumulative_ret_dx" again. A stored list of three entries
        // is filled up to fifteen.
        if (!c.days.empty()) { EXPECT_EQ(Days(), c.days); }
        // Interstitials alone add a value here, also on day 15 and with a revenue of 0; banners
        // and rewarded videos do not. With 100 values stored, one more leaves the count at 100.
        if (c.cpmCount >= 0) { EXPECT_EQ(manager->RevenueValues().size(), static_cast<std::size_t>(c.cpmCount)); }
    }
}

TEST_F(AttributionRevenueTest, FormatRevenueWritesFiveInvariantPlaces) {
    // Whole numbers get their five places too. 0.000015 lies halfway between two steps and goes up
    // to 0.00002, and 1.23456789 is rounded to 1.23457, not cut.
    for (const auto& [value, text] : std::vector<std::pair<const char*, const char*>>{
             {"0", "0.00000"}, {"0.05", "0.05000"}, {"12", "12.00000"}, {"0.000015", "0.00002"}, {"1.23456789", "1.23457"}})
        EXPECT_EQ(FormatRevenue(Engine::Decimal::Parse(value)), text) << value;
}

TEST_F(AttributionRevenueTest, TheTimeFrameFollowsTheRemoteHours) {
    clock->SetUtcNow(installedAt + Engine::TimeSpan::FromHours(24));
    EXPECT_FALSE(manager->AdRevenueTimeframeEnded()); // strictly greater
    clock->SetUtcNow(installedAt + Engine::TimeSpan::FromHours(24.5));
    EXPECT_TRUE(manager->AdRevenueTimeframeEnded());
    // The end of the time frame is worked out at each call and not remembered: at 24.5 hours it
    // had ended with the default, and with 48 hours it is open again.
    Remote(R"({"appsflyer_client_ad_revenue_timeframe": 48})");
    EXPECT_FALSE(manager->AdRevenueTimeframeEnded());
    manager->SendEventWithinAdRevenueTimeframe("inside", std::nullopt);
    clock->SetUtcNow(installedAt + Engine::TimeSpan::FromHours(49));
    // At 49 hours the event is dropped and not kept for later, so "inside" is the one name that
    // arrives.
    manager->SendEventWithinAdRevenueTimeframe("outside", std::nullopt);
    EXPECT_EQ(appsFlyer->EventNames(), std::vector<std::string>{"inside"});
}

// "GC_pro": once per installation, when all of its conditions hold at a completed game.
TEST_F(AttributionRevenueTest, GcProNeedsEveryCondition) {
    struct Case {
        const char* name;
        const char* config;
        int storedValues; // interstitial revenues of 0.002 (CPM 2)
        bool fresh;
        int games;
        // 1 or 0. Games played after the event went out must not send it again.
        int sent;
    };
    // Stored values of 0.002 give an average CPM of 2, which passes 1.5 and fails 2.5. A minimum
    // of -1 turns off the check of the interstitials altogether, their number included: 4 of 5
    // values, or none, are then enough. With a minimum of 0 the check stays on, and a count of 0
    // does not pass it even with five values stored.
    const std::vector<Case> cases{
        {"all hold", R"([{"Games": 2, "InterstitialCount": 5, "InterstitialAvgCpm": 1.5}])", 5, true, 3, 1},
        {"4 of 5 values", R"([{"Games": 2, "InterstitialCount": 5, "InterstitialAvgCpm": 1.5}])", 4, true, 3, 0},
        {"4 of 5 values, minimum -1", R"([{"Games": 1, "InterstitialCount": 5, "InterstitialAvgCpm": -1}])", 4, true, 1, 1},
        {"too few games", R"([{"Games": 4, "InterstitialCount": 5, "InterstitialAvgCpm": 1.5}])", 5, true, 3, 0},
        {"the average too low", R"([{"Games": 1, "InterstitialCount": 5, "InterstitialAvgCpm": 2.5}])", 5, true, 1, 0},
        {"not a fresh installation", R"([{"Games": 1, "InterstitialCount": 5, "InterstitialAvgCpm": 1.5}])", 5, false, 1, 0},
        {"no configuration", nullptr, 5, true, 3, 0},
        {"an empty array", "[]", 5, true, 3, 0},
        {"InterstitialCount 0", R"([{"Games": 1, "InterstitialCount": 0, "InterstitialAvgCpm": 0}])", 5, true, 1, 0},
        {"InterstitialCount 0, minimum -1", R"([{"Games": 1, "InterstitialCount": 0, "InterstitialAvgCpm": -1}])", 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->DeleteAll();
        appsFlyer->events.clear();
        firebase->events.clear();
        std::string remote = "{}";
        if (c.config) remote = std::string(R"({"appsflyer_gc_pro_events": )").append(c.config).append("}");
        // Set in each row, also without a configuration, so that the one before does not stay in
        // force.
        remoteConfig.SetLocalOverrides(remote);
        clock->SetUtcNow(installedAt);
        StartApp();
        // Long after install: the ad-revenue time frame does not matter.
        clock->SetUtcNow(installedAt + Engine::TimeSpan::FromHours(100));
        std::vector<double> values(c.storedValues, 0.002);
        // The whole list is stored as one JSON text, after the start like the stored values of the
        // impressions test.
        settings->SetString(AppsFlyerManager::CpmValuesPrefsKey, Engine::Json(values).dump());
        // Set directly, so the row decides about freshness whatever the start itself recorded.
        manager->SetIsFreshUserFireGcProEvent(c.fresh);
        for (int i = 0; i < c.games; ++i) {
            Analytics::Event e;
            e.Name = "Game_End";
            e.ArgumentType = "reason";
            // Called straight, without the analytics service. The manager watches the event go by
            // and hands it back with the same name and argument type; "GC_pro" goes out as an
            // event of its own.
            const Analytics::Event out = manager->ProcessEvent(e);
            EXPECT_EQ(out.Name, "Game_End");
            EXPECT_EQ(out.ArgumentType, e.ArgumentType);
        }
        // The whole event is compared, so one with the right name but a payload would not be
        // counted.
        const auto count = std::count(appsFlyer->events.begin(), appsFlyer->events.end(), AppsFlyerStandIn::SentEvent{"GC_pro", std::nullopt});
        EXPECT_EQ(count, c.sent);
        EXPECT_EQ(std::count(firebase->events.begin(), firebase->events.end(), Firebase::FirebaseStandIn::LoggedEvent{"GC_pro", false, {}}), c.sent);
        EXPECT_EQ(manager->GcProEventLogged(), c.sent == 1);
        // Completed games are counted whether or not the other conditions hold.
        EXPECT_EQ(manager->CompletedGamesCount(), c.games);
    }
}

} // namespace
} // namespace SolVendar::Testing
