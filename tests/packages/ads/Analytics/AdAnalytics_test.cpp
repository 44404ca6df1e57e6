/*
 * Checks what the manager reports about ads: analytics events and the fields added to them,
 * impression milestones, revenue, crash metadata and the echoed log line. Make builds the manager
 * over the overrides and has to come first, since Start (which runs Init) and Provide both work on
 * it. Tests that call neither run on a manager without a provider, which is why their events carry
 * an empty mediation. The fixture's callbacks collect everything in order, and the expectations
 * compare order as well as content.
 */
#include <limits>
#include <regex>

#include <gtest/gtest.h>

#include "packages/ads/Analytics/AdStats.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Providers/AdProvider.h"
#include "tests/packages/ads/AdsTest.h"
#include "tests/packages/ads/StubProviders.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;

// The name given to the base is what events carry as mediation and what banner revenue names as
// provider. The log prefix opens the echo line.
class NamedProvider final : public Testing::StubProvider {
public:
    NamedProvider() : StubProvider("max") {}
    std::string LogPrefix() const override { return "[AppLovinSdk] SVD"; }
};

// The manager with a provider set by the test.
class ProvidedAdManager final : public AdManager {
public:
    using AdManager::AdManager;
    void Provide(std::shared_ptr<AdProvider> provider) { adProvider = std::move(provider); }
};

struct AdAnalytics : AdsTest {
    // Hides the base template so that the manager made here is a ProvidedAdManager, which the cast
    // in Provide relies on.
    ProvidedAdManager& Make(std::string_view overrides = "{}") { return AdsTest::Make<ProvidedAdManager>(overrides); }
    // Call it after Make: before that, ads is null and the dereference is undefined.
    void Provide() { static_cast<ProvidedAdManager&>(*ads).Provide(std::make_shared<NamedProvider>()); }
    // The whole name has to match and end in digits. "Ad_Impression5" is taken, while the plain
    // "Ad_Impression_Banner" event is left out.
    std::vector<std::string> Milestones() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            if (std::regex_match(e.name, std::regex("Ad_Impression(_Interstitial|_Rewarded)?[0-9]+"))) names.push_back(e.name);
        return names;
    }
    void Start() { ads->Init(); }
    const AdInfo shown{"unit-1", "applovin", "creative-9", 0.0021};
};

TEST_F(AdAnalytics, EveryEventIsEnrichedAndAUnitsMediationIsKept) {
    Make();
    ads->LogEvent("Ad_X");
    Provide();
    ads->LogEvent("Ad_Y", Analytics::MakePayload({{"mediation", "google_postbid"}, {"count", 3}}));
    ads->LogEvent("Ad_Z");
    ASSERT_EQ(events.size(), 3u);
    // The text comparison also fixes the key order: the caller's own keys come first, then the
    // added ones. In the second event mediation stays where the caller put it, with the caller's
    // value, although the provider is "max".
    EXPECT_EQ(events[0].payload->dump(), R"({"mediation":"","memory_available":512,"memory_is_low":false})");
    EXPECT_EQ(events[1].payload->dump(), R"({"mediation":"google_postbid","count":3,"memory_available":512,"memory_is_low":false})");
    EXPECT_EQ(events[2].payload->value("mediation", ""), "max");
}

TEST_F(AdAnalytics, TheEchoLineIsWrittenOnlyWhileDebugLogsAreOnWhateverTheLogLevel) {
    Make();
    Provide();
    // At this level an ordinary info line would be held back, so the line expected below shows
    // that the echo depends on the debug switch alone. "Ad_Quiet" is sent before the switch is on
    // and must leave no line.
    Logger::SetLogLevel(LogLevel::Error);
    ads->LogEvent("Ad_Quiet");
    ads->SetDebugLogsEnabled(true);
    ads->LogEvent("Ad_Request_Interstitial", Analytics::MakePayload({{"count", 2}, {"cpm_floor", 1.5f}, {"retry", true}}));
    EXPECT_EQ(LinesStartingWith("[AppLovinSdk] SVD LogEvent"),
              (std::vector<std::string>{"[AppLovinSdk] SVD LogEvent \"Ad_Request_Interstitial\" { count=2, cpm_floor=1.5, retry=True, "
                                        "mediation=max, memory_available=512, memory_is_low=False,  }"}));
}

TEST_F(AdAnalytics, AFreshInstallationSendsTheBuiltInMilestones) {
    Make();
    Start();
    // 3 rewarded and 2 interstitial impressions make 5 in total, which reaches the overall
    // milestone while neither format has 5 of its own.
    for (int i = 0; i < 3; ++i) ads->ReportRewardedImpression(shown, "max");
    for (int i = 0; i < 2; ++i) ads->ReportInterstitialImpression(shown, "max");
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"Ad_Impression5"}));
    // The overall milestone carries no unit, network or creative, unlike the interstitial one
    // checked further down.
    EXPECT_EQ(Last("Ad_Impression5")->payload->dump(), R"({"mediation":"","memory_available":512,"memory_is_low":false})");
    // Interstitials go from 2 to 5 and reach their own milestone. The total becomes 8, which sends
    // nothing.
    for (int i = 0; i < 3; ++i) ads->ReportInterstitialImpression(shown, "max");
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"Ad_Impression5", "Ad_Impression_Interstitial5"}));
    EXPECT_EQ(ads->InterstitialImpressionLifetimeCount(), 5);
    EXPECT_EQ(ads->RewardedImpressionLifetimeCount(), 3);
    const auto* impression = Last("Ad_Impression_Interstitial5");
    EXPECT_EQ(impression->payload->value("adunit", ""), "unit-1");
    EXPECT_EQ(impression->payload->value("network", ""), "applovin");
    EXPECT_EQ(impression->payload->value("creative_id", ""), "creative-9");
}

TEST_F(AdAnalytics, AnUpdatedInstallationStartsAtAThousandAndReachesNoMilestone) {
    settings->SetString(SDKStats::AppVersionKey, "1.0.0");
    // The fixture's constructor has already run Init as a first start. This second run finds the
    // older version stored and so counts as an update; it has to happen before the manager's Init
    // sets the starting counts.
    stats.Init(); // previous version 1.0.0, running 2.0.0
    Make();
    Start();
    EXPECT_EQ(ads->InterstitialImpressionLifetimeCount(), 1000);
    EXPECT_EQ(ads->RewardedImpressionLifetimeCount(), 1000);
    // The count goes from 1000 to 1010. A fresh installation would have sent "Ad_Impression5"
    // within the same ten reports.
    for (int i = 0; i < 10; ++i) ads->ReportInterstitialImpression(shown, "max");
    EXPECT_TRUE(Milestones().empty());
}

TEST_F(AdAnalytics, RemoteMilestonesReplaceOnlyTheInterstitialList) {
    Make(R"({"analytics_milestones": {"Ad_Impression_Interstitial": [1, 3]}})");
    Start();
    for (int i = 0; i < 5; ++i) ads->ReportInterstitialImpression(shown, "max");
    for (int i = 0; i < 5; ++i) ads->ReportRewardedImpression(shown, "max");
    // The fifth interstitial sends only the overall "Ad_Impression5", because the remote list [1,
    // 3] took the place of the built-in 5. The fifth rewarded one is the tenth in total and sends
    // two milestones, its own format's before the overall one.
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"Ad_Impression_Interstitial1", "Ad_Impression_Interstitial3",
                                                      "Ad_Impression5", "Ad_Impression_Rewarded5", "Ad_Impression10"}));
}

TEST_F(AdAnalytics, FunnelIdsCountOnOverARestart) {
    Make();
    EXPECT_EQ(ads->Stats().NextFunnelId(), 1);
    EXPECT_EQ(ads->Stats().NextFunnelId(), 2);
    // Replaces the manager over the same settings, as a restart would. The next id is 3, so the
    // count cannot live in the manager object alone.
    Make();
    EXPECT_EQ(ads->Stats().NextFunnelId(), 3);
}

TEST_F(AdAnalytics, ImpressionRevenueGoesToBothSinksWithItsFormat) {
    Make();
    Provide();
    // Interstitial and rewarded reports name their provider in the argument, so "google_postbid"
    // goes through although the manager's provider is "max". The banner report has no such
    // argument and takes the name from the provider, which is why Provide is needed here.
    ads->ReportInterstitialImpression(shown, "google_postbid");
    ads->ReportRewardedImpression(shown, "max");
    ads->ReportBannerImpression(AdInfo{"banner-1", "net", "b", 0.0001}, 0.2f);
    std::vector<std::string> seen;
    for (const auto& r : revenues) seen.push_back(r.sink + " " + r.provider + " " + r.network + " " + r.adUnit + " " + r.format);
    EXPECT_EQ(seen, (std::vector<std::string>{"attribution google_postbid applovin unit-1 interstitial",
                                              "analytics google_postbid applovin unit-1 interstitial",
                                              "attribution max applovin unit-1 rewardedVideo", "analytics max applovin unit-1 rewardedVideo",
                                              "attribution max net banner-1 banner", "analytics max net banner-1 banner"}));
    // The joined strings leave the amount out, so it is compared here, exactly: it must reach the
    // sink unrounded.
    EXPECT_EQ(revenues[0].revenue, 0.0021);
}

TEST_F(AdAnalytics, ABannerImpressionSetsCrashMetadataAndCountsNothing) {
    Make();
    ads->ReportBannerImpression(AdInfo{"banner-1", "net", "b-7", 0.0001}, 0.2f);
    // Network and creative have banner_ keys of their own, so a banner does not overwrite the
    // network and creative_id set by a full-screen show.
    EXPECT_EQ(crashMetadata, (std::vector<std::pair<std::string, std::string>>{
                                 {"ad_type", "banner"}, {"banner_ts", "2024-03-05 22:00:00"}, {"banner_network", "net"},
                                 {"banner_creative_id", "b-7"}}));
    EXPECT_EQ(ads->ImpressionLifetimeCount(), 0);
    const auto* banner = Last("Ad_Impression_Banner");
    ASSERT_TRUE(banner);
    // The floor must print as 0.2. Widened to a double, 0.2f would come out as
    // 0.20000000298023224.
    EXPECT_EQ(banner->payload->dump(), R"({"cpm_floor":0.2,"adunit":"banner-1","network":"net","creative_id":"b-7","revenue":0.0001,)"
                                       R"("mediation":"","memory_available":512,"memory_is_low":false})");
}

TEST_F(AdAnalytics, AShowSetsItsCrashMetadataAndACompletedShowItsCreative) {
    Make();
    ads->SetShowCrashMetadata("rewarded", shown);
    ads->SetSuccessfulShowCrashMetadata(shown);
    // The timestamp key is built from the ad type: "rewarded" gives "rewarded_ts". The last entry
    // comes from the second call, so a show that never completes leaves successful_creative_id as
    // it was.
    EXPECT_EQ(crashMetadata, (std::vector<std::pair<std::string, std::string>>{{"ad_type", "rewarded"},
                                                                               {"rewarded_ts", "2024-03-05 22:00:00"},
                                                                               {"network", "applovin"},
                                                                               {"creative_id", "creative-9"},
                                                                               {"successful_creative_id", "creative-9"}}));
}

TEST_F(AdAnalytics, AShowEventCarriesACopyOfItsParametersWithANullCloseReason) {
    Make();
    ads->InterstitialCustomAnalyticsParams->Set("count", 1);
    ads->InterstitialCustomAnalyticsParams->Set("placement", "level_completion");
    // A null is a value to be sent: the key has to stay in the event and not be dropped as if it
    // were unset.
    ads->InterstitialCustomAnalyticsParams->Set("funnel_id", Engine::Json(nullptr));
    ads->InterstitialCustomAnalyticsParams->Set("close_reason", Engine::Json(nullptr));
    ads->LogInterstitialEvent(AnalyticEvents::AdCloseInterstitial);
    const auto* close = Last("Ad_Close_Interstitial");
    ASSERT_TRUE(close);
    // Asserted first because at() throws on a missing key, which would hide the reason for the
    // failure.
    ASSERT_TRUE(close->payload->contains("close_reason"));
    EXPECT_TRUE(close->payload->at("close_reason").is_null());
    EXPECT_TRUE(close->payload->at("funnel_id").is_null());
    // Enrichment keeps a mediation that is already present, so one left behind in these parameters
    // would stick to later events that use them.
    EXPECT_FALSE(ads->InterstitialCustomAnalyticsParams->Contains("mediation")); // the enrichment went to the copy
}

TEST_F(AdAnalytics, ARevenueNoDecimalHoldsIsSentAsItIs) {
    Make();
    // NaN and infinity have no decimal form and 1e300 is beyond a decimal's range. Each must fall
    // back to a plain double without throwing, so the event keeps its revenue field.
    for (const double revenue : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        Analytics::ObjectPayload payload;
        EXPECT_NO_THROW(AdManager::SetAdInfoAnalyticsPayload(payload, AdInfo{"u", "n", "c", revenue}));
        ASSERT_TRUE(payload.Find("revenue"));
        EXPECT_TRUE(payload.Find("revenue")->As<double>());
    }
    Analytics::ObjectPayload payload;
    // The counterpart: an ordinary amount such as 0.0015 is stored as a decimal, so the double is
    // only the fallback.
    AdManager::SetAdInfoAnalyticsPayload(payload, AdInfo{"u", "n", "c", 0.0015});
    EXPECT_TRUE(payload.Find("revenue")->As<Engine::Decimal>());
}

TEST(RequestSlotId, IsANewLowerCaseGuidAtEachGeneration) {
    AdStats::RequestSlotId slot;
    slot.Generate();
    // Held as a copy, so the second Generate cannot change the value it is compared with.
    const std::string first = slot.Get();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << first;
    slot.Generate();
    EXPECT_NE(slot.Get(), first);
}

} // namespace
} // namespace SolVendar::Ads
