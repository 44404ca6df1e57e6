/*
 * Drives the interstitial slot loader through a whole manager on the fake clock, with the test
 * provider as mediation. Start leaves the first unit's request out; a test then settles loads by
 * hand with FailAll or LoadInterstitial and steps time to let a retry wait run out. Results are
 * read back from the recorded request events and the captured log lines. Both pile up from the
 * start of the test, so the expected counts are running totals.
 */
#include "packages/ads/AdManager/AdSlotLoader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/ads/Analytics/AnalyticEvents.h"
#include "tests/packages/ads/AdManager/AdManagerTest.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdManagerTest;

// Four interstitial units, the second without an id.
constexpr const char* FourUnits = R"("ad_remote_config": {"max_interstitials": [
    {"android_adunit_id": "i1"}, {"android_adunit_id": ""}, {"android_adunit_id": "i2"}, {"android_adunit_id": "i3"}]})";

struct SlotLoader : AdManagerTest {
    IAdSlotLoader& Interstitials() { return *ads->SlotLoader("interstitial"); }
    // "adunit:retry_count" of every interstitial request so far.
    std::vector<std::string> Requests() const {
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.name == AnalyticEvents::AdRequestInterstitial)
                found.push_back(e.payload->at("adunit").get<std::string>() + ":" + std::to_string(e.payload->at("retry_count").get<int>()));
        return found;
    }
    // Walks the events in the same order as Requests, so index n in both lists is the same
    // request.
    std::vector<std::string> SlotIds() const {
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.name == AnalyticEvents::AdRequestInterstitial) found.push_back(e.payload->at("request_slot_id").get<std::string>());
        return found;
    }
    // The order matters: failing i1 makes the loader request i2 within the call, and failing i2
    // requests i3. One call therefore runs a pass to its end without stepping time.
    void FailAll() {
        for (const char* id : {"i1", "i2", "i3"}) Dummy().DebugFailToLoadInterstitial(id);
    }
};

TEST_F(SlotLoader, AFailedPassWaitsOnTheRealClockThenStartsAgainFromTheTop) {
    Start(FourUnits);
    runtime.Time().SetTimeScale(0.0f); // game time stands still; the wait does not
    EXPECT_EQ(Requests(), (std::vector<std::string>{"i1:0"})) << "the first request at once (no prefetch delay)";
    FailAll();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"i1:0", "i2:0", "i3:0"})) << "the unit without an id is skipped";
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Ad slot \"interstitial\" retry request in 20 seconds").size(), 1u);
    EXPECT_EQ(Interstitials().RetryCount(), 1);

    // The wait is 20 seconds: at 19.9 nothing has gone out, and 0.2 more crosses it. The new pass
    // begins at i1 and carries retry count 1.
    StepSeconds(19.9);
    EXPECT_EQ(Requests().size(), 3u);
    StepSeconds(0.2);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"i1:0", "i2:0", "i3:0", "i1:1"}));

    // A load ends the series of failures, so the retry count drops from 1 back to 0.
    LoadInterstitial("i1");
    EXPECT_EQ(Interstitials().RetryCount(), 0);
    EXPECT_TRUE(Interstitials().IsLoaded());
}

TEST_F(SlotLoader, LoadDoesNothingWhileAUnitIsLoadingOrLoaded) {
    Start(FourUnits);
    ads->RequestInterstitial();
    EXPECT_EQ(Requests().size(), 1u) << "i1 is still loading";
    LoadInterstitial("i1");
    ads->RequestInterstitial();
    Interstitials().Load();
    EXPECT_EQ(Requests().size(), 1u) << "an ad is loaded";
}

TEST_F(SlotLoader, APassFailingDuringTheWaitStartsNoSecondWait) {
    Start(FourUnits);
    FailAll();
    StepSeconds(5);
    ads->RequestInterstitial(); // a new pass during the wait
    FailAll();
    EXPECT_EQ(Requests().size(), 6u);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Ad slot \"interstitial\" retry request").size(), 1u);
    EXPECT_EQ(Interstitials().RetryCount(), 1);
    // 5 + 15.1 = 20.1 seconds after the first failure, so the first wait has run out. A wait
    // restarted by the second failed pass would still have about 5 seconds left, and there would
    // be 6 requests, not 7.
    StepSeconds(15.1);
    EXPECT_EQ(Requests().size(), 7u) << "the running wait ends in a new pass";
    EXPECT_EQ(Requests().back(), "i1:1");
}

TEST_F(SlotLoader, ARequestLimitStopsTheSlotUntilItIsSetAgain) {
    Start(FourUnits);
    Interstitials().SetRequestLimit(1);
    // The limit does not count single units: i2 and i3 are still requested, and the failed pass as
    // a whole takes it from 1 to 0.
    FailAll();
    EXPECT_EQ(Interstitials().RequestLimit(), 0);
    // The wait ends here, but its load finds the limit at 0 and writes the skip line in place of a
    // fourth request.
    StepSeconds(20.1);
    EXPECT_EQ(Requests().size(), 3u);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Ad slot \"interstitial\" load skipped due to request limit").size(), 1u);
    ads->RequestInterstitial();
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Ad slot \"interstitial\" load skipped due to request limit").size(), 2u);

    Interstitials().SetRequestLimit(1);
    ads->RequestInterstitial();
    EXPECT_EQ(Requests().size(), 4u);
}

TEST_F(SlotLoader, EveryRequestOfOneFillSharesItsSlotIdAndTheNextFillGetsANewOne) {
    Start(FourUnits);
    FailAll();
    StepSeconds(20.1);
    LoadInterstitial("i1");
    ads->ShowInterstitial("any"); // the test provider closes the ad at once: a new fill starts
    const std::vector<std::string> ids = SlotIds();
    // Three requests of the failed pass, one of the retry and one after the ad closed. The first
    // four belong to one fill because nothing had loaded until the fourth.
    ASSERT_EQ(ids.size(), 5u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(ids[i], ids[0]);
    EXPECT_NE(ids[4], ids[0]);
    EXPECT_EQ(ids[0].size(), 36u);
}

TEST_F(SlotLoader, AClosedAdIsReplacedAtOnce) {
    Start(FourUnits);
    LoadInterstitial("i1");
    const AdShowResult shown = ads->ShowInterstitial("any");
    ASSERT_TRUE(shown.WasShown);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"i1:0", "i1:0"}));
    EXPECT_TRUE(Interstitials().IsLoading());
}

TEST_F(SlotLoader, ASlotWithoutConfiguredUnitsOnlySaysSo) {
    Start(R"("ads_dummy_interstitial_id": "")");
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Ad slot \"interstitial\" has no adunits configured").size(), 1u);
}

TEST_F(SlotLoader, EachUnitCarriesTheLoaderHandlersOnce) {
    Start(FourUnits);
    FailAll();
    // If fetching the list added the handlers again, the count would be 2 and the loader would
    // handle one load or close twice.
    StepSeconds(20.1); // the second pass fetched the list again
    for (const auto& unit : Dummy().Interstitials) {
        EXPECT_EQ(unit->OnLoaded.Count(&Interstitials()), 1u);
        EXPECT_EQ(unit->OnHidden.Count(&Interstitials()), 1u);
    }
}

} // namespace
} // namespace SolVendar::Ads
