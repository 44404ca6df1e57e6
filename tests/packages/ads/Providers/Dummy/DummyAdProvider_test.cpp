/*
 * Drives the dummy provider, in which loads, failures, clicks and expiries happen only when a
 * Debug call asks for them. Start builds the manager, runs the driver until Init completes and
 * gives the units a request slot. After that a test calls Request, loads or fails the unit by hand
 * and shows it, watching the provider's signals and the completion callbacks. A click, display
 * failure or expiry asked for on an interstitial is used up by one show or one expiry, so the
 * tests repeat the action to see that nothing is left over.
 */
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"

#include <chrono>

#include <gtest/gtest.h>

#include "packages/ads/Units/AdUnit.h"
#include "tests/packages/ads/AdsTest.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;

struct DummyProvider : AdsTest {
    DummyAdProvider provider;
    AdStats::RequestSlotId dummySlot;

    // Makes the manager of the given configuration and initialises the provider to the end.
    void Start(std::string_view overrides = "{}") {
        Make(overrides);
        auto init = provider.Init(*ads);
        // Init needs 50 milliseconds of driver time. Six steps of 10 get past that without any
        // real waiting.
        driver.StepFor(std::chrono::milliseconds(60), std::chrono::milliseconds(10));
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(init.IsCompleted());
        dummySlot.Generate();
        // The units are built by Init, so they can get their slot only after it has run.
        for (const auto& unit : provider.Interstitials) unit->SetRequestSlotId(&dummySlot);
        for (const auto& unit : provider.RewardedVideos) unit->SetRequestSlotId(&dummySlot);
    }
    // Keeps the names that begin with "Ad_", in the order in which they were sent; rfind with
    // position 0 matches only at the start.
    std::vector<std::string> DummyEvents() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            if (e.name.rfind("Ad_", 0) == 0) names.push_back(e.name);
        return names;
    }
};

TEST_F(DummyProvider, InitBuildsTheDefaultUnitsAndCompletesAfterFiftyMilliseconds) {
    Make();
    auto init = provider.Init(*ads);
    EXPECT_EQ(DummyAdProvider::Instance(), &provider);
    // The units are there as soon as Init returns, before its delay is over, though the provider
    // does not yet report itself initialised.
    ASSERT_EQ(provider.Interstitials.size(), 1u);
    ASSERT_EQ(provider.RewardedVideos.size(), 1u);
    driver.StepFor(std::chrono::milliseconds(40), std::chrono::milliseconds(10));
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_FALSE(provider.Initialized());
    // 40 + 20 = 60 milliseconds in all, which puts the 50 between the two checks.
    driver.StepFor(std::chrono::milliseconds(20), std::chrono::milliseconds(10));
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(provider.Initialized());

    const IAdUnit& interstitial = *provider.Interstitials[0];
    EXPECT_EQ(interstitial.AdUnitId(), "dummy_interstitial");
    EXPECT_EQ(interstitial.Tag(), "default");
    EXPECT_EQ(interstitial.Mediation(), "dummy");
    EXPECT_EQ(provider.RewardedVideos[0]->AdUnitId(), "dummy_rewarded");
    EXPECT_EQ(provider.RewardedVideos[0]->Mediation(), "dummy");
}

TEST_F(DummyProvider, UnitsFollowTheConfiguredListOrTheRemoteKeysAtEachRequest) {
    // The two kinds take different routes. Interstitials come from the configured list, one unit
    // for each entry and named by its Android id, while the rewarded video has no list and falls
    // back to the single remote key.
    Start(R"({"ad_remote_config": {"max_interstitials": [
                {"android_adunit_id": "a-1", "ios_adunit_id": "i-1", "tag": "first", "cpm_floor": 2.5},
                {"android_adunit_id": "a-2", "tag": "second", "cpm_floor": 0.5}]},
              "ads_dummy_rewarded_id": "rv-remote", "ads_rewarded_cpm_floor": 1.25})");
    ASSERT_EQ(provider.Interstitials.size(), 2u);
    EXPECT_EQ(provider.Interstitials[0]->AdUnitId(), "a-1");
    EXPECT_EQ(provider.Interstitials[0]->Tag(), "first");
    EXPECT_EQ(provider.Interstitials[1]->AdUnitId(), "a-2");
    ASSERT_EQ(provider.RewardedVideos.size(), 1u);
    EXPECT_EQ(provider.RewardedVideos[0]->AdUnitId(), "rv-remote");
    provider.Interstitials[0]->Request(0);
    // Floors are compared only after a Request, the point at which a unit takes its floor: 2.5
    // from the list entry here, 1.25 from the remote key below.
    EXPECT_FLOAT_EQ(provider.Interstitials[0]->CpmFloor(), 2.5f);
    provider.RewardedVideos[0]->Request(0);
    EXPECT_FLOAT_EQ(provider.RewardedVideos[0]->CpmFloor(), 1.25f);
}

TEST_F(DummyProvider, ARequestedUnitLoadsOnlyWhenDriven) {
    Start();
    IAdUnit& unit = *provider.Interstitials[0];
    unit.Request(0);
    // Five seconds pass without a Debug call and the unit is still loading, so no timer finishes a
    // load on its own.
    driver.StepFor(std::chrono::seconds(5), std::chrono::milliseconds(100));
    EXPECT_TRUE(unit.IsLoading());
    // An id that belongs to no unit must leave this load alone.
    provider.DebugFailToLoadInterstitial("another_id");
    EXPECT_TRUE(unit.IsLoading());
    // The ad unit is left empty on purpose: the provider puts the default id in its place, while
    // the network name is passed on as given.
    provider.DebugLoadInterstitial(AdInfo{"", "net", "creative", 0.002, false});
    EXPECT_TRUE(unit.IsLoaded());
    EXPECT_EQ(unit.AdInfo().AdUnit, "dummy_interstitial");
    EXPECT_EQ(unit.AdInfo().NetworkName, "net");

    IAdUnit& rewarded = *provider.RewardedVideos[0];
    rewarded.Request(0);
    // Called without an id, this reaches the default rewarded unit and ends its load at once, with
    // no driver step.
    provider.DebugFailToLoadRewardedVideo();
    EXPECT_FALSE(rewarded.IsLoading());
    EXPECT_FALSE(rewarded.IsLoaded());
}

TEST_F(DummyProvider, AShowPlaysShownClickedHiddenAndCompletes) {
    Start();
    IAdUnit& unit = *provider.Interstitials[0];
    int clicked = 0;
    auto clicks = provider.InterstitialAdClicked.Connect([&clicked](const AdInfo&) { ++clicked; });
    unit.Request(0);
    provider.DebugLoadInterstitial();
    // Only arms the click. It is raised during the next show, not here.
    provider.DebugInvokeInterstitialAdClickedDuringShow();
    std::optional<bool> result;
    unit.Show([&result](bool done) { result = done; });
    // The show has already run to its end when Show returns, so the result can be checked without
    // stepping the driver.
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(DummyEvents(), (std::vector<std::string>{"Ad_Request_Interstitial", "Ad_Request_Success_Interstitial"}))
        << "only the unit's funnel events";
    // The click is not kept for the next show.
    unit.Request(0);
    provider.DebugLoadInterstitial();
    unit.Show([](bool) {});
    // The second show raised no click, so the count is still that of the first.
    EXPECT_EQ(clicked, 1);
}

TEST_F(DummyProvider, ADisplayFailureNamesTheDefaultIdAndStillCompletes) {
    // The configured id differs from the default one, which makes it visible which of the two the
    // failure reports.
    Start(R"({"ad_remote_config": {"max_interstitials": [{"android_adunit_id": "other", "tag": "t", "cpm_floor": 0}]}})");
    std::vector<std::string> failures;
    auto failed = provider.InterstitialAdFailedToDisplay.Connect([&failures](const ErrorInfo& e) { failures.push_back(e.AdUnit + " " + e.Message); });
    IAdUnit& unit = *provider.Interstitials[0];
    unit.Request(0);
    provider.DebugLoadInterstitial();
    provider.DebugFailedToDisplayInterstitial();
    bool completed = false;
    provider.ShowInterstitial("other", [&completed] { completed = true; });
    // Completion has to come even when the display fails, or whoever waits for the end of the show
    // would wait for good.
    EXPECT_TRUE(completed);
    // The show was for "other", but the error carries the default id. Listeners that match on the
    // ad unit have to allow for that.
    EXPECT_EQ(failures, (std::vector<std::string>{"dummy_interstitial FAILED"}));
    // Cleared: the next show plays.
    int hidden = 0;
    auto hides = provider.InterstitialAdHidden.Connect([&hidden](const AdInfo&) { ++hidden; });
    // Goes straight to the provider, which plays the show without another request or load.
    provider.ShowInterstitial("other", [] {});
    EXPECT_EQ(hidden, 1);
}

TEST_F(DummyProvider, ARewardedVideoEarnsOnlyWhenShown) {
    Start();
    struct Case {
        bool failToDisplay;
        bool earned;
    };
    // The plain show goes first, so that no armed failure can reach it.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.failToDisplay);
        if (c.failToDisplay) provider.DebugFailedToDisplayRewarded();
        // Empty until the callback runs, so a callback that was never made cannot pass for one
        // that reported false.
        std::optional<bool> earned;
        provider.ShowRewardedVideo("dummy_rewarded", [&earned](bool e) { earned = e; });
        EXPECT_EQ(earned, std::optional<bool>(c.earned));
    }
}

TEST_F(DummyProvider, AnExpiryWaitsUntilACheckFindsTheUnitLoaded) {
    Start();
    IAdUnit& unit = *provider.Interstitials[0];
    int expired = 0;
    auto expiries = provider.InterstitialAdExpired.Connect([&expired] { ++expired; });
    // The expiry is asked for before anything is loaded. The first check finds no ad and must not
    // use the request up, so it is still pending once the unit has loaded.
    provider.DebugExpireAdUnit("dummy_interstitial");
    unit.CheckIfExpired();
    EXPECT_EQ(expired, 0);
    unit.Request(0);
    provider.DebugLoadInterstitial();
    unit.CheckIfExpired();
    EXPECT_EQ(expired, 1);
    // Expiring also unloads the unit, so it has to be requested again before the last check.
    EXPECT_FALSE(unit.IsLoaded());
    unit.Request(0);
    provider.DebugLoadInterstitial();
    unit.CheckIfExpired();
    EXPECT_EQ(expired, 1) << "one expiry per debug call";
    EXPECT_TRUE(unit.IsLoaded());
}

} // namespace
} // namespace SolVendar::Ads
