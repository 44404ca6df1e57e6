/*
 * Checks the interstitial and rewarded units on their own, with a scripted provider in place of an
 * SDK. A test makes a unit, requests through it and raises the provider's events by hand, then
 * compares the unit's flags, the provider's calls and the analytics events. The units subscribe to
 * the provider's shared events and pick out their own by id, so many tests raise events for a
 * chosen id. Callbacks given to Show run when the test runs the completion the provider stored.
 */
#include "packages/ads/Units/InterstitialAdUnit.h"
#include "packages/ads/Units/RewardedVideoAdUnit.h"

#include <gtest/gtest.h>

#include "tests/packages/ads/AdsTest.h"
#include "tests/packages/ads/ScriptedProvider.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;
using Testing::ScriptedProvider;

struct AdUnits : AdsTest {
    ScriptedProvider provider;
    AdStats::RequestSlotId slot;

    // Uses EXPECT because a fatal ASSERT cannot be used in a constructor. The provider is marked
    // initialised by hand; without that the units would send their request event but not call it.
    AdUnits() {
        Make();
        EXPECT_TRUE(provider.Init(*ads).IsCompleted());
        provider.SetInitialized(true);
        slot.Generate();
    }
    // The lambdas hold copies, so these settings give the same id and floor for the life of the
    // unit.
    static std::shared_ptr<AdUnitSettings> Settings(std::string id, float floor = 0.5f) {
        return std::make_shared<AdUnitSettings>([id] { return id; }, [floor] { return floor; });
    }
    template <typename Unit>
    std::shared_ptr<Unit> MakeUnit(std::string id, std::string tag = "default") {
        auto unit = std::make_shared<Unit>(provider, std::move(tag), Settings(std::move(id)));
        // The unit gets a pointer to the fixture's slot, which outlives the units made inside a
        // test body.
        unit->SetRequestSlotId(&slot);
        return unit;
    }
    // Joins each event name with the ad unit id in its payload, so a test can tell which unit sent
    // it. The matching events must have a payload; one without an "adunit" key adds an empty id.
    std::vector<std::string> Events(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& e : events)
            if (e.name.rfind(prefix, 0) == 0) names.push_back(e.name + " " + e.payload->value("adunit", ""));
        return names;
    }
};

// The request is logged first and then the reason for the skip. Nothing else may change: no event,
// no count, no provider call.
TEST_F(AdUnits, AnUnconfiguredUnitSkipsItsRequestWithoutAnEventOrACount) {
    auto unit = MakeUnit<InterstitialAdUnit>("");
    EXPECT_FALSE(unit->IsConfigured());
    unit->Request(0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Request interstitial"),
              (std::vector<std::string>{"[SVDSDK][Ads] Request interstitial dummy \"\"",
                                        "[SVDSDK][Ads] Request interstitial skipped: configured=False loading=False loaded=False"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ads->InterstitialRequestCount, 0);
    // The first funnel id is still free, so the skipped request did not use one up.
    EXPECT_EQ(ads->Stats().NextFunnelId(), 1);
    EXPECT_TRUE(provider.calls.empty());
}

// Follows two units through request and answer. Comparing the dumped JSON fixes the order of the
// keys as well as their values; retry_count is the argument given to Request.
TEST_F(AdUnits, TheRequestEventsCarryTheFunnel) {
    auto unit = MakeUnit<InterstitialAdUnit>("int-1", "postbid");
    unit->Request(2);
    EXPECT_TRUE(unit->IsLoading());
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"RequestInterstitial int-1 0.500000"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Ad_Request_Interstitial");
    EXPECT_EQ(events[0].payload->dump(), R"({"count":1,"adunit":"int-1","adunit_tag":"postbid","funnel_id":1,"request_slot_id":")" + slot.Get() +
                                             R"(","retry_count":2,"cpm_floor":0.5,"mediation":"dummy","memory_available":512,"memory_is_low":false})");

    // The 1.5 seconds between request and answer appear below as "time":1500.0, in milliseconds.
    Advance(1.5);
    provider.InterstitialAdLoaded.Invoke(AdInfo{"int-1", "net", "cr", 0.002});
    EXPECT_TRUE(unit->IsLoaded());
    EXPECT_FALSE(unit->IsLoading());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "Ad_Request_Success_Interstitial");
    EXPECT_EQ(events[1].payload->dump(), R"({"count":1,"time":1500.0,"funnel_id":1,"request_slot_id":")" + slot.Get() +
                                             R"(","adunit_tag":"postbid","cpm_floor":0.5,"mediation":"dummy","adunit":"int-1","network":"net",)"
                                             R"("creative_id":"cr","revenue":0.002,"memory_available":512,"memory_is_low":false})");

    // Funnel ids run on across both kinds, so this request gets 2, while the count is kept for
    // each kind and is 1 again. The clock does not move here, hence the time 0.0.
    auto rewarded = MakeUnit<RewardedVideoAdUnit>("rv-1");
    rewarded->Request(0);
    provider.RewardedAdFailedToLoad.Invoke(ErrorInfo{"rv-1", "no fill"});
    EXPECT_FALSE(rewarded->IsLoading());
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].name, "Ad_Request_Rewarded");
    EXPECT_EQ(events[3].name, "Ad_Request_FailedToLoad_Rewarded");
    EXPECT_EQ(events[3].payload->dump(), R"({"count":1,"adunit":"rv-1","time":0.0,"funnel_id":2,"request_slot_id":")" + slot.Get() +
                                             R"(","adunit_tag":"default","cpm_floor":0.5,"mediation":"dummy","error":"no fill",)"
                                             R"("memory_available":512,"memory_is_low":false})");
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Failed to load rewarded video dummy \"rv-1\"").size(), 1u);
}

// The loading flag blocks the second request before it is counted or passed on.
TEST_F(AdUnits, ASecondRequestWhileLoadingIsSkipped) {
    auto unit = MakeUnit<RewardedVideoAdUnit>("rv-1");
    unit->Request(0);
    unit->Request(0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Request rewarded video skipped: configured=True loading=True loaded=False").size(), 1u);
    EXPECT_EQ(provider.calls.size(), 1u);
    EXPECT_EQ(ads->RewardedRequestCount, 1);
}

// The event goes out and uses a funnel id, but the unit must not enter the loading state: no
// answer would come to end it, and later requests would be skipped.
TEST_F(AdUnits, ARequestBeforeTheProviderIsReadySendsItsEventAndStaysIdle) {
    provider.SetInitialized(false);
    auto unit = MakeUnit<InterstitialAdUnit>("int-1");
    unit->Request(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].payload->value("funnel_id", 0), 1);
    EXPECT_FALSE(unit->IsLoading());
    EXPECT_TRUE(provider.calls.empty());
    unit->Request(0); // idle: asks again, with a fresh funnel id
    EXPECT_EQ(events.back().payload->value("funnel_id", 0), 2);
}

// All units of a kind hear the same provider events, so each must compare the id. Without that,
// the load of int-2 would mark int-1 as loaded.
TEST_F(AdUnits, EventsOfAnotherIdChangeNothing) {
    auto unit = MakeUnit<InterstitialAdUnit>("int-1");
    unit->Request(0);
    int loaded = 0;
    unit->OnLoaded = [&loaded](const AdInfo&) { ++loaded; };
    provider.InterstitialAdLoaded.Invoke(AdInfo{"int-2", "net", "cr", 0.5});
    provider.InterstitialAdFailedToLoad.Invoke(ErrorInfo{"int-2", "x"});
    provider.InterstitialAdHidden.Invoke(AdInfo{"int-2", "net", "cr", 0.5});
    EXPECT_TRUE(unit->IsLoading());
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(events.size(), 1u);
}

// The expiry event names no unit, so both units report it. The loaded flag is cleared for the
// checked unit alone, and by that flag a unit knows whether to drop its ad info.
TEST_F(AdUnits, OneExpiryReachesEveryUnitButOnlyTheExpiredOneLosesItsAd) {
    auto first = MakeUnit<InterstitialAdUnit>("int-1");
    auto second = MakeUnit<InterstitialAdUnit>("int-2");
    first->Request(0);
    second->Request(0);
    provider.InterstitialAdLoaded.Invoke(AdInfo{"int-1", "net1", "c1", 0.001});
    provider.InterstitialAdLoaded.Invoke(AdInfo{"int-2", "net2", "c2", 0.004});
    provider.ready = {"int-2"};
    // Drops the request and load events, leaving only what the expiry checks send.
    events.clear();
    first->CheckIfExpired();
    second->CheckIfExpired(); // still ready: nothing
    EXPECT_EQ(Events("Ad_Expired"), (std::vector<std::string>{"Ad_Expired_Interstitial int-1", "Ad_Expired_Interstitial int-2"}));
    EXPECT_FALSE(first->IsLoaded());
    // Lost ad info is reset to the text "null" and is not left empty.
    EXPECT_EQ(first->AdInfo().NetworkName, "null");
    EXPECT_TRUE(second->IsLoaded());
    EXPECT_EQ(second->AdInfo().Revenue, 0.004);
    EXPECT_EQ(second->AdInfo().NetworkName, "net2");
}

// The loaded flag falls in Show itself, before the provider reports anything, so a failed display
// cannot leave a used ad marked as ready.
TEST_F(AdUnits, AShownUnitIsNoLongerLoadedEvenWhenTheDisplayFails) {
    auto unit = MakeUnit<RewardedVideoAdUnit>("rv-1");
    unit->Request(0);
    provider.RewardedAdLoaded.Invoke(AdInfo{"rv-1", "net", "c", 0.01});
    std::optional<bool> result;
    std::vector<std::string> failures;
    unit->OnFailedToDisplay = [&failures](const ErrorInfo& e) { failures.push_back(e.Message); };
    unit->Show([&result](bool earned) { result = earned; });
    EXPECT_FALSE(unit->IsLoaded());
    provider.RewardedAdFailedToDisplay.Invoke(ErrorInfo{"rv-1", "broken"});
    EXPECT_EQ(failures, (std::vector<std::string>{"broken"}));
    EXPECT_EQ(unit->AdInfo().CreativeId, "null");
    // The failure event does not finish the show; the result arrives only with the provider's
    // completion.
    provider.rewardedCompletion(false);
    EXPECT_EQ(result, false);

    auto interstitial = MakeUnit<InterstitialAdUnit>("int-1");
    std::optional<bool> closed;
    // This unit has requested nothing: Show passes the call on without looking at the loaded flag.
    // The interstitial completion takes no argument, and the unit reports it as true.
    interstitial->Show([&closed](bool done) { closed = done; });
    provider.showCompletion();
    EXPECT_EQ(closed, true);
}

// IsConfigured asks the override at each call, whereas AdUnitId keeps its value until the next
// Request takes the new id. The override counts for interstitials only, so the rewarded unit stays
// unconfigured.
TEST_F(AdUnits, AnOverrideThatStartsAnsweringConfiguresTheInterstitialAtOnce) {
    std::string promo;
    // Captures the string by reference, so the assignment further down changes the answer of a
    // unit that already exists.
    provider.InterstitialAdUnitOverride = [&promo] { return promo; };
    auto unit = MakeUnit<InterstitialAdUnit>("");
    auto rewarded = MakeUnit<RewardedVideoAdUnit>("");
    EXPECT_FALSE(unit->IsConfigured());
    promo = "promo_unit";
    EXPECT_TRUE(unit->IsConfigured());
    EXPECT_FALSE(rewarded->IsConfigured());
    EXPECT_EQ(unit->AdUnitId(), "");
    unit->Request(0);
    EXPECT_EQ(unit->AdUnitId(), "promo_unit");
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"RequestInterstitial promo_unit 0.500000"}));
}

// Destroy drops the callbacks and stops listening to the provider. The object itself lives on
// through its shared pointer, and its flags can still be read.
TEST_F(AdUnits, ADestroyedUnitHearsNothingMoreAndStaysValid) {
    auto unit = MakeUnit<InterstitialAdUnit>("int-1");
    unit->Request(0);
    int loaded = 0;
    unit->OnLoaded = [&loaded](const AdInfo&) { ++loaded; };
    unit->Destroy();
    EXPECT_FALSE(unit->OnLoaded);
    provider.InterstitialAdLoaded.Invoke(AdInfo{"int-1", "net", "c", 0.1});
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(unit->IsLoaded());
}

// The settings read the locals by reference, so the second request picks up "b" and 2.0. The unit
// is built without a slot id, so a request has to work without one.
TEST_F(AdUnits, SettingsAreReadAgainAtEveryRequest) {
    float floor = 0.5f;
    std::string id = "a";
    auto settings = std::make_shared<AdUnitSettings>([&id] { return id; }, [&floor] { return floor; });
    auto unit = std::make_shared<InterstitialAdUnit>(provider, "default", settings);
    unit->Request(0);
    // Ends the loading state, without which the second request would be skipped. It must come
    // before the id changes, as the unit answers to "a" until it requests again.
    provider.InterstitialAdFailedToLoad.Invoke(ErrorInfo{"a", "x"});
    id = "b";
    floor = 2.0f;
    unit->Request(1);
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"RequestInterstitial a 0.500000", "RequestInterstitial b 2.000000"}));
    EXPECT_EQ(unit->CpmFloor(), 2.0f);
}

} // namespace
} // namespace SolVendar::Ads
