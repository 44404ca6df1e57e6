/*
 * Follows a show from the placement rules through the choice of ad to its completion, and checks
 * the events, log lines, ad blocker switches and task result on the way. A refused show comes back
 * with a finished task holding false; an accepted one keeps its task open until the ad closes.
 * Mediation ads come from the dummy provider and post-bid ads from a scripted bridge that answers
 * when time is stepped, so tests step between loading, showing and checking. Banner tests use a
 * provider that records its calls, and a last test pins the full event order for one interstitial
 * and one rewarded video.
 */
#include "packages/ads/AdManager/AdManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/ads/AdManager/AdSlotLoader.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Providers/DefaultAdBlocker.h"
#include "packages/ads/Providers/DelayedAdWrappers.h"
#include "tests/packages/ads/AdManager/AdManagerTest.h"
#include "tests/packages/ads/ScriptedProvider.h"
#include "tests/packages/ads/StubProviders.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdManagerTest;

// Notes each switch of the blocker into a shared trace, with what `moment` says.
class TracingBlocker final : public IAdBlocker {
public:
    // The trace is held by reference, so the test reads what the blocker writes. `moment` runs at
    // each switch, not here, and may be left out, in which case only the switch is noted.
    explicit TracingBlocker(std::vector<std::string>& trace, std::function<std::string()> moment = nullptr)
        : m_trace(trace), m_moment(std::move(moment)) {}
    void Enable() override { m_trace.push_back("blocker on" + (m_moment ? m_moment() : std::string())); }
    void Disable() override { m_trace.push_back("blocker off" + (m_moment ? m_moment() : std::string())); }

private:
    std::vector<std::string>& m_trace;
    std::function<std::string()> m_moment;
};

// A bare JSON member without outer braces, to be placed inside a "placements" object. Probability
// 1 takes chance out of the test.
constexpr const char* LevelCompletionPlacement = R"("level_completion": {"interstitial_probability": 1, "interstitial_back_to_back_frequency": -1})";

struct AdManagerShows : AdManagerTest {
    std::vector<std::string> trace;

    // Started with the overrides, the tracing blocker installed.
    AdManager& Ready(std::string_view keys = "") {
        // Start creates the manager, so the blocker can only be installed afterwards.
        Start(keys);
        ads->AdBlocker = std::make_shared<TracingBlocker>(trace);
        return *ads;
    }
    // Payload of the latest event with this name. A missing event fails the test but still returns
    // an object, a static one so that the reference stays valid after the return.
    const Engine::Json& Payload(std::string_view name) const {
        const auto* event = Last(name);
        EXPECT_NE(event, nullptr) << name;
        static const Engine::Json none = Engine::Json::object();
        return event ? *event->payload : none;
    }
};

TEST_F(AdManagerShows, BeforeInitialisationThePlacementRulesStillRunAndTheShowIsRefused) {
    remote.SetLocalOverrides(WithDummy(std::string(R"("ad_remote_config": {"placements": {)") + LevelCompletionPlacement + "}}"));
    ads = std::make_shared<AdManager>(FullServices());
    const AdShowResult result = ads->ShowInterstitial("level_completion");
    EXPECT_EQ(ads->ConfigManager().InterstitialShownCount(), 1) << "the occasion is counted";
    // The rules run first and pass, then the call is logged, and only then does the missing
    // initialisation stop the show.
    EXPECT_EQ(NamesFrom(0), (std::vector<std::string>{"Ad_Check", "Ad_Call_Interstitial", "Ad_Call_Fail_NotInitialized_Interstitial"}));
    EXPECT_FALSE(result.WasShown);
    EXPECT_FALSE(result.Info.has_value());
    // The task is already finished with false, so a caller that awaits a refused show does not
    // hang.
    ASSERT_TRUE(result.Task.IsCompleted());
    EXPECT_FALSE(result.Task.Result());
    // The key is still in the payload, with a null value, so events keep the same set of keys even
    // before initialisation.
    EXPECT_TRUE(Payload("Ad_Call_Interstitial").at("funnel_id").is_null());
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] ShowInterstitial failed. Reason: Not initialized").size(), 1u);
}

TEST_F(AdManagerShows, APlacementTheRulesRefuseIsNotShownAndTheDelayedWrapperIsNone) {
    // Once placements are configured, one that is not listed is refused; only "elsewhere" is
    // listed here.
    Ready(R"("ad_remote_config": {"placements": {"elsewhere": {}}})");
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit);
    const AdShowResult result = ads->ShowInterstitial("level_completion");
    EXPECT_FALSE(result.WasShown);
    // This refusal comes before the call event, unlike the refusals for a missing ad, which come
    // after it.
    EXPECT_EQ(Count("Ad_Call_Interstitial"), 0u);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] ShowInterstitial failed. Reason: ShouldShowForPlacement returned false").size(), 1u);
    EXPECT_EQ(ads->TryGetDelayedInterstitialWrapper("level_completion"), nullptr);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] ShowInterstitial failed").size(), 1u) << "the wrapper refuses without a warning";
    EXPECT_TRUE(ads->HasCachedInterstitial());
}

TEST_F(AdManagerShows, RefusalsAfterTheCallEventNameTheirReason) {
    struct Case {
        const char* name;
        const char* keys;
        bool failFirst; // the slot's pass failed: nothing is loading
        const char* event;
        const char* reason;
        // Requests the refused show itself sends: one when the slot is idle, none while a load is
        // running or the format is switched off.
        std::size_t newRequests;
    };
    const std::vector<Case> cases{
        {"disabled remotely", R"("ads_interstitial_enabled": false)", false, "Ad_Call_Fail_NotEnabled_Interstitial", "Not enabled", 0},
        {"still loading", "", false, "Ad_Call_Fail_StillLoading_Interstitial", "No ad to show", 0},
        {"nothing loaded", "", true, "Ad_Call_Fail_NoAdToShow_Interstitial", "No ad to show", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so events and log lines of the case before must go, or the
        // counts below would include them.
        events.clear();
        log->Clear();
        Ready(c.keys);
        if (c.failFirst) Dummy().DebugFailToLoadInterstitial(DummyAdProvider::InterstitialAdUnit);
        // Taken after the start and after any forced failure, so the difference below counts only
        // requests caused by the show.
        const std::size_t requests = Count(AnalyticEvents::AdRequestInterstitial);
        const std::size_t from = events.size();
        const AdShowResult result = ads->ShowInterstitial("any");
        EXPECT_FALSE(result.WasShown);
        std::vector<std::string> names = NamesFrom(from);
        // The extra request of the last case is counted separately; without it all three cases
        // have the same two-event form.
        std::erase(names, std::string(AnalyticEvents::AdRequestInterstitial));
        EXPECT_EQ(names, (std::vector<std::string>{"Ad_Call_Interstitial", c.event}));
        EXPECT_EQ(Count(AnalyticEvents::AdRequestInterstitial) - requests, c.newRequests);
        EXPECT_EQ(LinesStartingWith(std::string("[SVDSDK][Ads] ShowInterstitial failed. Reason: ") + c.reason).size(), 1u);
        EXPECT_TRUE(trace.empty()) << "no blocker for a refused show";
        // Drops this case's manager; the next Ready starts a new one with other overrides.
        ads.reset();
    }
}

TEST_F(AdManagerShows, TheSwapSettingShowsARewardedUnitThatPaysStrictlyMoreOrFillsAGap) {
    struct Case {
        const char* name;
        // No value means that the unit is left unloaded.
        std::optional<double> interstitial, rewarded;
        const char* adType;
        std::optional<std::string> swapReason;
    };
    // Loading covers both reasons for a swap. With 0.002 against 0.003 the rewarded unit wins on
    // "cpm"; without an interstitial it wins on "no_fill". At 0.003 against 0.003 the interstitial
    // stays, as the comparison is strict.
    const std::vector<Case> cases{
        {"rewarded pays more", 0.002, 0.003, "rewarded", std::string("cpm")},
        {"no interstitial", std::nullopt, 0.003, "rewarded", std::string("no_fill")},
        {"equal revenue", 0.003, 0.003, "interstitial", std::nullopt},
        {"interstitial pays more", 0.004, 0.003, "interstitial", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Ready(R"("ad_remote_config": {"ads_enable_rewarded_instead_interstitial": true})");
        if (c.interstitial) LoadInterstitial(DummyAdProvider::InterstitialAdUnit, *c.interstitial);
        if (c.rewarded) LoadRewarded(DummyAdProvider::RewardedVideoAdUnit, *c.rewarded);
        const AdShowResult result = ads->ShowInterstitial("any");
        ASSERT_TRUE(result.WasShown);
        // A swapped show is still reported under the interstitial's event; only ad_type and
        // swap_reason tell that a rewarded unit ran.
        const Engine::Json& success = Payload(AnalyticEvents::AdCallSuccessInterstitial);
        EXPECT_EQ(success.at("ad_type"), c.adType);
        // Without a swap the key is left out altogether, not written as null.
        if (c.swapReason) EXPECT_EQ(success.at("swap_reason"), *c.swapReason);
        else EXPECT_FALSE(success.contains("swap_reason"));
        ads.reset();
    }
}

TEST_F(AdManagerShows, ALoadedPostbidInterstitialComesFirstUpToTheConsecutiveLimit) {
    Ready(R"("ad_remote_config": {"postbid": {"consecutive_ads_limit": 2, "interstitial": {"google_android_id": "pb-i"}}})");
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit, 0.001); // the post-bid slot follows and fills
    std::vector<std::string> shown;
    // With a limit of 2, shows 0 and 1 bring the post-bid count to 2, show 2 must go to mediation
    // and sets it back to 0, and show 3 is post-bid again.
    for (int i = 0; i < 4; ++i) {
        StepSeconds(0.05); // the bridge answers on the next frame
        const AdShowResult result = ads->ShowInterstitial("any");
        ASSERT_TRUE(result.WasShown) << i;
        StepSeconds(0.05);
        EXPECT_TRUE(result.Task.IsCompleted()) << i;
        // The mediation name on the latest impression tells which source really supplied the ad.
        shown.push_back(Payload(AnalyticEvents::AdImpressionInterstitial).at("mediation").get<std::string>());
        // Only a shown mediation ad has to be loaded again; while post-bid ads run, the one loaded
        // before the loop stays cached.
        if (shown.back() == "dummy") LoadInterstitial(DummyAdProvider::InterstitialAdUnit, 0.001);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"google_postbid", "google_postbid", "dummy", "google_postbid"}))
        << "the third comes from mediation; its impression resets the count";
}

TEST_F(AdManagerShows, BackToBackAtFrequencyZeroShowsASecondAdWithoutANewPlacementCheck) {
    // Frequency 0 makes the very first show of this placement a pair. A pair needs two ads ready
    // at once, here one from mediation and one from post-bid.
    Ready(R"("ad_remote_config": {"placements": {"level_completion": {"interstitial_probability": 1, "interstitial_back_to_back_frequency": 0}},
              "postbid": {"interstitial": {"google_android_id": "pb-i"}}})");
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit, 0.001);
    StepSeconds(0.05);
    ASSERT_TRUE(ads->PostbidProvider()->Interstitials.front()->IsLoaded());
    const AdShowResult result = ads->ShowInterstitial("level_completion");
    ASSERT_TRUE(result.WasShown);
    // The caller gets one task for the whole pair, and it stays open while the post-bid ad is
    // still on screen.
    EXPECT_FALSE(result.Task.IsCompleted());
    StepSeconds(0.05); // the post-bid ad closes
    ASSERT_TRUE(result.Task.IsCompleted());
    EXPECT_TRUE(result.Task.Result());
    // Two successes but a single check: the second ad belongs to the occasion already approved, so
    // the placement rules are not asked again.
    EXPECT_EQ(Count("Ad_Check"), 1u);
    EXPECT_EQ(Count(AnalyticEvents::AdCallSuccessInterstitial), 2u);
    // The blocker is switched on for each of the two shows but off only once, when both are done;
    // switching it off after one would unblock the game under the other ad.
    EXPECT_EQ(trace, (std::vector<std::string>{"blocker on", "blocker on", "blocker off"}));
    EXPECT_EQ(audioRestarts, 1) << "only the pair's end restarts the audio";
    // With F = 0 the counter is set to 1, and the second show of the pair takes it down to 0.
    EXPECT_EQ(ads->ImpressionsBeforeBackToBack("level_completion"), 0) << "F + 1, lowered by the second show";
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Only first interstitial finished").size(), 1u);
}

TEST_F(AdManagerShows, BackToBackWithoutASecondAdEndsThePairAtOnce) {
    Ready(R"("ad_remote_config": {"placements": {"level_completion": {"interstitial_probability": 1, "interstitial_back_to_back_frequency": 0}},
              "postbid": {"interstitial": {"google_android_id": "pb-i"}}})");
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit, 0.001);
    StepSeconds(0.05);
    // Leaves the post-bid ad as the only one loaded, so the pair can't be completed. The expiry
    // takes effect only through the check on the next line.
    Dummy().DebugExpireAdUnit(DummyAdProvider::InterstitialAdUnit); // the mediation slot loads again
    ads->CheckIfAdsExpired();
    ASSERT_TRUE(ads->PostbidProvider()->Interstitials.front()->IsLoaded());
    trace.clear();
    const AdShowResult result = ads->ShowInterstitial("level_completion");
    ASSERT_TRUE(result.WasShown);
    StepSeconds(0.05);
    ASSERT_TRUE(result.Task.IsCompleted());
    // The first ad was shown to its end, so the result is true although no second ad came.
    EXPECT_TRUE(result.Task.Result());
    EXPECT_EQ(trace, (std::vector<std::string>{"blocker on", "blocker off"}));
    // The attempt at a second ad fails with one event. Either name will do, since it depends on
    // whether the slot is loading at that moment.
    EXPECT_EQ(Count(AnalyticEvents::AdCallFailStillLoadingInterstitial) + Count(AnalyticEvents::AdCallFailNoAdToShowInterstitial), 1u);
}

TEST_F(AdManagerShows, ARewardedVideoCompletesWithTheRewardFlag) {
    struct Case {
        PostBidBridgeStandIn::Script::Show show;
        bool earned;
    };
    for (const Case c : {Case{PostBidBridgeStandIn::Script::Show::Reward, true}, Case{PostBidBridgeStandIn::Script::Show::PlayThrough, false}}) {
        SCOPED_TRACE(c.earned);
        trace.clear();
        // Scripts are looked up by ad unit id. Reward pays the user out before closing,
        // PlayThrough closes without a reward.
        bridge->scripts["pb-r"].show = c.show;
        Ready(R"("ad_remote_config": {"postbid": {"rewarded_video": {"google_android_id": "pb-r"}}})");
        // The post-bid slot is asked only after mediation has loaded, so this load also sets off
        // the request for "pb-r".
        LoadRewarded(DummyAdProvider::RewardedVideoAdUnit, 0.001);
        StepSeconds(0.05);
        const AdShowResult result = ads->ShowRewardedVideo("revive", std::map<std::string, Engine::Json>{{"type", "revive"}});
        ASSERT_TRUE(result.WasShown);
        // The network name shows that the post-bid unit ran and not the dummy's.
        EXPECT_EQ(result.Info->NetworkName, "Google AdMob");
        StepSeconds(0.05);
        ASSERT_TRUE(result.Task.IsCompleted());
        // WasShown is true in both cases; only the task's value says whether the reward may be
        // granted.
        EXPECT_EQ(result.Task.Result(), c.earned);
        EXPECT_EQ(trace, (std::vector<std::string>{"blocker on", "blocker off"}));
        EXPECT_EQ(Payload(AnalyticEvents::AdCloseRewarded).at("type"), "revive") << "the caller's map is the show's map";
        ads.reset();
    }
}

TEST_F(AdManagerShows, TheDelayedRewardedWrapperShowsThePreparedUnit) {
    Ready();
    LoadRewarded(DummyAdProvider::RewardedVideoAdUnit);
    // Getting the wrapper shows nothing yet. It is non-null here because a rewarded ad is loaded,
    // and the ad runs at Show().
    const auto wrapper = ads->TryGetDelayedRewardedWrapper("shop");
    ASSERT_NE(wrapper, nullptr);
    const AdShowResult result = wrapper->Show();
    EXPECT_TRUE(result.WasShown);
    // The dummy provider finishes its ad within the call, so no step is needed, unlike with the
    // post-bid bridge.
    EXPECT_TRUE(result.Task.IsCompleted());
    EXPECT_EQ(ads->RewardedShowSuccessCount, 1);
}

// Banners through a provider that records them.
struct AdManagerBanners : AdManagerTest {
    std::shared_ptr<Testing::ScriptedProvider> provider = std::make_shared<Testing::ScriptedProvider>();
    // Hides the base fixture's Begin and stops short of Init, so that a test can ask for or hide a
    // banner before the manager starts. With stats.Init() done, a later Init needs only the short
    // step the tests give it.
    void Begin(std::string_view keys) {
        stats.Init();
        remote.SetLocalOverrides(WithDummy(keys));
        ads = std::make_shared<AdManager>(FullServices());
        ads->AdProviderFactory = std::make_shared<Testing::OneProviderFactory>(provider);
    }
    // Counts entries that equal "ShowBanner" as a whole; an entry with more text would not match.
    int Shown() const { return static_cast<int>(std::count(provider->calls.begin(), provider->calls.end(), "ShowBanner")); }
};

TEST_F(AdManagerBanners, AWishBeforeInitialisationShowsTheBannerRightAfterIt) {
    Begin(R"("ad_remote_config": {"enable_banners": true, "banner_cpm_floor": 1.5})");
    // No provider exists yet, so the manager can only remember the wish and carry it out once
    // initialised.
    ads->ShowBanner();
    ads->Init();
    StepSeconds(0.05);
    ASSERT_TRUE(ads->Initialized());
    EXPECT_EQ(Shown(), 1);
    EXPECT_FLOAT_EQ(ads->BannerCpmFloor, 1.5f);
    ads->HideBanner();
    EXPECT_EQ(provider->calls.back(), "HideBanner");
    EXPECT_FALSE(ads->BannerShouldBeShown());
}

TEST_F(AdManagerBanners, AHideBeforeInitialisationCancelsTheWish) {
    Begin(R"("ad_remote_config": {"enable_banners": true})");
    ads->ShowBanner(BannerPosition::Top);
    // Clears the remembered wish. As no provider has been started, the hide is not passed on later
    // either.
    ads->HideBanner();
    ads->Init();
    StepSeconds(0.05);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(std::count(provider->calls.begin(), provider->calls.end(), "HideBanner"), 0) << "nothing to hide before initialisation";
}

TEST_F(AdManagerBanners, DisabledBannersOnlyLogAndKeepTheWish) {
    // No override enables banners here, so they count as disabled.
    Begin("");
    ads->Init();
    StepSeconds(0.05);
    ads->ShowBanner();
    EXPECT_EQ(Shown(), 0);
    // The wish survives the refusal, so BannerShouldBeShown() tells what the game asked for, not
    // what is on screen.
    EXPECT_TRUE(ads->BannerShouldBeShown());
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Banners are disabled by controller").size(), 1u);
}

TEST_F(AdManagerBanners, ALoadedBannerIsAnImpressionAtTheLastFloor) {
    Begin(R"("ad_remote_config": {"enable_banners": true, "banner_cpm_floor": 0.5})");
    ads->Init();
    StepSeconds(0.05);
    ads->ShowBanner();
    // A banner has no separate show event from the provider: its load is taken as the impression,
    // with the floor of 0.5 from the overrides attached.
    provider->BannerAdLoaded.Invoke(AdInfo{"banner-1", "net", "cr", 0.002});
    const auto* impression = Last(AnalyticEvents::AdImpressionBanner);
    ASSERT_NE(impression, nullptr);
    EXPECT_FLOAT_EQ(impression->payload->at("cpm_floor").get<float>(), 0.5f);
    provider->BannerAdClicked.Invoke(AdInfo{"banner-1", "net", "cr", 0.002});
    EXPECT_EQ(Count(AnalyticEvents::AdClickBanner), 1u);
}

TEST_F(AdManagerShows, GoldenTraceOfAnInterstitialAndARewardedVideo) {
    Ready(R"("ad_remote_config": {"placements": {"level_completion": {"interstitial_probability": 1}}})");
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit);
    LoadRewarded(DummyAdProvider::RewardedVideoAdUnit);
    // Marks where the shows begin, so the start-up and loading events stay out of the trace.
    const std::size_t from = events.size();
    // Replaces the blocker from Ready with one that also notes the latest event at each switch,
    // which places the switches within the event order.
    ads->AdBlocker = std::make_shared<TracingBlocker>(trace, [this] { return " after " + events.back().name; });
    const AdShowResult interstitial = ads->ShowInterstitial("level_completion");
    const AdShowResult rewarded = ads->ShowRewardedVideo("revive", std::map<std::string, Engine::Json>{{"type", "revive"}});
    ASSERT_TRUE(interstitial.Task.IsCompleted() && interstitial.Task.Result());
    ASSERT_TRUE(rewarded.Task.IsCompleted() && rewarded.Task.Result());

    std::vector<std::string> lines;
    // Turns each event into its name and its payload keys in their stored order. Values are left
    // out, so the trace pins the form of the events and not times or ids.
    for (std::size_t i = from; i < events.size(); ++i) {
        std::string line = events[i].name + ":";
        if (events[i].name != "Ad_Check")
            for (const auto& [key, value] : events[i].payload->items()) line += " " + key;
        lines.push_back(line);
    }
    // Key groups that several events share, each with a leading space so that they can be joined
    // straight after the name.
    const std::string show = " count placement funnel_id";
    const std::string unit = " ad_type cpm_floor adunit_tag mediation adunit network creative_id revenue";
    const std::string memory = " memory_available memory_is_low";
    const std::string request = " count adunit adunit_tag funnel_id request_slot_id retry_count cpm_floor mediation";
    // The next request follows the impression and comes before the close: the slot refills while
    // its ad is still on screen. The caller's "type" key stands ahead of the manager's own keys in
    // the rewarded show's events.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Ad_Check:",
                         "Ad_Call_Interstitial:" + show + " mediation" + memory,
                         "Ad_Call_Success_Interstitial:" + show + unit + memory,
                         "Ad_Impression_Interstitial:" + show + unit + memory,
                         "Ad_Request_Interstitial:" + request + memory,
                         "Ad_Close_Interstitial:" + show + unit + " close_reason time" + memory,
                         "Ad_Call_Rewarded: type" + show + " mediation" + memory,
                         "Ad_Call_Success_Rewarded: type" + show + unit + memory,
                         "Ad_Impression_Rewarded: type" + show + unit + memory,
                         "Ad_Request_Rewarded:" + request + memory,
                         "Ad_Close_Rewarded: type" + show + unit + " time" + memory,
                     }));
    // The blocker is on from the success event to the completion, which comes after the close.
    EXPECT_EQ(trace, (std::vector<std::string>{"blocker on after Ad_Call_Success_Interstitial", "blocker off after Ad_Close_Interstitial",
                                               "blocker on after Ad_Call_Success_Rewarded", "blocker off after Ad_Close_Rewarded"}));
    // One restart for each finished show, since neither of them is part of a pair.
    EXPECT_EQ(audioRestarts, 2);

    std::vector<std::string> metadata;
    // Values under keys ending in "_ts" change from run to run, so only the key is kept for them.
    for (const auto& [key, value] : crashMetadata)
        metadata.push_back(key.ends_with("_ts") ? key : key + "=" + value);
    // Entries are kept in the order they were written, and a key may occur twice: ad_type is set
    // once for each show.
    EXPECT_EQ(metadata, (std::vector<std::string>{"ad_type=interstitial", "interstitial_ts", "network=dummy",
                                                  "creative_id=creative-dummy_interstitial", "successful_creative_id=creative-dummy_interstitial",
                                                  "ad_type=rewarded", "rewarded_ts", "network=dummy", "creative_id=creative-dummy_rewarded",
                                                  "successful_creative_id=creative-dummy_rewarded"}));
    EXPECT_EQ(ads->InterstitialShowCount, 1);
    EXPECT_EQ(ads->InterstitialShowSuccessCount, 1);
    EXPECT_EQ(ads->RewardedShowSuccessCount, 1);
    // The stored time differs from run to run, so the test checks only that showing an
    // interstitial wrote one.
    EXPECT_NE(settings->GetString(AdManager::InterstitialShownTimePrefsKey), "");
}

} // namespace
} // namespace SolVendar::Ads
